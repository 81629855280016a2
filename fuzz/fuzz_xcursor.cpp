// X11 cursor files: the reader, and the writer on whatever the reader
// accepted (what was read must write and read back the same).

#include "formats/xcursor_codec.h"

#include "fuzz_input.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const XcursorFile file = decodeXcursor(fuzz::bytesOf(data, size));
    if (!file.ok()) {
        fuzz::expect(!file.error.isEmpty() && file.frames.isEmpty(),
                     "a refusal carries its reason and no images");
        return 0;
    }
    qint64 pixels = 0;
    for (const XcursorFrame& f : file.frames) {
        fuzz::expect(f.image.width() >= 1 && f.image.width() <= MaxXcursorSide &&
                         f.image.height() >= 1 && f.image.height() <= MaxXcursorSide,
                     "an image of 1..1024 pixels a side");
        fuzz::expect(f.image.rect().contains(f.hotspot), "the hotspot lies inside");
        pixels += qint64(f.image.width()) * f.image.height();
    }
    fuzz::expect(!file.frames.isEmpty() && pixels <= MaxXcursorPixels, "images within the limit");
    // Chunks shared by several entries are written once each: keep it small.
    if (pixels > 1024 * 1024) return 0;
    const XcursorFile again = decodeXcursor(encodeXcursor(file.frames));
    fuzz::expect(again.ok() && again.frames.size() == file.frames.size(), "it writes back");
    for (qsizetype i = 0; i < file.frames.size(); ++i) {
        const XcursorFrame &a = file.frames[i], &b = again.frames[i];
        fuzz::expect(a.image == b.image && a.hotspot == b.hotspot && a.delayMs == b.delayMs &&
                         a.nominalSize == b.nominalSize,
                     "and reads back the same");
    }
    return 0;
}
