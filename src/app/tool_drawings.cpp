/*
 * Paints the toolbar pictures as vector drawings on a grid of 24 by 24 units, with y growing
 * downwards. drawToolIcon() looks a name up in the table of drawings(), and render() hands the
 * drawing a new transparent picture whose painter is scaled from the grid to the wanted side. A
 * drawing may therefore leave the painter moved, turned or with another pen when it returns. Later
 * strokes cover earlier ones, so the order of calls inside a drawing is part of the picture.
 */
#include "app/tool_drawings.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace pv {

namespace {

// One palette and one stroke for every picture, so the toolbar reads as a set.
const QColor Ink(45, 52, 64);
const QColor Paper(252, 252, 246);
const QColor Blue(52, 120, 210);
const QColor LightBlue(170, 205, 240);
const QColor Red(214, 58, 46);
const QColor DarkRed(150, 30, 24);
const QColor Yellow(245, 196, 56);
const QColor Wood(232, 176, 110);
const QColor Pink(236, 120, 140);
const QColor Steel(176, 184, 196);
const QColor Green(70, 160, 80);
// In grid units, not pixels, so the stroke grows with the picture: 1.5 becomes 3 pixels on an icon
// of 48.
constexpr double Stroke = 1.5;

QPen inkPen(double width = Stroke, const QColor& c = Ink) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The ink pen and the fill stay set on the painter afterwards. Several drawings rely on that for
// their next line or rectangle, such as the fold in page() and the stripe on the pencil.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill) {
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// At angle 0 the head points right, and angles turn it clockwise, so 90 points down and -90 up.
// `tip` is where the point lands. The scale also thins the outline, and save and restore keep the
// caller's own transform.
void arrowHead(QPainter& p, QPointF tip, double angleDeg, const QColor& c, double scale = 1) {
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    p.scale(scale, scale);
    p.setPen(inkPen(1.0));
    p.setBrush(c);
    p.drawPath(polygon({{0, 0}, {-6, -4.5}, {-6, 4.5}}));
    p.restore();
}

// A sheet of paper with a folded corner, used by New and Copy.
void page(QPainter& p, const QRectF& r) {
    // The fold cuts the top right corner by this many units along both edges.
    const double f = 4;
    shape(p,
          polygon({r.topLeft(),
                   {r.right() - f, r.top()},
                   {r.right(), r.top() + f},
                   r.bottomRight(),
                   r.bottomLeft()}),
          Paper);
    p.drawPolyline(QPolygonF(
        {{r.right() - f, r.top()}, {r.right() - f, r.top() + f}, {r.right(), r.top() + f}}));
}

void drawPencil(QPainter& p) {
    // After this turn the x axis runs up to the right, so negative x is the writing end. The tip
    // at x = -13 lands near (2.8, 21.2) on the grid.
    p.translate(12, 12);
    p.rotate(-45);
    shape(p, polygon({{-7, -3}, {8, -3}, {8, 3}, {-7, 3}}), Yellow);
    p.drawLine(QPointF(-7, 0), QPointF(8, 0));
    shape(p, polygon({{8, -3}, {12, -3}, {12, 3}, {8, 3}}), Pink);
    shape(p, polygon({{-7, -3}, {-13, 0}, {-7, 3}}), Wood);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(polygon({{-11, -1}, {-13.2, 0}, {-11, 1}}));
}

void drawEraser(QPainter& p) {
    // The line under the eraser is drawn before the painter is turned, so it stays level.
    p.setPen(inkPen(1.2, Steel));
    p.drawLine(QPointF(3, 21), QPointF(12, 21));
    p.translate(12, 11);
    p.rotate(-35);
    QPainterPath back, front;
    back.addRoundedRect(QRectF(-1, -4.5, 10, 9), 1.5, 1.5);
    front.addRoundedRect(QRectF(-9, -4.5, 8, 9), 1.5, 1.5);
    shape(p, back, Blue);
    shape(p, front, Pink);
}

void drawLine(QPainter& p) {
    p.setPen(inkPen(2.5, Blue));
    // The line goes first because the two handles, centred on its ends, have to cover them.
    p.drawLine(QPointF(5, 19), QPointF(19, 5));
    p.setPen(inkPen(1.0));
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 16.5, 5, 5));
    p.drawRect(QRectF(16.5, 2.5, 5, 5));
}

