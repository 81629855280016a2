/*
 * Keeps a drawing as an array of pixels, beside a background colour and an optional stored picture
 * from which the drawing can be rebuilt. Operations given in units go through toPixelX and
 * toPixelY first and then write whole pixels, clipped to the surface. What they write widens one
 * damage rectangle, which grows until takeDamage empties it. Drawing changes the pixels alone, so
 * unless keepDrawing stores it, the next resize, setBackColor or clearDrawing wipes it out.
 */
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pv {

Surface::Surface(int width, int height, Colour background) : m_backColor(background) {
    resize(width, height);
}

void Surface::setScale(double scaleWidth, double scaleHeight) {
    m_scaleWidth = scaleWidth;
    m_scaleHeight = scaleHeight;
}

void Surface::setScaleSpan(int spanX, int spanY) {
    m_spanX = spanX;
    m_spanY = spanY;
}

// Span, origin and scale are reset too, so setScale, setScaleSpan and setPixelOrigin have to be
// called after this. A negative size counts as 0.
void Surface::resize(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_spanX = m_width;
    m_spanY = m_height;
    m_originX = m_originY = 0;
    m_scaleWidth = m_width;
    m_scaleHeight = m_height;
    m_pixels.assign(std::size_t(m_width) * m_height, 0);
    redrawFromPicture();
}

void Surface::setBackColor(Colour c) {
    m_backColor = c;
    clearDrawing();
}

// A tiny bias keeps exact cell boundaries (7 units at 48 pixels, say) from
// landing one pixel short through floating-point error.
int Surface::toPixelX(double ux) const {
    if (m_scaleWidth == 0) return 0;
    // With 320 pixels spanning 32 units, unit 3 lands on pixel 30, or on 10 when the origin is 20.
    // Rounding down rather than towards zero puts unit -0.01 on pixel -1, outside, instead of on
    // the first column.
    return int(std::floor(ux * m_spanX / m_scaleWidth + 1e-9)) - m_originX;
}

int Surface::toPixelY(double uy) const {
    if (m_scaleHeight == 0) return 0;
    return int(std::floor(uy * m_spanY / m_scaleHeight + 1e-9)) - m_originY;
}

double Surface::toPixelXF(double ux) const {
    return m_scaleWidth == 0 ? 0.0 : ux * m_spanX / m_scaleWidth - m_originX;
}

double Surface::toPixelYF(double uy) const {
    return m_scaleHeight == 0 ? 0.0 : uy * m_spanY / m_scaleHeight - m_originY;
}

// The inverse of toPixelXF: with a span of 320, a scale of 32 and an origin of 20, pixel 10 gives
// (10 + 20) * 32 / 320 = 3 units.
double Surface::toUnitsX(double px) const {
    return m_spanX == 0 ? 0.0 : (px + m_originX) * m_scaleWidth / m_spanX;
}

double Surface::toUnitsY(double py) const {
    return m_spanY == 0 ? 0.0 : (py + m_originY) * m_scaleHeight / m_spanY;
}

Colour Surface::point(double x, double y) const { return pixel(toPixelX(x), toPixelY(y)); }

void Surface::pset(double x, double y, Colour c) { setPixel(toPixelX(x), toPixelY(y), c); }

// Corners may come in either order. A rectangle wholly outside ends up with its corners crossed
// after clipping, as -5..-2 becomes 0..-2, and is dropped before it can reach the damage.
void Surface::fillRectPixels(int x1, int y1, int x2, int y2, Colour c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, m_width - 1);
    y2 = std::min(y2, m_height - 1);
    if (x1 > x2 || y1 > y2) return;
    const QRgb rgb = toQRgb(c);
    for (int y = y1; y <= y2; ++y) std::fill_n(rgbRow(y) + x1, x2 - x1 + 1, rgb);
    touch(x1, y1, x2, y2);
}

// Bresenham's walk, where err decides whether x, y or both step next. From (0, 0) to (3, 1) it
// sets (0, 0), (1, 0) and (2, 1), then (3, 1) only with includeEnd. The ends are not clipped
// first, so a line entering from outside keeps its true slope; setPixel drops what lies off the
// surface.
void Surface::linePixels(int x1, int y1, int x2, int y2, Colour c, bool includeEnd) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        const bool atEnd = (x1 == x2 && y1 == y2);
        if (atEnd) {
            if (includeEnd) setPixel(x1, y1, c);
            return;
        }
        setPixel(x1, y1, c);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

