#include "canvas.h"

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
    return QStringLiteral(" %1 =%2 ; %3 = %4")
        .arg(e.lang.msg(2))
        .arg(e.doc.IconWidth)
        .arg(e.lang.msg(3))
        .arg(e.doc.IconHeight);
}

void fitShape3(Editor& e) {
    e.doc.Shape3 = QRect(DocState::picRealPos.x() - 2, DocState::picRealPos.y() - 2,
                     e.doc.picReal.width() + 4, e.doc.picReal.height() + 4);
}

void MyPaint(Editor& e) {
    if (e.doc.Resize_it) RESIZE_PIX(e);
    Surface& c = e.view.picContainer;
    c.clearPicture();
    const int scaleW = std::int16_t(e.doc.IconWidth * e.doc.CellWidth);
    const int scaleH = std::int16_t(e.doc.IconHeight * e.doc.CellHeight);
    c.setScale(scaleW, scaleH);
    const Colour corner = c.point(0, 0);
    const int cw = e.doc.CellWidth, ch = e.doc.CellHeight;
    for (int x = 0; x < e.doc.picReal.width(); ++x)
        for (int y = 0; y < e.doc.picReal.height(); ++y)
            c.fillBox(x * cw, y * ch, x * cw + cw, y * ch + ch, e.doc.picReal.pixel(x, y));
    const Colour grid = corner == GridPink ? GridPink : GridOlive;
    if (ch > 0)
        for (int y = 0; y <= scaleH; y += ch) c.line(0, y, scaleW + 1, y, grid);
    if (cw > 0)
        for (int x = 0; x <= scaleW; x += cw) c.line(x, 0, x, scaleH + 1, grid);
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
