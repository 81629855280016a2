#pragma once
// The drawing-surface model behind every picture box of the editor: the
// document picReal, the magnified canvas picContainer and the scratch
// surfaces. Coordinates arrive in units and map to pixels by the scale.
//
// Pixels are held as the toolkit holds them (ARGB32, alpha 255 for now);
// the operations take and give Colour values, converted at the call.

#include "colour.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <vector>

namespace pv {

enum class FillStyle { Transparent, Solid };

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour background = 0);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Units across and down. By default the scale spans the whole surface;
    // `span` lets a surface keep one extra pixel for a closing edge line
    // (the canvas: 320 of its 321 pixels carry the scale).
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }
    void setScale(double scaleWidth, double scaleHeight);
    void setScaleSpan(int spanX, int spanY);
    // The pixel that unit 0 lands on is (-x, -y): the part of a magnified
    // picture scrolled off the top left. A whole pixel, so that every cell
    // keeps the pixels it has unscrolled.
    void setPixelOrigin(int x, int y) {
        m_originX = x;
        m_originY = y;
    }
    int originX() const { return m_originX; }
    int originY() const { return m_originY; }

    // New pixel size, scale one unit per pixel; the drawing becomes the
    // stored picture over the background again.
    void resize(int width, int height);

    Colour backColor() const { return m_backColor; }
    void setBackColor(Colour c); // erases the drawing to c, picture shown over it

    FillStyle fillStyle = FillStyle::Transparent;
    Colour fillColor = 0;
    Colour foreColor = 0;

    // --- operations in units -------------------------------------------------
    Colour point(double x, double y) const;         // -1 outside
    void pset(double x, double y, Colour c);        // dropped outside
    void line(double x1, double y1, double x2, double y2, Colour c); // end point excluded
    void box(double x1, double y1, double x2, double y2, Colour c);  // outline (+ fill style)
    void fillBox(double x1, double y1, double x2, double y2, Colour c);
    // In pixels, both corners included, clipped to the surface.
    void fillPixels(int x1, int y1, int x2, int y2, Colour c) { fillRectPixels(x1, y1, x2, y2, c); }
    // Horizontal radius r, vertical radius r * |aspect|; outline in c, filled
    // with fillColor when the fill style is solid. Radii may end in .5.
    void ellipse(double cx, double cy, double r, Colour c, double aspect);
    void stretchCopy(const Surface& source, double x, double y, double w, double h);

    void keepDrawing();   // stored picture := drawing
    void clearPicture();  // no picture; drawing := plain background
    void clearDrawing();  // drawing := picture over background

    bool hasPicture() const { return !m_picture.isNull(); }
    // Make an image the stored picture, drawn at (0, 0) at its own size (cut
    // at the right and bottom); the drawing is redrawn from it.
    void setPicture(const QImage& picture);

    // --- pixel access --------------------------------------------------------
    Colour pixel(int x, int y) const { return inside(x, y) ? fromQRgb(rgbRow(y)[x]) : NoColour; }
    void setPixel(int x, int y, Colour c) { setRgb(x, y, toQRgb(c)); }
    void setRgb(int x, int y, QRgb c) {
        if (inside(x, y)) {
            rgbRow(y)[x] = c;
            touch(x, y, x, y);
        }
    }
    // Every pixel as a colour, row by row.
    std::vector<Colour> pixels() const;
    // A copy of the pixels as they are held, ARGB32.
    QImage image() const;

    // Row y for painters that rewrite whole rows; they report what they
    // wrote with markDamaged. Rows follow each other without a gap.
    QRgb* rgbRow(int y) { return m_pixels.data() + std::size_t(y) * m_width; }
    const QRgb* rgbRow(int y) const { return m_pixels.data() + std::size_t(y) * m_width; }

    // The pixels written since the last takeDamage, as one rectangle (empty
    // when none): a view repaints only that.
    QRect damage() const {
        return m_damageX1 > m_damageX2 ? QRect()
                                       : QRect(QPoint(m_damageX1, m_damageY1), QPoint(m_damageX2, m_damageY2));
    }
    QRect takeDamage() {
        const QRect r = damage();
        m_damageX1 = m_damageY1 = INT_MAX;
        m_damageX2 = m_damageY2 = INT_MIN;
        return r;
    }
    void markDamaged(const QRect& r) {
        if (!r.isEmpty()) touch(r.left(), r.top(), r.right(), r.bottom());
    }
    // The stored picture becomes empty and the drawing stays as it is: for a
    // painter that rewrites every pixel next (clearPicture would fill first).
    void dropPicture() { m_picture = QImage(); }

    // Flood fill in "surface" mode: every pixel 4-connected to the seed that
    // has exactly the seed's colour takes `fill`. Pixel coordinates.
    void floodFillSurface(int x, int y, Colour fill);
    // Sprite combination of the bit copies: AND then OR, pixel for pixel.
    void andWith(const Surface& mask, int x = 0, int y = 0);
    void orWith(const Surface& sprite, int x = 0, int y = 0);

    int toPixelX(double ux) const;
    int toPixelY(double uy) const;
    // The same mapping unrounded, and back: a position in pixels to units.
    double toPixelXF(double ux) const;
    double toPixelYF(double uy) const;
    double toUnitsX(double px) const;
    double toUnitsY(double py) const;

    // Conversions at the edges: RGB32 images, the top byte ignored.
    QImage toImage() const;
    static Surface fromImage(const QImage& image);

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void fillRectPixels(int x1, int y1, int x2, int y2, Colour c);
    void linePixels(int x1, int y1, int x2, int y2, Colour c, bool includeEnd);
    void redrawFromPicture();
    void touch(int x1, int y1, int x2, int y2) {
        m_damageX1 = std::min(m_damageX1, x1);
        m_damageY1 = std::min(m_damageY1, y1);
        m_damageX2 = std::max(m_damageX2, x2);
        m_damageY2 = std::max(m_damageY2, y2);
    }
    void touchAll() { touch(0, 0, m_width - 1, m_height - 1); }

    int m_width = 0;
    int m_height = 0;
    double m_scaleWidth = 0;
    double m_scaleHeight = 0;
    int m_spanX = 0;
    int m_spanY = 0;
    int m_originX = 0;
    int m_originY = 0;
    Colour m_backColor = 0;
    QImage m_picture; // RGB32, may be null
    std::vector<QRgb> m_pixels; // the drawing, ARGB32 row by row
    int m_damageX1 = INT_MAX, m_damageY1 = INT_MAX, m_damageX2 = INT_MIN, m_damageY2 = INT_MIN;
};

} // namespace pv
