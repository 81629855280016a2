#include "canvas.h"

#include "canvas_view.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace pv {

std::int16_t cellSizeFor(int iconSize) {
    return iconSize > 0 ? toInt16(320.0 / iconSize) : std::int16_t(0);
}

void setIconSize(Editor& e, int width, int height) {
    e.doc.IconWidth = std::int16_t(width);
    e.doc.IconHeight = std::int16_t(height);
    e.doc.CellWidth = cellSizeFor(width);
    e.doc.CellHeight = cellSizeFor(height);
}

QString sizeText(const Editor& e) {
    // Joined, not filled in with arg(): a word holding "%1" stays as written.
    return QLatin1Char(' ') + e.lang.msg(2) + QStringLiteral(" =") + QString::number(e.doc.IconWidth) +
           QStringLiteral(" ; ") + e.lang.msg(3) + QStringLiteral(" = ") +
           QString::number(e.doc.IconHeight);
}

namespace {

// Which cell paints each canvas pixel along one axis: the boxes of the cells
// reach one unit into their neighbours and the later box wins, so a pixel
// belongs to the last cell whose box covers it (-1: none, background). The
// last box stops short of the far grid line's pixel, which the line covers
// when there is a grid and the background shows when there is none.
std::vector<int> cellOwners(int pixels, int cells, int cell, int (Surface::*toPixel)(double) const,
                            const Surface& canvas) {
    std::vector<int> owner(std::size_t(pixels), -1);
    for (int k = 0; k < cells; ++k) {
        int a = (canvas.*toPixel)(double(k) * cell), b = (canvas.*toPixel)(double(k) * cell + cell);
        if (a > b) std::swap(a, b);
        if (k == cells - 1 && b > a) --b;
        a = std::max(a, 0);
        b = std::min(b, pixels - 1);
        for (int p = a; p <= b; ++p) owner[std::size_t(p)] = k;
    }
    return owner;
}

// Runs are mostly a cell wide (4 to 8 pixels from 40 x 40 up): two
// overlapping four-pixel stores fill one.
inline void fillRun(QRgb* p, int n, QRgb c) {
    if (n >= 4 && n <= 8) {
        const QRgb four[4] = {c, c, c, c};
        std::memcpy(p, four, sizeof four);
        std::memcpy(p + n - 4, four, sizeof four);
    } else {
        std::fill_n(p, n, c);
    }
}

// The canvas pixels of the grid lines along one axis, the far one included:
// one at each cell boundary up to `scale` units.
std::vector<int> gridLines(const Surface& c, int scale, int cell, int (Surface::*toPixel)(double) const,
                           int pixels) {
    std::vector<int> lines;
    if (cell <= 0) return lines;
    for (int u = 0; u <= scale; u += cell) {
        const int p = (c.*toPixel)(u);
        if (p >= 0 && p < pixels) lines.push_back(p);
    }
    return lines;
}

// The pixels the grid lines of the other axis run over, as a half-open range:
// from the first grid line through the far one, so that the lines meet in
// the far corner at every size (a unit may be less than a pixel).
std::pair<int, int> lineSpan(const Surface& c, int scale, int (Surface::*toPixel)(double) const,
                             int pixels) {
    return {std::max((c.*toPixel)(0), 0), std::min((c.*toPixel)(scale) + 1, pixels)};
}

} // namespace

