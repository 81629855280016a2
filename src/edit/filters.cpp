/*
 * Recolours the selected pixels or the whole image. Each command hands filter() a rule; filter()
 * drops a floating picture, finds the area, lets the rule build a new surface and commits that as
 * one step. Rules read the old surface and write to a copy, so the order in which pixels or blocks
 * are visited does not affect the result.
 */
#include "filters.h"

#include "image_step.h"
#include "tools/selection.h"
#include "tools/tool_state.h"

#include <QPoint>

#include <algorithm>
#include <array>

namespace pv {

namespace {

// Plain ints, because sums over a block and Sharp's differences can leave 0 .. 255.
struct Channels {
    int r = 0, g = 0, b = 0;
};

Channels split(Colour c) {
    return {redOf(c), greenOf(c), blueOf(c)};
}

// The 2 x 2 block at (bx, by), cut to the work area: where the grid overhangs
// the area's last column or row a block holds two pixels or one, averaged
// alone, so nothing outside the area changes or counts, and a uniform area
// stays uniform.
struct Block {
    std::array<QPoint, 4> at;
    std::array<Colour, 4> colour;
    std::size_t count = 0;
    Channels average;

    // (bx, by) must lie inside the area: it is then always counted, so the division below never
    // meets zero, and only the right and bottom edges need a test. The average is rounded down:
    // reds 10, 10, 10, 11 give 10.
    Block(const Surface& old, PixelArea a, int bx, int by) {
        Channels sum;
        const QPoint corners[4] = {{bx, by}, {bx, by + 1}, {bx + 1, by}, {bx + 1, by + 1}};
        for (const QPoint p : corners) {
            if (p.x() > a.x1 || p.y() > a.y1) continue;
            at[count] = p;
            colour[count] = old.pixel(p.x(), p.y());
            const Channels c = split(colour[count]);
            sum.r += c.r;
            sum.g += c.g;
            sum.b += c.b;
            ++count;
        }
        const int n = int(count);
        average = {sum.r / n, sum.g / n, sum.b / n};
    }
    auto begin() const { return colour.begin(); }
    auto end() const { return colour.begin() + std::ptrdiff_t(count); }
};

// Every 2 x 2 block of the grid that starts at the area's top-left pixel
// (the area held to the image).
template <class Visit> void forEachBlock(const Surface& old, PixelArea a, Visit visit) {
    // Both ends are inclusive, hence the - 1. An area that misses the image ends up with x1 < x0
    // or y1 < y0 and visits nothing.
    a = {std::max(a.x0, 0), std::max(a.y0, 0), std::min(a.x1, old.width() - 1),
         std::min(a.y1, old.height() - 1)};
    for (int bx = a.x0; bx <= a.x1; bx += 2)
        for (int by = a.y0; by <= a.y1; by += 2)
            visit(Block(old, a, bx, by));
}

template <class Rule> Surface perPixel(const Surface& old, PixelArea a, Rule rule) {
    Surface out = old;
    for (int x = std::max(a.x0, 0); x <= std::min(a.x1, old.width() - 1); ++x)
        for (int y = std::max(a.y0, 0); y <= std::min(a.y1, old.height() - 1); ++y)
            out.setPixel(x, y, rule(old.pixel(x, y)));
    return out;
}

// The drop comes first, since the area and the rule read the image it leaves. `rule` is a plain
// function pointer, so the commands' lambdas capture nothing and take the transparent colour from
// the editor.
void filter(Editor& e, bool hidesBrushBox, Surface (*rule)(const Editor&, PixelArea)) {
    dropFloatingPicture(e);
    if (hidesBrushBox) e.view.frameBWVisible = false;
    commitImage(e, rule(e, filterArea(e)));
    // The frame stays, so the next filter works on the same pixels.
    e.view.picMove.visible = false;
}

} // namespace

PixelArea filterArea(const Editor& e) {
    PixelArea a{0, 0, e.doc.picReal.width() - 1, e.doc.picReal.height() - 1};
    if (!selectionExists(e)) return a;
    const PixelArea chosen{e.sel.xDelLo, e.sel.yDelLo, e.sel.xdelHi, e.sel.ydelHi};
    return {std::max(chosen.x0, a.x0), std::max(chosen.y0, a.y0), std::min(chosen.x1, a.x1),
            std::min(chosen.y1, a.y1)};
}

// The shift happens only when the smallest value is negative: (300, 100, -20) becomes (320, 120,
// 0), and the factor 255 / 320 then gives (255, 96, 0). A triple that is only too large is just
// scaled.
Colour XR(std::int16_t vR, std::int16_t vG, std::int16_t vB) {
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (inRange(vR) && inRange(vG) && inRange(vB)) return RGB(vR, vG, vB);
    int v[3] = {vR, vG, vB};
    int hi = std::max({v[0], v[1], v[2]});
    const int lo = std::min({v[0], v[1], v[2]});
    if (lo < 0) {
        for (int& c : v)
            c -= lo;
        hi -= lo;
    }
    // Three equal negative values shift to 0, 0, 0; a divisor of 1 makes them black instead of
    // dividing by zero.
    if (hi == 0) hi = 1;
    const double factor = 255.0 / hi;
    auto scaled = [&](int c) { return int(roundHalfEven(factor * c)); };
    return RGB(scaled(v[0]), scaled(v[1]), scaled(v[2]));
}

// The transparent colour gets no exception here. (200, 100, 50) becomes 116 in each channel, the
// third of 350 rounded down.
Surface grayLevel(const Surface& old, PixelArea a) {
    return perPixel(old, a, [](Colour c) {
        const Channels p = split(c);
        const int v = (p.r + p.g + p.b) / 3;
        return RGB(v, v, v);
    });
}

Surface inverse(const Surface& old, PixelArea a, Colour transparent) {
    return perPixel(old, a, [transparent](Colour c) {
        if (c == transparent) return c;
        const Channels p = split(c);
        return RGB(255 - p.r, 255 - p.g, 255 - p.b);
    });
}

// Reds 0, 0, 0, 200 average 50 and become 25, 25, 25, 125.
Surface blur(const Surface& old, PixelArea a) {
    Surface out = old;
    forEachBlock(old, a, [&](const Block& b) {
        for (std::size_t i = 0; i < b.count; ++i) {
            const Channels p = split(b.colour[i]);
            out.setPixel(b.at[i].x(), b.at[i].y(),
                         RGB((p.r + b.average.r) / 2, (p.g + b.average.g) / 2,
                             (p.b + b.average.b) / 2));
        }
    });
    return out;
}

Surface sharp(const Surface& old, PixelArea a, Colour transparent) {
    Surface out = old;
    forEachBlock(old, a, [&](const Block& b) {
        // Skips this block only. Otherwise the transparent colour would enter the average and its
        // own pixels could change.
        if (std::find(b.begin(), b.end(), transparent) != b.end()) return;
        for (std::size_t i = 0; i < b.count; ++i) {
            const Channels p = split(b.colour[i]);
            // 2p - average is p plus its distance from the average. It stays within -255 .. 510,
            // so the 16-bit casts lose nothing.
            out.setPixel(b.at[i].x(), b.at[i].y(),
                         XR(std::int16_t(2 * p.r - b.average.r), std::int16_t(2 * p.g - b.average.g),
                            std::int16_t(2 * p.b - b.average.b)));
        }
    });
    return out;
}

void cmdGray_Click(Editor& e) {
    filter(e, true, [](const Editor& e, PixelArea a) { return grayLevel(e.doc.picReal, a); });
}

void cmdInverse_Click(Editor& e) {
    filter(e, true, [](const Editor& e, PixelArea a) {
        return inverse(e.doc.picReal, a, e.doc.TransparentColor);
    });
}

void cmdBlur_Click(Editor& e) {
    filter(e, true, [](const Editor& e, PixelArea a) { return blur(e.doc.picReal, a); });
}

// Sharp leaves the brush box as it is.
void cmdSharp_Click(Editor& e) {
    filter(e, false, [](const Editor& e, PixelArea a) {
        return sharp(e.doc.picReal, a, e.doc.TransparentColor);
    });
}

} // namespace pv