// Since the end point is left out, a line whose ends map to the same pixel draws nothing.
void Surface::line(double x1, double y1, double x2, double y2, Colour c) {
    linePixels(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), c, false);
}

void Surface::box(double x1, double y1, double x2, double y2, Colour c) {
    int px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
    if (px1 > px2) std::swap(px1, px2);
    if (py1 > py2) std::swap(py1, py2);
    // The fill covers the border pixels as well, so the outline must be drawn after it.
    if (fillStyle == FillStyle::Solid) fillRectPixels(px1, py1, px2, py2, fillColor);
    fillRectPixels(px1, py1, px2, py1, c);
    fillRectPixels(px1, py2, px2, py2, c);
    fillRectPixels(px1, py1, px1, py2, c);
    fillRectPixels(px2, py1, px2, py2, c);
}

void Surface::fillBox(double x1, double y1, double x2, double y2, Colour c) {
    fillRectPixels(toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), c);
}

void Surface::ellipse(double cx, double cy, double r, Colour c, double aspect) {
    // Pixel centres inside the ellipse form the filled shape; the outline is
    // the part of it that touches the outside through a 4-neighbour.
    const double rx = std::abs(r) * m_spanX / (m_scaleWidth ? m_scaleWidth : 1);
    const double ry = std::abs(r * aspect) * m_spanY / (m_scaleHeight ? m_scaleHeight : 1);
    // Must precede the casts below: converting an infinite or NaN value to int is undefined.
    if (!std::isfinite(rx) || !std::isfinite(ry)) return;
    const int pcx = toPixelX(cx), pcy = toPixelY(cy);
    const int ix = int(std::ceil(rx)), iy = int(std::ceil(ry));
    // The loops visit the whole bounding box, so this bounds their work: on a surface 32 pixels
    // wide the horizontal radius may reach 4 * 34 + 64 = 200.
    if (ix > 4 * (m_width + 2) + 64 || iy > 4 * (m_height + 2) + 64) return; // far too big to show
    auto inside = [&](int dx, int dy) {
        // A zero radius would divide by zero. Instead the centre line counts as inside and any
        // other offset gets 2.0, whose square is already past the limit of 1.
        const double nx = rx > 0 ? dx / rx : (dx == 0 ? 0.0 : 2.0);
        const double ny = ry > 0 ? dy / ry : (dy == 0 ? 0.0 : 2.0);
        return nx * nx + ny * ny <= 1.0 + 1e-9;
    };
    for (int dy = -iy; dy <= iy; ++dy) {
        for (int dx = -ix; dx <= ix; ++dx) {
            if (!inside(dx, dy)) continue;
            // With both radii 1, the four pixels around the centre are edge and the centre itself
            // is interior.
            const bool edge = !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) ||
                              !inside(dx, dy + 1);
            if (edge)
                setPixel(pcx + dx, pcy + dy, c);
            else if (fillStyle == FillStyle::Solid)
                setPixel(pcx + dx, pcy + dy, fillColor);
        }
    }
}

void Surface::stretchCopy(const Surface& source, double x, double y, double w, double h) {
    const int px = toPixelX(x), py = toPixelY(y);
    // The size is the distance between two mapped edges, not w and h scaled by themselves, so
    // copies that share an edge in units meet without a gap or overlap.
    const int pw = toPixelX(x + w) - px, ph = toPixelY(y + h) - py;
    if (pw <= 0 || ph <= 0 || source.m_width <= 0 || source.m_height <= 0) return;
    // Nearest source pixel: a whole-factor enlargement makes every pixel a block.
    for (int ty = 0; ty < ph; ++ty) {
        // The product is taken in 64 bits so that large sizes cannot overflow. With 32 source rows
        // over 320 target rows, row 15 reads 15 * 32 / 320 = 1, and each source row fills ten.
        const int sy = int((std::int64_t(ty) * source.m_height) / ph);
        for (int tx = 0; tx < pw; ++tx) {
            const int sx = int((std::int64_t(tx) * source.m_width) / pw);
            setRgb(px + tx, py + ty, source.rgbRow(sy)[sx]);
        }
    }
}