// Draws what filled boxes per image pixel and grid lines per cell boundary
// would draw, one row at a time: rows of the same image row and grid state
// are equal, so each is built once and copied.
void MyPaint(Editor& e) {
    if (e.doc.Resize_it) RESIZE_PIX(e);
    Surface& c = e.view.picContainer;
    const Surface& image = e.doc.picReal;
    const int scaleW = std::int16_t(e.doc.IconWidth * e.doc.CellWidth);
    const int scaleH = std::int16_t(e.doc.IconHeight * e.doc.CellHeight);
    c.setScale(scaleW, scaleH);
    applyCanvasView(e);
    c.dropPicture();
    const int W = c.width(), H = c.height();
    if (W == 0 || H == 0) return;
    const QRgb back = toQRgb(c.backColor());
    const QRgb gridColour = toQRgb(c.backColor() == GridPink ? GridPink : GridOlive);
    const int cw = e.doc.CellWidth, ch = e.doc.CellHeight;
    const bool grid = gridShown(e);

    const std::vector<int> colOwner = cellOwners(W, image.width(), cw, &Surface::toPixelX, c);
    const std::vector<int> rowOwner = cellOwners(H, image.height(), ch, &Surface::toPixelY, c);

    // Vertical grid lines: their columns, and the rows they run over.
    const std::vector<int> gridColumns =
        grid ? gridLines(c, scaleW, cw, &Surface::toPixelX, W) : std::vector<int>();
    const std::pair<int, int> vertical =
        grid && cw > 0 ? lineSpan(c, scaleH, &Surface::toPixelY, H) : std::pair<int, int>{0, 0};

    // Runs of equal owner along a row, so a row is a few fills.
    struct Run {
        int start, length, cell;
    };
    std::vector<Run> runs;
    for (int x = 0; x < W;) {
        int end = x + 1;
        while (end < W && colOwner[std::size_t(end)] == colOwner[std::size_t(x)]) ++end;
        runs.push_back({x, end - x, colOwner[std::size_t(x)]});
        x = end;
    }

    int lastKey = INT_MIN;
    const QRgb* lastRow = nullptr;
    for (int y = 0; y < H; ++y) {
        const int cellRow = rowOwner[std::size_t(y)];
        const bool crossed = y >= vertical.first && y < vertical.second;
        const int key = cellRow * 2 + (crossed ? 1 : 0);
        QRgb* row = c.rgbRow(y);
        if (key == lastKey) {
            std::memcpy(row, lastRow, sizeof(QRgb) * std::size_t(W));
            continue;
        }
        const QRgb* source = cellRow >= 0 ? image.rgbRow(cellRow) : nullptr;
        for (const Run& r : runs)
            fillRun(row + r.start, r.length, source && r.cell >= 0 ? source[r.cell] : back);
        if (crossed)
            for (int x : gridColumns) row[x] = gridColour;
        lastKey = key;
        lastRow = row;
    }

    // Horizontal grid lines over everything, copied from one line.
    if (grid && ch > 0) {
        const auto [x1, x2] = lineSpan(c, scaleW, &Surface::toPixelX, W);
        const std::vector<QRgb> line(std::size_t(std::max(0, x2 - x1)), gridColour);
        for (int py : gridLines(c, scaleH, ch, &Surface::toPixelY, H))
            if (x1 < x2) std::memcpy(c.rgbRow(py) + x1, line.data(), sizeof(QRgb) * line.size());
    }
    c.markDamaged(QRect(0, 0, W, H));
}

void RESIZE_PIX(Editor& e) {
    const int w = e.doc.IconWidth, h = e.doc.IconHeight;
    e.view.picTemp = Surface(w, h, e.doc.picReal.backColor());
    e.view.picTemp.stretchCopy(e.doc.picReal, 0, 0, w, h);
    e.doc.picReal.resize(w, h);
    e.doc.picReal.setPicture(e.view.picTemp.toImage());
    e.doc.Resize_it = false;
}

void paintCellInside(Editor& e, int px, int py, Colour c) {
    if (px < 0 || py < 0 || px >= e.doc.IconWidth || py >= e.doc.IconHeight) return;
    // In canvas pixels between the cell's grid lines: one unit in from a line
    // is not one pixel in once a unit is less than a pixel (48 x 48).
    Surface& s = e.view.picContainer;
    const double cw = e.doc.CellWidth, ch = e.doc.CellHeight;
    const int line = gridShown(e) ? 1 : 0;
    s.fillPixels(s.toPixelX(px * cw) + line, s.toPixelY(py * ch) + line, s.toPixelX((px + 1) * cw) - 1,
                 s.toPixelY((py + 1) * ch) - 1, c);
}

bool isGridColumn(const Editor& e, int px) {
    if (!gridShown(e)) return false;
    const Surface& c = e.view.picContainer;
    const std::vector<int> lines = gridLines(c, int(c.scaleWidth()), e.doc.CellWidth, &Surface::toPixelX, c.width());
    return std::find(lines.begin(), lines.end(), px) != lines.end();
}

bool isGridRow(const Editor& e, int py) {
    if (!gridShown(e)) return false;
    const Surface& c = e.view.picContainer;
    const std::vector<int> lines = gridLines(c, int(c.scaleHeight()), e.doc.CellHeight, &Surface::toPixelY, c.height());
    return std::find(lines.begin(), lines.end(), py) != lines.end();
}

} // namespace pv