void drawFlood(QPainter& p) {
    // The bucket tips to the right; paint runs from its lower lip.
    p.save();
    p.translate(10, 12);
    p.rotate(35);
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so this is the
    // upper half. Its ends meet the bucket's upper corners at (-6, -5) and (6, -5).
    p.drawArc(QRectF(-6, -11, 12, 12), 0, 180 * 16);
    shape(p, polygon({{-6, -5}, {6, -5}, {5, 7}, {-5, 7}}), Steel);
    p.setBrush(Blue);
    p.drawEllipse(QRectF(-6, -6.5, 12, 3));
    p.restore();
    // From here on the coordinates are upright again: restore() has undone the bucket's tilt, so
    // the paint falls straight down.
    QPainterPath spill;
    spill.moveTo(16, 9);
    spill.cubicTo(21, 9, 22, 13, 22, 17.5);
    spill.lineTo(19, 17.5);
    spill.cubicTo(19, 15, 18.5, 13.5, 17, 13);
    spill.closeSubpath();
    p.setPen(inkPen(1.0));
    p.setBrush(Blue);
    p.drawPath(spill);
    p.drawEllipse(QPointF(20.5, 20.5), 1.6, 1.9);
}

// A filled form gets the ink outline, an empty one a thicker blue line instead, so that it still
// shows at a small size.
void drawBox(QPainter& p, bool filled, bool oval) {
    const QRectF r(3.5, 5.5, 17, 13);
    p.setPen(filled ? inkPen() : inkPen(2.5, Blue));
    p.setBrush(filled ? QBrush(Blue) : Qt::NoBrush);
    if (oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

void drawText(QPainter& p) {
    p.setPen(inkPen(2.6));
    // A polyline stays open at the bottom; polygon() would join the feet of the letter.
    p.drawPolyline(QPolygonF({{5, 20}, {12, 3.5}, {19, 20}}));
    p.drawLine(QPointF(8, 14), QPointF(16, 14));
    p.setPen(inkPen(1.5, Blue));
    p.drawLine(QPointF(2.5, 21.5), QPointF(21.5, 21.5));
}

void drawRegion(QPainter& p) {
    p.setBrush(QColor(Blue.red(), Blue.green(), Blue.blue(), 50));
    QPen dashed = inkPen(1.5);
    // Round caps would lengthen a dash by half the pen's width at both ends and eat 1.5 of the
    // gap.
    dashed.setCapStyle(Qt::FlatCap);
    // Dash lengths count in pen widths: with a pen of 1.5 this is 3 units drawn and 2.25 left out.
    dashed.setDashPattern({2, 1.5});
    p.setPen(dashed);
    p.drawRect(QRectF(3.5, 4.5, 17, 15));
}

void drawChanger(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(Red);
    p.drawRect(QRectF(2.5, 2.5, 8, 8));
    p.setBrush(Blue);
    p.drawRect(QRectF(13.5, 13.5, 8, 8));
    QPainterPath there, back;
    there.moveTo(12.5, 6.5);
    there.quadTo(17.5, 6.5, 17.5, 10);
    back.moveTo(11.5, 17.5);
    back.quadTo(6.5, 17.5, 6.5, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.6));
    p.drawPath(there);
    p.drawPath(back);
    // The curve stops at y = 10, short of the tip at 12.5. The head reaches back 6 × 0.7 = 4.2 to
    // y = 8.3, so it hides the curve's end.
    arrowHead(p, {17.5, 12.5}, 90, Ink, 0.7);
    arrowHead(p, {6.5, 11.5}, -90, Ink, 0.7);
}

void drawPicker(QPainter& p) {
    p.setPen(inkPen(1.0));
    p.setBrush(Red);
    // The drop is placed before the painter turns, just below where the pipette's tip at x = -11.5
    // comes out, near (3.9, 20.1).
    p.drawEllipse(QPointF(4, 21), 1.8, 1.8);
    p.translate(12, 12);
    p.rotate(-45);
    QPainterPath bulb;
    bulb.addRoundedRect(QRectF(4, -3.5, 8, 7), 3, 3);
    shape(p, bulb, Ink);
    shape(p, polygon({{2, -4.5}, {4.5, -4.5}, {4.5, 4.5}, {2, 4.5}}), Steel);
    shape(p, polygon({{-8, -2}, {2, -2}, {2, 2}, {-8, 2}, {-11.5, 0}}), LightBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(Red);
    p.drawPath(polygon({{-7.5, -1.2}, {-2, -1.2}, {-2, 1.2}, {-7.5, 1.2}, {-10, 0}}));
}

void drawInverse(QPainter& p) {
    const QRectF r(3.5, 3.5, 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    p.setBrush(Qt::black);
    // Starting at twelve o'clock and sweeping 180 degrees anticlockwise blackens the left half.
    // The outline follows last so that neither half covers it.
    p.drawPie(r, 90 * 16, 180 * 16);
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

void drawGray(QPainter& p) {
    // The gradient runs from corner to corner in grid units. Beyond its two ends Qt continues the
    // end colours, which fills the rim of the square.
    QLinearGradient g(4, 4, 20, 20);
    g.setColorAt(0, Qt::black);
    g.setColorAt(1, Qt::white);
    p.setPen(inkPen());
    p.setBrush(g);
    p.drawRect(QRectF(3.5, 3.5, 17, 17));
}

void drawSharp(QPainter& p) {
    const QPointF top(12, 2.5), right(21, 11), bottom(12, 21.5), left(3, 11);
    const QPointF mid(12, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 240));
    // Four facets meet in `mid`, each in its own shade of blue to look like a cut stone. They have
    // no pen, and the shared outline comes last.
    p.drawPath(polygon({top, mid, left}));
    p.setBrush(Blue);
    p.drawPath(polygon({top, right, mid}));
    p.setBrush(QColor(30, 80, 150));
    p.drawPath(polygon({left, mid, bottom}));
    p.setBrush(QColor(40, 100, 180));
    p.drawPath(polygon({mid, right, bottom}));
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygon({top, right, bottom, left}));
}

void drawBlur(QPainter& p) {
    auto blob = [&p](QPointF c, double r, int alpha) {
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(Blue.red(), Blue.green(), Blue.blue(), alpha));
        g.setColorAt(0.45, QColor(Blue.red(), Blue.green(), Blue.blue(), alpha * 3 / 4));
        // The colour stays blue while its alpha falls to 0 at the radius, so a blob has no visible
        // edge. With alpha 200 it is 150 at 0.45 of the radius.
        g.setColorAt(1, QColor(Blue.red(), Blue.green(), Blue.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    };
    blob({12, 12}, 9, 255);
    blob({5.5, 5.5}, 4.5, 200);
    blob({19, 19}, 4.5, 200);
    blob({19, 5}, 3.5, 170);
    blob({5, 19}, 3.5, 170);
}

void drawMove(QPainter& p, double angle) {
    p.translate(12, 12);
    p.rotate(angle);
    // The arrow is laid out pointing up around the origin. Turning it clockwise by 90, 180 or 270
    // degrees gives right, down and left.
    shape(p, polygon({{0, -9}, {8, -1}, {3, -1}, {3, 9}, {-3, 9}, {-3, -1}, {-8, -1}}), Green);
}

void drawNew(QPainter& p) {
    page(p, QRectF(5.5, 2.5, 13, 19));
    // A small spark: "fresh".
    p.setPen(inkPen(1.0));
    p.setBrush(Yellow);
    p.drawPath(polygon(
        {{6, 13}, {7.4, 16.6}, {11, 18}, {7.4, 19.4}, {6, 23}, {4.6, 19.4}, {1, 18}, {4.6, 16.6}}));
}

void drawOpen(QPainter& p) {
    shape(p, polygon({{2.5, 5.5}, {9, 5.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}),
          QColor(214, 160, 48));
    // The front flap goes over the back of the folder and shares its bottom edge, so the folder
    // looks open.
    shape(p, polygon({{6, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}}), Yellow);
}

void drawSave(QPainter& p) {
    shape(p, polygon({{3.5, 3.5}, {18, 3.5}, {20.5, 6}, {20.5, 20.5}, {3.5, 20.5}}), Blue);
    p.setBrush(Steel);
    // The outline is the ink pen that shape() left behind.
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.setBrush(Ink);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13, 4.5, 2, 4));
    p.setPen(inkPen());
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 12.5, 11, 8));
    p.setPen(inkPen(1.0, Steel));
    p.drawLine(QPointF(8.5, 15.5), QPointF(15.5, 15.5));
    p.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
}