void Surface::keepDrawing() {
    m_picture = toImage();
}

void Surface::clearPicture() {
    m_picture = QImage();
    std::fill(m_pixels.begin(), m_pixels.end(), toQRgb(m_backColor));
    touchAll();
}

void Surface::clearDrawing() { redrawFromPicture(); }

void Surface::setPicture(const QImage& picture) {
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    redrawFromPicture();
}

void Surface::redrawFromPicture() {
    touchAll();
    // The background goes in first because a picture smaller than the surface leaves the right and
    // bottom uncovered.
    std::fill(m_pixels.begin(), m_pixels.end(), toQRgb(m_backColor));
    if (m_picture.isNull()) return;
    // RGB32 keeps its top byte at 0xFF: the rows are opaque ARGB32 as they are.
    const int w = std::min(m_width, m_picture.width());
    const int h = std::min(m_height, m_picture.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(rgbRow(y), m_picture.constScanLine(y), sizeof(QRgb) * std::size_t(w));
}

void Surface::floodFillSurface(int x, int y, Colour fillColour) {
    if (!inside(x, y)) return;
    const QRgb target = rgbRow(y)[x], fill = toQRgb(fillColour);
    // Without this the loop would never end, as pixels just filled would still match the target.
    if (target == fill) return;
    auto isTarget = [&](int px, int py) { return inside(px, py) && rgbRow(py)[px] == target; };
    // Scanline fill with an explicit stack: no recursion depth to worry about.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        // A pixel can be pushed several times before its run is filled, so stale entries are
        // skipped here.
        if (!isTarget(sx, sy)) continue;
        int left = sx, right = sx;
        while (isTarget(left - 1, sy)) --left;
        while (isTarget(right + 1, sy)) ++right;
        // The row is written directly, past setRgb, so the damage has to be reported by hand.
        touch(left, sy, right, sy);
        QRgb* row = rgbRow(sy);
        for (int i = left; i <= right; ++i) {
            row[i] = fill;
            if (isTarget(i, sy - 1)) stack.emplace_back(i, sy - 1);
            if (isTarget(i, sy + 1)) stack.emplace_back(i, sy + 1);
        }
    }
}

// Bit for bit on the toolkit's pixels: the colour bits are the same bits
// in another order, and alpha stays 255 either way.
void Surface::andWith(const Surface& mask, int x, int y) {
    // A white mask pixel keeps what is there and a black one leaves black, ready for orWith. The
    // sprite should be black wherever the mask is white, or its bits mix into the kept colour.
    for (int sy = 0; sy < mask.m_height; ++sy)
        for (int sx = 0; sx < mask.m_width; ++sx)
            if (inside(x + sx, y + sy))
                setRgb(x + sx, y + sy, rgbRow(y + sy)[x + sx] & mask.rgbRow(sy)[sx]);
}

void Surface::orWith(const Surface& sprite, int x, int y) {
    for (int sy = 0; sy < sprite.m_height; ++sy)
        for (int sx = 0; sx < sprite.m_width; ++sx)
            if (inside(x + sx, y + sy))
                setRgb(x + sx, y + sy, rgbRow(y + sy)[x + sx] | sprite.rgbRow(sy)[sx]);
}

std::vector<Colour> Surface::pixels() const {
    std::vector<Colour> out;
    out.reserve(std::size_t(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        const QRgb* row = rgbRow(y);
        for (int x = 0; x < m_width; ++x) out.push_back(fromQRgb(row[x]));
    }
    return out;
}

QImage Surface::image() const {
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    // One copy is enough because rows of 32-bit pixels have no padding in a QImage. A surface
    // without pixels gives a null image and skips it.
    if (!image.isNull()) std::memcpy(image.bits(), m_pixels.data(), sizeof(QRgb) * m_pixels.size());
    return image;
}

QImage Surface::toImage() const {
    QImage image = this->image();
    image.reinterpretAsFormat(QImage::Format_RGB32); // every pixel is opaque
    return image;
}

Surface Surface::fromImage(const QImage& image) {
    // The picture covers the surface exactly, so background 0 does not show. It also stays stored,
    // and clearDrawing brings it back.
    Surface s(image.width(), image.height(), 0);
    s.setPicture(image);
    return s;
}

} // namespace pv
