#pragma once
// What a decoded picture promises, whichever path read it: within the size
// limits when it loaded, a reason when it did not.

#include "formats/picture_loader.h"

#include "fuzz_input.h"

namespace pv::fuzz {

inline void expectWithinLimits(const LoadedPicture& picture) {
    if (picture.ok()) {
        expect(picture.image.width() <= MaxPictureSide && picture.image.height() <= MaxPictureSide &&
                   qint64(picture.image.width()) * picture.image.height() <= MaxPicturePixels,
               "pictures stay within the limits");
    } else {
        expect(!picture.error.isEmpty(), "a refusal carries its reason");
    }
}

} // namespace pv::fuzz
