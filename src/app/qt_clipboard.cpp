#include "app/qt_clipboard.h"

#include "formats/picture_loader.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

namespace pv {

namespace {
bool holdsPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}
} // namespace

// Asking the clipboard walks the image plug-ins each time, and the command
// rules ask on every pointer move: the answer is kept until the clipboard changes.
QtClipboard::QtClipboard(QObject* parent) : Clipboard(parent), m_hasPicture(holdsPicture()) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        m_hasPicture = holdsPicture();
        emit changed();
    });
}

bool QtClipboard::hasPicture() const { return m_hasPicture; }

namespace {

// What another program offers, PNG first: the other encodings lose alpha or
// colours more often. Empty when nothing is offered in a picture format.
QList<QByteArray> offeredEncodings(const QMimeData& data) {
    QList<QByteArray> offered;
    QStringList formats = data.formats();
    std::stable_partition(formats.begin(), formats.end(),
                          [](const QString& f) { return f == QLatin1String("image/png"); });
    for (const QString& format : formats)
        if (format.startsWith(QLatin1String("image/"))) offered.append(data.data(format));
    return offered;
}

} // namespace

// Pictures from other programs are decoded by our own readers, under Open's
// limits: Qt's own clipboard decoding takes any size a header declares.
QImage QtClipboard::picture() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data) return {};
    // Our own copies stay in this process as an image: no decoding to fear.
    if (data == m_ownCopy) return m_ownPicture;
    for (const QByteArray& bytes : offeredEncodings(*data)) {
        const LoadedPicture decoded = decodeOfferedPicture(bytes);
        if (decoded.ok()) return decoded.image;
    }
    return {};
}

// The header tells the size without decoding the pixels.
QSize QtClipboard::pictureSize() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (!data) return {};
    if (data == m_ownCopy) return m_ownPicture.size();
    for (const QByteArray& bytes : offeredEncodings(*data)) {
        const QSize size = offeredPictureSize(bytes);
        if (size.isValid()) return size;
    }
    return {};
}

void QtClipboard::setPicture(const QImage& picture) {
    auto* copy = new QMimeData;
    // The bitmap formats are made from the image data, which keeps no alpha:
    // the colours as they are, opaque. PNG carries the alpha.
    QImage opaque = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) line[x] |= 0xFF000000u;
    }
    copy->setImageData(opaque.convertToFormat(QImage::Format_RGB32));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    copy->setData(QStringLiteral("image/png"), png);
    m_ownPicture = picture;
    m_ownCopy = copy;
    QGuiApplication::clipboard()->setMimeData(copy); // the clipboard owns it now
}

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

} // namespace pv
