#include "tools/text_tool.h"

#include "document/canvas.h"
#include "document/history.h"

#include <QFontMetricsF>
#include <QPainter>

namespace pv {

void textPress(Editor& e, int button, QPoint p) {
    e.file.Modified = true;
    const Colour colour = e.tool.buttonColour(button);
    e.doc.picReal.foreColor = colour;
    e.tool.TextX = p.x();
    e.tool.TextY = p.y();
    e.dialogs.processEvents();
    if (const auto text = e.dialogs.placeText(colour)) drawPlacedText(e, *text);
    // Also after Cancel: the step then equals the one below it.
    e.doc.picReal.keepDrawing();
    RecordStep(e);
    MyPaint(e);
    e.refresh();
}

void drawPlacedText(Editor& e, const Dialogs::PlacedText& text) {
    e.doc.picReal.foreColor = text.colour;
    drawTextPixels(e.doc.picReal, int(e.tool.TextX) - 1, int(e.tool.TextY) - 2, text);
}

void drawTextPixels(Surface& image, int x, int y, const Dialogs::PlacedText& text) {
    if (text.text.isEmpty() || image.width() <= 0 || image.height() <= 0) return;
    QFont font = text.font;
    font.setStyleStrategy(QFont::NoAntialias);
    // The glyphs go into a coverage mask the size of the image, which is the
    // clipping; a pixel is the text's when it is at least half covered, so
    // no in-between colour can come in even if a font insists on smoothing.
    QImage mask(image.width(), image.height(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QFontMetricsF metrics(font, &mask);
        painter.drawText(QPointF(x, y + metrics.ascent()), text.text);
    }
    for (int py = 0; py < mask.height(); ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(py));
        for (int px = 0; px < mask.width(); ++px)
            if (qAlpha(line[px]) >= 128) image.setPixel(px, py, text.colour);
    }
}

} // namespace pv
