// Cursors read as families: X11 cursors (decodeXcursorFamilies) and animated
// cursors whose frames hold every size (decodeAnimatedCursor), then the
// writer on whatever the readers accepted.

#include "formats/ani_family.h"
#include "formats/xcursor_family.h"

#include "fuzz_input.h"

using namespace pv;

namespace {

void checkCursor(const AnimatedCursor& c) {
    fuzz::expect(!c.frames.isEmpty() && c.rates.size() == c.frames.size(),
                 "frames, each with its rate");
    qint64 pixels = 0;
    for (qsizetype i = 0; i < c.frames.size(); ++i) {
        fuzz::expect(c.rates[i] >= 1, "a rate of at least 1");
        fuzz::expect(!c.frames[i].images.isEmpty(), "a frame holds an image");
        for (const IconImage& image : c.frames[i].images) {
            fuzz::expect(image.pixels.width() >= 1 && image.pixels.width() <= 256 &&
                             image.pixels.height() >= 1 && image.pixels.height() <= 256,
                         "an image of 1..256 pixels a side");
            pixels += qint64(image.pixels.width()) * image.pixels.height();
        }
    }
    for (int step : c.sequence)
        fuzz::expect(step >= 0 && step < c.frames.size(), "every step shows a frame");
    // Written back and read again: the same frames and rates.
    if (pixels > 256 * 1024) return;
    const DecodedAnimatedCursor again = decodeAnimatedCursor(encodeAnimatedCursor(c));
    if (!again.ok()) return; // a frame the writer cannot hold (a hotspot outside, say)
    fuzz::expect(again.cursor.frames.size() == c.frames.size() && again.cursor.rates == c.rates,
                 "it writes back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const XcursorFamilies x = decodeXcursorFamilies(bytes);
    if (x.ok()) checkCursor(x.cursor);
    else fuzz::expect(!x.error.isEmpty() && x.cursor.frames.isEmpty(), "a refusal and no frames");
    const DecodedAnimatedCursor a = decodeAnimatedCursor(bytes);
    if (a.ok()) checkCursor(a.cursor);
    else fuzz::expect(!a.error.isEmpty() && a.cursor.frames.isEmpty(), "a refusal and no frames");
    return 0;
}
