#include "canvas.h"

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

void fitShape3(Editor& e) {
    e.doc.Shape3 = previewBacking(DocState::picRealPos,
                                  QSize(e.doc.picReal.width(), e.doc.picReal.height()));
}

namespace {

// Which cell paints each canvas pixel along one axis: the boxes of the cells
// reach one unit into their neighbours and the later box wins, so a pixel
// belongs to the last cell whose box covers it (-1: none, background).
std::vector<int> cellOwners(int pixels, int cells, int cell, int (Surface::*toPixel)(double) const,
                            const Surface& canvas) {
    std::vector<int> owner(std::size_t(pixels), -1);
    for (int k = 0; k < cells; ++k) {
        int a = (canvas.*toPixel)(double(k) * cell), b = (canvas.*toPixel)(double(k) * cell + cell);
        if (a > b) std::swap(a, b);
        a = std::max(a, 0);
        b = std::min(b, pixels - 1);
        for (int p = a; p <= b; ++p) owner[std::size_t(p)] = k;
    }
    return owner;
}

// Runs are mostly a cell wide (4 to 8 pixels from 40 x 40 up): two
// overlapping four-pixel stores fill one.
inline void fillRun(Colour* p, int n, Colour c) {
    if (n >= 4 && n <= 8) {
        const Colour four[4] = {c, c, c, c};
        std::memcpy(p, four, sizeof four);
        std::memcpy(p + n - 4, four, sizeof four);
    } else {
        std::fill_n(p, n, c);
    }
}

// The pixels a one-pixel line from a to b covers along its axis, its end
// point excluded, clipped to 0..pixels-1, as a half-open range.
std::pair<int, int> lineSpan(int a, int b, int pixels) {
    int lo = a < b ? a : b + 1, hi = a < b ? b : a + 1;
    return {std::max(lo, 0), std::min(hi, pixels)};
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
    c.dropPicture();
    const int W = c.width(), H = c.height();
    if (W == 0 || H == 0) return;
    const Colour back = c.backColor();
    const Colour grid = back == GridPink ? GridPink : GridOlive;
    const int cw = e.doc.CellWidth, ch = e.doc.CellHeight;

    const std::vector<int> colOwner = cellOwners(W, image.width(), cw, &Surface::toPixelX, c);
    const std::vector<int> rowOwner = cellOwners(H, image.height(), ch, &Surface::toPixelY, c);

    // Vertical grid lines: their columns, and the rows they run over.
    std::vector<int> gridColumns;
    std::pair<int, int> vertical{0, 0};
    if (cw > 0) {
        vertical = lineSpan(c.toPixelY(0), c.toPixelY(scaleH + 1), H);
        for (int x = 0; x <= scaleW; x += cw) {
            const int px = c.toPixelX(x);
            if (px >= 0 && px < W) gridColumns.push_back(px);
        }
    }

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
    const Colour* lastRow = nullptr;
    for (int y = 0; y < H; ++y) {
        const int cellRow = rowOwner[std::size_t(y)];
        const bool crossed = y >= vertical.first && y < vertical.second;
        const int key = cellRow * 2 + (crossed ? 1 : 0);
        Colour* row = c.row(y);
        if (key == lastKey) {
            std::memcpy(row, lastRow, sizeof(Colour) * std::size_t(W));
            continue;
        }
        const Colour* source = cellRow >= 0 ? image.row(cellRow) : nullptr;
        for (const Run& r : runs)
            fillRun(row + r.start, r.length, source && r.cell >= 0 ? source[r.cell] : back);
        if (crossed)
            for (int x : gridColumns) row[x] = grid;
        lastKey = key;
        lastRow = row;
    }

    // Horizontal grid lines over everything, copied from one line.
    if (ch > 0) {
        const auto [x1, x2] = lineSpan(c.toPixelX(0), c.toPixelX(scaleW + 1), W);
        const std::vector<Colour> line(std::size_t(std::max(0, x2 - x1)), grid);
        for (int y = 0; y <= scaleH && x1 < x2; y += ch) {
            const int py = c.toPixelY(y);
            if (py >= 0 && py < H) std::memcpy(c.row(py) + x1, line.data(), sizeof(Colour) * line.size());
        }
    }
    c.markDamaged(QRect(0, 0, W, H));
}

void RESIZE_PIX(Editor& e) {
    e.doc.lblD = sizeText(e);
    const int w = e.doc.IconWidth, h = e.doc.IconHeight;
    e.view.picTemp = Surface(w, h, e.doc.picReal.backColor());
    e.view.picTemp.stretchCopy(e.doc.picReal, 0, 0, w, h);
    e.doc.picReal.resize(w, h);
    e.doc.picReal.setPicture(e.view.picTemp.toImage());
    e.doc.Resize_it = false;
    fitShape3(e);
}

void paintCellInside(Editor& e, int px, int py, Colour c) {
    const int cw = e.doc.CellWidth, ch = e.doc.CellHeight;
    e.view.picContainer.fillBox(px * cw + 1, py * ch + 1, px * cw + cw - 1, py * ch + ch - 1, c);
}

} // namespace pv
