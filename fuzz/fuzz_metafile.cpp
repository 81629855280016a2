// Windows metafiles drawn through libwmf, behind our header checks and
// budgets. Apart from the picture target because libwmf sets up its fonts
// for every file, some tens of milliseconds under the sanitizers, which
// would hold every other format back.

#include "formats/metafile.h"

#include "fuzz_input.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    looksLikeMetafile(bytes);
    const DrawnMetafile drawn = loadMetafile(bytes, RGB(0, 128, 128));
    if (drawn.ok()) {
        fuzz::expect(drawn.image.format() == QImage::Format_RGB32, "pictures come as RGB32");
        fuzz::expect(qint64(drawn.image.width()) * drawn.image.height() <= MaxMetafilePixels,
                     "metafiles are drawn within the budget");
    } else {
        fuzz::expect(!drawn.error.isEmpty(), "a refusal carries its reason");
    }
    return 0;
}
