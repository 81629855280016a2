/*
 * Flips, turns and shifts the document's picture by building a new surface and asking, for each of
 * its pixels, which old pixel belongs there. The menu commands go through transform and the arrow
 * commands through shift. Both drop the floating picture and the selection before they read
 * picReal, and both hand the finished surface to commitImage.
 */
#include "transforms.h"

#include "icon_size.h"
#include "image_step.h"
#include "tools/tool_state.h"

namespace pv {

namespace {

// Edit menu item 9: the frame and the floating selection go; the tool stays
// armed (and its crawl timer running), so the next drag selects as before.
void dropSelection(Editor& e) {
    e.view.shRect.visible = false;
    e.view.picMove.visible = false;
}

int wrap(int v, int n) {
    // In C++ the remainder of a negative number is not positive, so n is added and the remainder
    // taken again: wrap(-1, 32) goes -1, 31, 31, while wrap(32, 32) goes 0, 32, 0.
    return ((v % n) + n) % n;
}

// Works backwards: source gets a position in the new surface and names the old pixel to copy. That
// sets every new pixel exactly once; source must stay inside old for all of them.
template <class Source> Surface mapped(const Surface& old, int width, int height, Source source) {
    Surface out(width, height, old.backColor());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = source(x, y);
            out.setPixel(x, y, old.pixel(sx, sy));
        }
    return out;
}

void transform(Editor& e, Surface (*rule)(const Surface&)) {
    dropFloatingPicture(e);
    dropSelection(e);
    // Built before any resizing, while picReal still holds the whole source picture.
    Surface result = rule(e.doc.picReal);
    if (result.width() != e.doc.picReal.width() || result.height() != e.doc.picReal.height()) {
        // A quarter turn of a non-square image: the size follows the picture.
        setImageSize(e, result.width(), result.height());
        RESIZE_PIX(e);
    }
    commitImage(e, result);
}

void shift(Editor& e, int dx, int dy) {
    dropFloatingPicture(e);
    dropSelection(e);
    e.view.frameBWVisible = false;
    commitImage(e, shiftedWrapped(e.doc.picReal, dx, dy));
}

} // namespace

Surface flippedHorizontally(const Surface& old) {
    const int w = old.width();
    return mapped(old, w, old.height(), [w](int x, int y) { return std::pair{w - 1 - x, y}; });
}

Surface flippedVertically(const Surface& old) {
    const int h = old.height();
    return mapped(old, old.width(), h, [h](int x, int y) { return std::pair{x, h - 1 - y}; });
}

Surface rotatedCounterClockwise(const Surface& old) {
    const int w = old.width();
    // For a surface 3 wide and 2 high, new (0, 0) reads old (2, 0) and new (1, 0) reads old (2,
    // 1).
    return mapped(old, old.height(), w, [w](int x, int y) { return std::pair{w - 1 - y, x}; });
}

Surface rotatedClockwise(const Surface& old) {
    const int h = old.height();
    return mapped(old, h, old.width(), [h](int x, int y) { return std::pair{y, h - 1 - x}; });
}

Surface shiftedWrapped(const Surface& old, int dx, int dy) {
    const int w = old.width(), h = old.height();
    if (w == 0 || h == 0) return old;
    return mapped(old, w, h,
                  [=](int x, int y) { return std::pair{wrap(x - dx, w), wrap(y - dy, h)}; });
}

void mnuHorz_Click(Editor& e) { transform(e, flippedHorizontally); }
void mnuVert_Click(Editor& e) { transform(e, flippedVertically); }
void mnuRotateLeft_Click(Editor& e) { transform(e, rotatedCounterClockwise); }
void mnuRotateRight_Click(Editor& e) { transform(e, rotatedClockwise); }

void cmdMoveU_Click(Editor& e) { shift(e, 0, -1); }
void cmdMoveD_Click(Editor& e) { shift(e, 0, 1); }
void cmdMoveL_Click(Editor& e) { shift(e, -1, 0); }
void cmdMoveR_Click(Editor& e) { shift(e, 1, 0); }

} // namespace pv