void drawCut(QPainter& p) {
    p.setPen(inkPen(2.4, Steel));
    p.drawLine(QPointF(9, 14), QPointF(17, 2.5));
    p.drawLine(QPointF(15, 14), QPointF(7, 2.5));
    // The same two lines again, thinner: 0.9 of ink on 2.4 of steel leaves 0.75 of steel visible
    // on either side.
    p.setPen(inkPen(0.9));
    p.drawLine(QPointF(9, 14), QPointF(17, 2.5));
    p.drawLine(QPointF(15, 14), QPointF(7, 2.5));
    p.setPen(inkPen(2.2, Red));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 17.5), 3.5, 3.5);
    p.drawEllipse(QPointF(16.5, 17.5), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(12, 11.2), 1.2, 1.2);
}

void drawCopy(QPainter& p) {
    page(p, QRectF(2.5, 2.5, 12, 15));
    // Drawn second, this sheet hides part of the first and lies in front.
    page(p, QRectF(9.5, 7.5, 12, 15));
    p.setPen(inkPen(1.0, Steel));
    for (double y : {13.0, 16.0, 19.0})
        p.drawLine(QPointF(11.5, y), QPointF(17.5, y));
}

void drawPaste(QPainter& p) {
    QPainterPath board;
    board.addRoundedRect(QRectF(3.5, 4.5, 17, 18), 2, 2);
    shape(p, board, QColor(190, 130, 70));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 8.5, 11, 12));
    QPainterPath clip;
    clip.addRoundedRect(QRectF(8.5, 2.5, 7, 4.5), 1.5, 1.5);
    shape(p, clip, Steel);
    p.setPen(inkPen(1.0, Steel));
    for (double y : {12.0, 15.0, 18.0})
        p.drawLine(QPointF(8.5, y), QPointF(15.5, y));
}

