#pragma once
// Pixelvane's own icon (a heart being drawn on a pixel grid) and the icon of
// the documents it opens, kept as pixel art in code. The window, the about
// box and the files under resources/icons all come from here;
// scripts/make_program_icon.cpp writes those files.

#include <QIcon>
#include <QImage>
#include <QList>

namespace pv {

// The sizes of the desktop's icon theme folders: 16, 32, 48, 64, 128, 256.
const QList<int>& iconThemeSizes();

// The program's icon at `size` pixels square (ARGB32, transparent outside
// the picture). The art exists at 16 and 32 pixels; every other size is an
// exact multiple of one of them, enlarged pixel for pixel (48 from 16, the
// rest from 32). Null for a size that is not a multiple of 16.
QImage programIconImage(int size);

// The icon of an .ico document: a page showing a small pixel heart. Sizes as
// above.
QImage documentIconImage(int size);

// Every size of the program's icon, for window icons and the about box.
QIcon programIcon();

} // namespace pv
