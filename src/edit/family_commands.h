#pragma once
// The images of an icon or cursor family in the editor: which one the canvas
// shows, adding and removing images, and the pixels each one goes out with.
//
// Each image keeps its own undo history: switching moves the canvas image's
// history into its entry and brings the chosen one's out, so Undo's pixel
// steps are only ever the canvas image's. Adding and removing an image are
// steps of the family's list (document/family_history.h).

#include "document/editor.h"
#include "formats/icon_family.h"

#include <QString>

namespace pv {

// Message numbers.
inline constexpr int MsgRemoveImage = 51; // the question before Remove Image
inline constexpr int MsgBits = 52;        // "bit", after an image's depth
inline constexpr int MsgCustomSize = 53;  // the Add Image window's last size

inline constexpr int LargestImageSide = 256;

// A new image of the family made of `pixels`: 32 bits, the largest size
// stored as PNG, as the desktops write it.
FamilyImage newFamilyImage(const Editor& e, const QImage& pixels, QPoint hotspot);

// The pixels an image goes out with, from `flat` (what the canvas shows or
// showed of it): a pixel still as it was read keeps its alpha and its
// inverted state, one in the transparent colour is clear, any other opaque.
IconImage imageToWrite(const FamilyImage& image, const QImage& flat, int depth, QPoint hotspot,
                       Colour transparent);
// Image `index` as it would be written now; the current one from the canvas.
IconImage familyImageNow(const Editor& e, int index);

// "16×16 · 8 bit", "256×256 · PNG"; a classic document's one image at the
// depth Save writes it.
QString familyImageLabel(const Editor& e, int index);

// Shows image `index` on the canvas at its size, the one there kept in its
// entry with its history; nothing for the current one or one out of range.
void showFamilyImage(Editor& e, int index);

// A document of one classic image becomes a family of that one image, at
// the depth Save would write it.
void makeFamilyOfCanvas(Editor& e);

bool hasNextImage(const Editor& e);
bool hasPreviousImage(const Editor& e);
bool canRemoveImage(const Editor& e);
void mnuNextImage_Click(Editor& e);
void mnuPreviousImage_Click(Editor& e);
// Asks the size and kind (blank or from the current image, resampled by
// area), adds the image at the end and shows it.
void mnuAddImage_Click(Editor& e);
// Asks, then removes the image on the canvas and shows its neighbour; never
// the last image.
void mnuRemoveImage_Click(Editor& e);

} // namespace pv
