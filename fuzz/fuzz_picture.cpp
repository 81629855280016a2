// Pictures opened by content, as Open reads them: BMP, JPEG, GIF, PNG (and
// icons, which the ico target covers more closely). Metafiles have a target
// of their own.

#include "formats/metafile.h"
#include "formats/picture_loader.h"

#include "fuzz_input.h"
#include "picture_promises.h"

#include <QBuffer>

using namespace pv;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = fuzz::bytesOf(data, size);
    if (looksLikeMetafile(bytes)) return 0;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const LoadedPicture picture = loadPictureFrom(buffer, QStringLiteral("fuzz"), RGB(0, 128, 128));
    if (picture.ok())
        fuzz::expect(picture.image.format() == QImage::Format_RGB32, "pictures come as RGB32");
    fuzz::expectWithinLimits(picture);
    return 0;
}
