/*
 * Tells SVG bytes from others and draws them into an image through Qt SVG. drawSvg() first walks
 * the XML for pictures kept in other files, then lets QSvgRenderer load the bytes, then paints;
 * each stage that refuses fills the error and leaves the image null.
 */
#include "formats/svg_drawing.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace pv {
namespace {

// Qt SVG loads an <image> by its file name; only inline pictures are let through.
bool namesAnotherFile(const QByteArray& bytes, QString& why) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // Both names are compared without their prefix, so svg:image and xlink:href are caught
        // like image and href.
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            xml.name() != QLatin1String("image"))
            continue;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            if (a.name() != QLatin1String("href")) continue;
            if (!a.value().trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
                return true;
        }
    }
    // A syntax error also ends the loop. It is handed back in `why` with false, and drawSvg()
    // refuses on it before the renderer loads anything.
    if (xml.hasError()) why = xml.errorString();
    return false;
}

} // namespace

bool looksLikeSvg(const QByteArray& bytes, const QString& name) {
    if (QFileInfo(name).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return true;
    QByteArray head = bytes.left(4096);
    // The byte order mark goes first: trimmed() strips only white space, and the mark would hide
    // the opening '<'.
    if (head.startsWith("\xEF\xBB\xBF")) head.remove(0, 3);
    head = head.trimmed();
    return head.startsWith('<') && head.contains("<svg");
}

DrawnSvg drawSvg(const QByteArray& bytes, QSize size, const QString& name) {
    DrawnSvg drawn;
    QString why;
    if (namesAnotherFile(bytes, why)) {
        drawn.error =
            QStringLiteral("%1 draws a picture from another file, which is not read").arg(name);
        return drawn;
    }
    QSvgRenderer renderer;
    if (!why.isEmpty() || !renderer.load(bytes) || !renderer.isValid() ||
        renderer.viewBoxF().isEmpty()) {
        drawn.error = QStringLiteral("%1 is not an SVG drawing that can be read%2")
                          .arg(name, why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
        return drawn;
    }
    if (size.isEmpty()) {
        drawn.error = QStringLiteral("%1 cannot be drawn at %2 x %3")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height());
        return drawn;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    }
    // Painting is done premultiplied; the result is handed out with straight alpha, after the
    // painter has ended with its block.
    drawn.image = image.convertToFormat(QImage::Format_ARGB32);
    return drawn;
}

} // namespace pv
