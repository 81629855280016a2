/*
 * Keeps the pointer's cell and colour as optionals in e.view and words them as text on request.
 * showPointerReadouts fills or empties both together; colourReadoutText and positionReadoutText
 * read only that stored state and compute no position themselves.
 */
#include "readouts.h"

#include <algorithm>
#include <cmath>

namespace pv {

namespace {

// Column or row shown to the user; far positions saturate instead of overflowing.
qint64 shownIndex(double v, int cell) {
    if (cell == 0 || !std::isfinite(v)) return 1;
    // Floor rather than truncation: with cell 10, positions 0 to 9 give 1, but -1 gives 0 and so
    // counts as outside the image.
    const double f = std::floor(v / cell) + 1;
    return qint64(std::clamp(f, -1e15, 1e15));
}

QString positionWording(const Editor& e, qint64 column, qint64 row) {
    return e.lang.msg(28) + e.lang.positionWords + QString::number(column) + QLatin1Char(',') +
           QString::number(row);
}

} // namespace

QString colourReadout(const Editor& e, Colour c) {
    // Concatenated, not arg()-ed: a message text may itself contain "%1".
    return QStringLiteral("R=%1\r\nG=%2\r\nB=%3\r\n").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c)) +
           e.lang.msg(38) + QString::number(c);
}

QString positionReadout(const Editor& e, double x, double y) {
    return positionWording(e, shownIndex(x, e.doc.CellWidth), shownIndex(y, e.doc.CellHeight));
}

void showPointerReadouts(Editor& e, double x, double y) {
    const qint64 column = shownIndex(x, e.doc.CellWidth), row = shownIndex(y, e.doc.CellHeight);
    // The indices are 1-based, so IconWidth itself is still the last column. Passing this test
    // also means both values fit the int casts below.
    if (column < 1 || row < 1 || column > e.doc.IconWidth || row > e.doc.IconHeight) {
        e.view.readoutCell.reset();
        e.view.readoutColour.reset();
        return;
    }
    e.view.readoutCell = QPoint(int(column), int(row));
    e.view.readoutColour = e.view.picContainer.point(x, y);
}

QString colourReadoutText(const Editor& e) {
    return e.view.readoutColour ? colourReadout(e, *e.view.readoutColour) : QString();
}

QString positionReadoutText(const Editor& e) {
    const std::optional<QPoint>& cell = e.view.readoutCell;
    return cell ? positionWording(e, cell->x(), cell->y()) : QString();
}

} // namespace pv
