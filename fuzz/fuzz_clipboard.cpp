// Pictures other programs put on the clipboard, encoded (PNG, BMP, JPEG,
// GIF), as Paste reads them: the size from the header, then the decoder.

#include "formats/picture_loader.h"

#include "fuzz_input.h"
#include "picture_promises.h"

using namespace pv;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    offeredPictureSize(bytes);
    const LoadedPicture picture = decodeOfferedPicture(bytes);
    fuzz::expectWithinLimits(picture);
    return 0;
}