void drawDelete(QPainter& p) {
    // Both strokes are drawn in the wide dark red before either is drawn in red. This leaves a
    // border of 1 unit along the cross and none across its middle.
    for (const auto& [width, colour] : {std::pair{5.0, DarkRed}, std::pair{3.0, Red}}) {
        p.setPen(inkPen(width, colour));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    }
}

void drawUndo(QPainter& p, bool mirrored) {
    if (mirrored) {
        // Together these map x to 24 - x, so the arrow's tip moves from 2.5 to 21.5 and Redo is
        // the exact mirror of Undo.
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    QPainterPath curve;
    curve.moveTo(19, 20);
    curve.cubicTo(21, 12, 17, 8, 9, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(4.2));
    p.drawPath(curve);
    p.setPen(inkPen(2.4, Blue));
    p.drawPath(curve);
    p.setPen(inkPen(1.0));
    p.setBrush(Blue);
    // The head comes last, to cover the curve's end at (9, 8).
    p.drawPath(polygon({{2.5, 8}, {10, 2.5}, {10, 13.5}}));
}

void drawHelp(QPainter& p) {
    p.setPen(inkPen());
    p.setBrush(Blue);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QPainterPath q;
    // Without this move arcTo() would draw a line from the path's origin to the start of the arc.
    q.arcMoveTo(QRectF(8.5, 6, 7, 7), 165);
    // A negative sweep runs clockwise: from 165 degrees at the left, over the top, to -75 near the
    // bottom, where the stem takes over.
    q.arcTo(QRectF(8.5, 6, 7, 7), 165, -240);
    q.quadTo(12, 12.5, 12, 14.5);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 17.8), 1.5, 1.5);
}

using Drawing = void (*)(QPainter&);

// Built at the first call and kept. The names must match those of toolIconNames(): a name listed
// there but absent here would give a null picture.
const QHash<QString, Drawing>& drawings() {
    static const QHash<QString, Drawing> table{
        {"Pencil", drawPencil},
        {"Eraser", drawEraser},
        {"Line", drawLine},
        {"Flood", drawFlood},
        {"FilledRect", [](QPainter& p) { drawBox(p, true, false); }},
        {"Rect", [](QPainter& p) { drawBox(p, false, false); }},
        {"FilledEllipse", [](QPainter& p) { drawBox(p, true, true); }},
        {"Ellipse", [](QPainter& p) { drawBox(p, false, true); }},
        {"Text", drawText},
        {"Region", drawRegion},
        {"Changer", drawChanger},
        {"Picker", drawPicker},
        {"Inverse", drawInverse},
        {"Gray", drawGray},
        {"Sharp", drawSharp},
        {"Blur", drawBlur},
        {"MoveU", [](QPainter& p) { drawMove(p, 0); }},
        {"MoveR", [](QPainter& p) { drawMove(p, 90); }},
        {"MoveD", [](QPainter& p) { drawMove(p, 180); }},
        {"MoveL", [](QPainter& p) { drawMove(p, 270); }},
        {"New", drawNew},
        {"Open", drawOpen},
        {"Save", drawSave},
        {"Cut", drawCut},
        {"Copy", drawCopy},
        {"Paste", drawPaste},
        {"Delete", drawDelete},
        {"Undo", [](QPainter& p) { drawUndo(p, false); }},
        {"Redo", [](QPainter& p) { drawUndo(p, true); }},
        {"Help", drawHelp},
    };
    return table;
}

QImage render(Drawing draw, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawings think in 24 units, so a side of 36 scales them by 1.5.
    p.scale(size / 24.0, size / 24.0);
    draw(p);
    return img;
}

} // namespace

const QStringList& toolIconNames() {
    // The order matters: the icon engine uses a name's place in this list both for the pixels
    // drawn ahead and for the name to draw at other sizes.
    static const QStringList names{
        "Pencil", "Eraser", "Line",    "Flood",  "FilledRect", "Rect", "FilledEllipse", "Ellipse",
        "Text",   "Region", "Changer", "Picker", "Inverse",    "Gray", "Sharp",         "Blur",
        "MoveU",  "MoveD",  "MoveR",   "MoveL",  "New",        "Open", "Save",          "Cut",
        "Copy",   "Paste",  "Delete",  "Undo",   "Redo",       "Help"};
    return names;
}

QImage drawToolIcon(const QString& name, int side) {
    const auto draw = drawings().constFind(name);
    return draw == drawings().cend() ? QImage() : render(*draw, side);
}

} // namespace pv
