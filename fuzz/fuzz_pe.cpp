// Icons of Windows programs and libraries: headers, the resource tree, the
// icon group and the image it names.

#include "formats/pe_icons.h"

#include "fuzz_input.h"

using namespace pv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    isPeFile(bytes);
    const PeIconResult icon = extractPeIcon(bytes, RGB(255, 0, 255));
    if (icon.ok())
        fuzz::expect(icon.image.size() == QSize(32, 32), "a program icon is 32 x 32");
    else
        fuzz::expect(!icon.error.isEmpty(), "a refusal carries its reason");
    return 0;
}
