#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pv {

QtClipboard::QtClipboard(QObject* parent) : Clipboard(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &Clipboard::changed);
}

bool QtClipboard::hasPicture() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage QtClipboard::picture() const { return QGuiApplication::clipboard()->image(); }

void QtClipboard::setPicture(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

} // namespace pv
