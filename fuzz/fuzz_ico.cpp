// Icon and cursor files: the directory, the image decoder and the size
// reader that Open uses, and the reader of every image.

#include "formats/ico_reader.h"
#include "formats/icon_family_reader.h"
#include "formats/read_icon_size.h"

#include "fuzz_input.h"

using namespace pv;

// Runs the same bytes through four readers in turn and checks what the two decoders promise about
// their results. A refusal is a normal outcome, provided it is reported consistently.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // The result is dropped: this call only has to survive the input.
    readIconDirectory(bytes);
    const DecodedIcon icon = decodeIcon(bytes, RGB(197, 197, 197));
    if (icon.ok()) {
        fuzz::expect(icon.width >= 1 && icon.width <= 256 && icon.height >= 1 &&
                         icon.height <= 256,
                     "an icon of 1..256 pixels a side");
        fuzz::expect(icon.image.size() == QSize(icon.width, icon.height),
                     "the image has the size reported");
    } else {
        fuzz::expect(!icon.error.isEmpty(), "a refusal carries its reason");
    }
    const DecodedIconFamily family = decodeIconFamily(bytes);
    // Both sides are booleans, so exactly one must hold: success with at least one image, or
    // failure with none.
    fuzz::expect(family.ok() != family.family.images.isEmpty(), "a family, or a refusal only");
    for (const IconImage& image : family.family.images)
        fuzz::expect(image.pixels.width() >= 1 && image.pixels.width() <= 256 &&
                         image.pixels.height() >= 1 && image.pixels.height() <= 256,
                     "every image of 1..256 pixels a side");
    std::int16_t w = 0, h = 0;
    // The same bytes go in under both file names, whatever they hold; the sizes are not checked.
    ReadIconSize(bytes, QStringLiteral("a.ico"), w, h);
    ReadIconSize(bytes, QStringLiteral("a.bmp"), w, h);
    return 0;
}
