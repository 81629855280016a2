// Animated cursors: the RIFF parser and every frame's decoder, as the viewer,
// the composer and the converter read them.

#include "formats/ani_reader.h"

#include "fuzz_input.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const DecodedAni ani = decodeAni(bytes);
    if (!ani.ok()) {
        fuzz::expect(!ani.error.isEmpty(), "a refusal carries its reason");
        return 0;
    }
    for (const AniFrameImage& frame : ani.frames) {
        fuzz::expect(frame.ok(), "an accepted file has only readable frames");
        fuzz::expect(frame.image.width() <= 256 && frame.image.height() <= 256,
                     "frames of at most 256 pixels a side");
    }
    for (const int step : ani.file.sequence)
        fuzz::expect(step >= 0 && step < ani.frames.size(), "every step names a frame");
    return 0;
}
