#pragma once
// Image > Make Every Size: the current image made at a chosen set of the
// usual icon sizes at once; and Scale Hotspot to Every Size, which gives every
// image of a cursor the first image's hotspot at its own scale.

#include "document/dialogs.h"
#include "document/editor.h"

#include <QList>

namespace pv {

// Message numbers.
inline constexpr int MsgReplaceSizes =
    54; // the question before sizes in the icon are replaced, %1 them

// The sizes offered, as squares.
inline constexpr int EverySizeSides[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

// What the window opens on: the family's square sizes among the offered
// ones, the current image's side (0 when it is not square) and, checked, the
// usual sizes (16, 32, 48, 256) that the icon does not hold yet.
Dialogs::EverySizeRequest everySizeRequest(const Editor& e);

// Asks the sizes and makes each from the current image, by area with alpha
// weighting (growing by a whole factor repeats pixels). Sizes the icon holds
// are replaced only if the one question about them is answered Yes; a new
// image is 32 bits (PNG at 256) and goes where its size fits the order of
// the family; a replaced one keeps its place and depth. The canvas stays on
// the current image. A classic document becomes a family first.
void mnuEverySize_Click(Editor& e);

// A cursor of two images or more.
bool canScaleHotspot(const Editor& e);
// Every image's hotspot becomes the first image's, scaled to its size:
// round(x * w / w0), round(y * h / h0), kept inside.
void mnuScaleHotspot_Click(Editor& e);

} // namespace pv
