#include "canvas.h"

namespace pv {

std::int16_t cellSizeFor(int iconSize) {
    return iconSize > 0 ? toInt16(320.0 / iconSize) : std::int16_t(0);
}

void setIconSize(Editor& e, int width, int height) {
    e.IconWidth = std::int16_t(width);
    e.IconHeight = std::int16_t(height);
    e.CellWidth = cellSizeFor(width);
    e.CellHeight = cellSizeFor(height);
}

QString sizeText(const Editor& e) {
    return QStringLiteral(" %1 =%2 ; %3 = %4")
        .arg(e.msg(2))
        .arg(e.IconWidth)
        .arg(e.msg(3))
        .arg(e.IconHeight);
}

void fitShape3(Editor& e) {
    e.Shape3 = QRect(Editor::picRealPos.x() - 2, Editor::picRealPos.y() - 2,
                     e.picReal.width() + 4, e.picReal.height() + 4);
}

void MyPaint(Editor& e) {
    if (e.Resize_it) RESIZE_PIX(e);
    Surface& c = e.picContainer;
    c.clearPicture();
    const int scaleW = std::int16_t(e.IconWidth * e.CellWidth);
    const int scaleH = std::int16_t(e.IconHeight * e.CellHeight);
    c.setScale(scaleW, scaleH);
    const Colour corner = c.point(0, 0);
    const int cw = e.CellWidth, ch = e.CellHeight;
    for (int x = 0; x < e.picReal.width(); ++x)
        for (int y = 0; y < e.picReal.height(); ++y)
            c.fillBox(x * cw, y * ch, x * cw + cw, y * ch + ch, e.picReal.pixel(x, y));
    const Colour grid = corner == GridPink ? GridPink : GridOlive;
    if (ch > 0)
        for (int y = 0; y <= scaleH; y += ch) c.line(0, y, scaleW + 1, y, grid);
    if (cw > 0)
        for (int x = 0; x <= scaleW; x += cw) c.line(x, 0, x, scaleH + 1, grid);
}

void RESIZE_PIX(Editor& e) {
    e.lblD = sizeText(e);
    const int w = e.IconWidth, h = e.IconHeight;
    e.picTemp = Surface(w, h, e.picReal.backColor());
    e.picTemp.stretchCopy(e.picReal, 0, 0, w, h);
    e.picReal.resize(w, h);
    e.picReal.setPicture(e.picTemp.toImage());
    e.Resize_it = false;
    fitShape3(e);
}

void paintCellInside(Editor& e, int px, int py, Colour c) {
    const int cw = e.CellWidth, ch = e.CellHeight;
    e.picContainer.fillBox(px * cw + 1, py * ch + 1, px * cw + cw - 1, py * ch + ch - 1, c);
}

} // namespace pv
