// The canvas cursors, drawn pixel by pixel.

#include "app/artwork.h"

#include <QImage>
#include <QPainter>

#include <iterator>
#include <optional>
#include <vector>

namespace pv {

// ---- Canvas cursors ------------------------------------------------------
//
// Drawn pixel by pixel as black ink, then ringed with a one-pixel white halo,
// so each shape shows on dark and light cells alike.

namespace {

struct CursorArt {
    QImage image;
    QPoint hotSpot;
};

// A square grid of ink bits, kept row by row: in a 32-pixel grid (16, 3) is bit 3 * 32 + 16 = 112.
class Ink1 {
  public:
    explicit Ink1(int size) : m_size(size), m_ink(size * size, false) {}
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < m_size && y < m_size) m_ink[y * m_size + x] = true;
    }
    bool at(int x, int y) const {
        // Outside the grid there is no ink. toImage and closedHand rely on this when they look at
        // the neighbours of edge pixels.
        return x >= 0 && y >= 0 && x < m_size && y < m_size && m_ink[y * m_size + x];
    }
    void hLine(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x)
            set(x, y);
    }
    void vLine(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            set(x, y);
    }
    // A one-pixel ring: the pixels whose centre lies within half a pixel of radius r.
    void ring(int cx, int cy, double r) {
        // With r = 6, an offset of (4, 4) lies 5.66 away and is inked, while (5, 5) at 7.07 is
        // not.
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x)
                if (std::abs(std::hypot(x - cx, y - cy) - r) < 0.5) set(x, y);
    }
    // Reads m_size pixels each way, so the mask must be at least that large; any alpha above 0
    // counts as ink.
    void fillFrom(const QImage& mask) {
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x)
                if (qAlpha(mask.pixel(x, y)) > 0) set(x, y);
    }
    // Black ink, white wherever a transparent pixel touches ink (8 neighbours).
    QImage toImage() const {
        QImage img(m_size, m_size, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x) {
                // Ink comes first and skips the halo test, which would otherwise paint it white,
                // as the 3 x 3 search includes the pixel itself.
                if (at(x, y)) {
                    img.setPixel(x, y, qRgb(0, 0, 0));
                    continue;
                }
                bool touches = false;
                for (int dy = -1; dy <= 1 && !touches; ++dy)
                    for (int dx = -1; dx <= 1 && !touches; ++dx)
                        touches = at(x + dx, y + dy);
                if (touches) img.setPixel(x, y, qRgb(255, 255, 255));
            }
        return img;
    }

  private:
    int m_size;
    std::vector<bool> m_ink;
};

// The arms stop at 12 and start again at 20. On the middle row the halo fills 13 and 15, so column
// 14 stays clear beside the centre dot.
CursorArt target() {
    Ink1 ink(32);
    ink.ring(16, 16, 9);
    ink.hLine(3, 12, 16);
    ink.hLine(20, 29, 16);
    ink.vLine(16, 3, 12);
    ink.vLine(16, 20, 29);
    ink.set(16, 16);
    return {ink.toImage(), {16, 16}};
}

CursorArt eraserRing() {
    Ink1 ink(24);
    ink.ring(12, 12, 6);
    return {ink.toImage(), {12, 12}};
}

CursorArt thinCross() {
    Ink1 ink(16);
    ink.hLine(1, 4, 8);
    ink.hLine(12, 15, 8);
    ink.vLine(8, 1, 4);
    ink.vLine(8, 12, 15);
    ink.set(8, 8);
    return {ink.toImage(), {8, 8}};
}

// Points up-left with its tip on the hot spot in the middle.
CursorArt arrow() {
    // The head is a triangle that narrows from six pixels in row 8 to one in row 13; the tail then
    // runs down the diagonal, two pixels wide.
    Ink1 ink(16);
    for (int i = 0; i <= 5; ++i)
        ink.hLine(8, 13 - i, 8 + i);
    for (int i = 0; i <= 4; ++i) {
        ink.set(10 + i, 10 + i);
        ink.set(11 + i, 10 + i);
    }
    return {ink.toImage(), {8, 8}};
}

CursorArt iBeam() {
    Ink1 ink(32);
    ink.vLine(16, 8, 24);
    ink.hLine(13, 15, 7);
    ink.hLine(17, 19, 7);
    ink.hLine(13, 15, 25);
    ink.hLine(17, 19, 25);
    ink.hLine(15, 17, 16);
    return {ink.toImage(), {16, 16}};
}

// A closed fist seen from the back: white inside, black outline, knuckle creases.
CursorArt closedHand() {
    QImage mask(32, 32, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        // The block ends the painter before fillFrom reads the mask.
        QPainter p(&mask);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // Fingers are 5 wide but 4 apart, so neighbours share a column: 14, 18 and 22, where the
        // creases are inked below.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRect(10 + 4 * i, 10, 5, 7), 2, 2);
        p.drawRoundedRect(QRect(10, 13, 17, 12), 4, 4);
        p.drawRoundedRect(QRect(7, 15, 6, 6), 2, 2);
    }
    Ink1 body(32);
    body.fillFrom(mask);
    Ink1 ink(32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (body.at(x, y) &&
                !(body.at(x - 1, y) && body.at(x + 1, y) && body.at(x, y - 1) && body.at(x, y + 1)))
                ink.set(x, y);
    for (int i = 1; i < 4; ++i)
        ink.vLine(10 + 4 * i, 11, 14);
    // The halo whitens only pixels next to ink, so the deeper inside of the fist is filled with
    // white here.
    QImage img = ink.toImage();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (body.at(x, y) && !ink.at(x, y)) img.setPixel(x, y, qRgb(255, 255, 255));
    return {img, {17, 17}};
}

// Each cursor is drawn when first asked for: a start shows only one.
const CursorArt& cursorArt(int index) {
    static constexpr CursorArt (*draw[])() = {target, eraserRing, thinCross,
                                              arrow,  iBeam,      closedHand};
    static_assert(std::size(draw) == HandCursor + 1);
    static std::optional<CursorArt> drawn[std::size(draw)];
    std::optional<CursorArt>& art = drawn[index];
    if (!art) art = draw[index]();
    return *art;
}

} // namespace

QPixmap cursorPixmap(int index) {
    if (index < 0 || index > HandCursor) return {};
    return QPixmap::fromImage(cursorArt(index).image);
}

QPoint cursorHotSpot(int index) {
    if (index < 0 || index > HandCursor) return {-1, -1};
    return cursorArt(index).hotSpot;
}

QCursor canvasCursor(int index) {
    if (index < 0 || index > HandCursor) return QCursor(Qt::ArrowCursor);
    const QPoint hot = cursorHotSpot(index);
    return QCursor(cursorPixmap(index), hot.x(), hot.y());
}

} // namespace pv
