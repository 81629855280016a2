#include "files/hotspot.h"

#include "formats/ico_codec.h"
#include "formats/ico_reader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace pv {
namespace {
// A one-image icon of at most 256 x 256 at 32 bits is far below this.
constexpr qint64 MaxScratchBytes = 1 << 20;
// Any colour works for the decode: the mask is what makes a pixel clear.
constexpr Colour ProbeColour = 0x00FF00FF;
} // namespace

bool HotspotWriter::load(const QString& tempIcon, QString* error) {
    auto fail = [&](const QString& reason) {
        m_icon.clear();
        if (error) *error = reason;
        return false;
    };
    const QString name = QFileInfo(tempIcon).fileName();
    QFile file(tempIcon);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(name, file.errorString()));
    if (file.size() > MaxScratchBytes) return fail(QStringLiteral("%1 is too large").arg(name));
    const QByteArray bytes = file.readAll();

    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) return fail(QStringLiteral("%1: %2").arg(name, dir.error));
    if (dir.type != 1 || dir.entries.size() != 1)
        return fail(QStringLiteral("%1 is not a one-image icon").arg(name));
    const IconDirEntry& entry = dir.entries.first();
    if (entry.imageOffset != quint32(IconDirectoryBytes) || entry.bytesInRes == 0 ||
        qint64(entry.bytesInRes) > bytes.size() - IconDirectoryBytes)
        return fail(
            QStringLiteral("%1 is damaged: its image block is not where its entry says").arg(name));

    const DecodedIcon decoded = decodeIcon(bytes, ProbeColour);
    if (!decoded.ok()) return fail(QStringLiteral("%1: %2").arg(name, decoded.error));
    QImage picture = decoded.image.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = qRgb(0xFF, 0x00, 0xFF);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (clear & 0x00FFFFFF)) line[x] = 0;
    }

    m_icon = bytes.left(IconDirectoryBytes + qsizetype(entry.bytesInRes));
    m_picture = picture;
    m_width = entry.width;
    m_height = entry.height;
    return true;
}

bool HotspotWriter::writeCursor(const QString& target, int x, int y, QString* error) {
    if (!isLoaded()) {
        if (error) *error = QStringLiteral("no icon has been read");
        return false;
    }
    // A release dragged past the icon's edge reports a position outside it;
    // a hotspot there would point nowhere.
    const QPoint spot(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
    const QByteArray cursor = encodeCursor(m_icon, spot.x(), spot.y());
    if (cursor.isEmpty()) {
        if (error) *error = QStringLiteral("the icon cannot be made into a cursor");
        return false;
    }
    QString reason;
    if (!writeWholeFile(target, cursor, &reason)) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(target, reason);
        return false;
    }
    m_hotspot = spot;
    return true;
}

} // namespace pv
