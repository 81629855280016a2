#include "files/hotspot.h"

#include "document/surface.h"

#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "formats/outside_file.h"
#include "formats/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace pv {
namespace {
// A one-image icon of at most 256 x 256 at 32 bits is far below this.
constexpr qint64 MaxScratchBytes = 1 << 20;
// A cursor file the user replaces is far below this; a larger file is not
// held in memory, and is then written only once the user confirms.
constexpr qint64 MaxKeptTargetBytes = 16 << 20;
// The decoder shows a masked pixel in the colour it is given. Over two
// colours, a pixel that shows each of them is clear; any colour of the
// picture's own, magenta too, shows the same over both.
constexpr Colour ProbeA = RGB(255, 0, 255), ProbeB = RGB(0, 255, 0);

// The icon with its masked pixels clear, as a pointer shows it.
DecodedIcon decodeWithClearMask(const QByteArray& bytes) {
    DecodedIcon overA = decodeIcon(bytes, ProbeA);
    if (!overA.ok()) return overA;
    const DecodedIcon overB = decodeIcon(bytes, ProbeB);
    QImage picture = overA.image.convertToFormat(QImage::Format_ARGB32);
    const QImage other = overB.image.convertToFormat(QImage::Format_ARGB32);
    const QRgb a = toQRgb(ProbeA), b = toQRgb(ProbeB);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* otherLine = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == a && otherLine[x] == b) line[x] = 0;
    }
    overA.image = picture;
    return overA;
}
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

    const DecodedIcon decoded = decodeWithClearMask(bytes);
    if (!decoded.ok()) return fail(QStringLiteral("%1: %2").arg(name, decoded.error));
    m_icon = bytes.left(IconDirectoryBytes + qsizetype(entry.bytesInRes));
    m_picture = decoded.image;
    m_pointer = m_picture;
    m_width = entry.width;
    m_height = entry.height;
    return true;
}

bool HotspotWriter::choose(int x, int y, QString* error) {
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
    // The pointer is what the file will hold, read by the same reader that
    // opens cursors.
    const DecodedIcon made = decodeWithClearMask(cursor);
    m_cursor = cursor;
    m_pointer = made.ok() ? made.image : m_picture;
    m_hotspot = made.ok() ? made.hotspot : spot;
    return true;
}

bool HotspotWriter::writeChosen(const QString& target, QString* error) {
    if (m_cursor.isEmpty()) {
        if (error) *error = QStringLiteral("no hotspot has been chosen");
        return false;
    }
    QString reason;
    if (!writeWholeFile(target, m_cursor, &reason)) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(target, reason);
        return false;
    }
    return true;
}

bool HotspotWriter::keepTarget(const QString& target) {
    if (!m_kept.isEmpty()) return m_kept == target;
    const OutsideFile old =
        readOutsideFile(target, MaxKeptTargetBytes, QStringLiteral("a cursor file"));
    if (!old.ok() && old.fault != FileFault::Missing) return false;
    // A link to nothing: a write would make the file it names, which
    // removing the link would not undo.
    if (!old.ok() && QFileInfo(target).isSymLink()) return false;
    m_kept = target;
    m_keptFile = old.ok();
    m_before = old.bytes;
    return true;
}

bool HotspotWriter::restoreTarget(QString* error) {
    if (m_kept.isEmpty()) return true;
    if (m_keptFile) {
        QString reason;
        if (writeWholeFile(m_kept, m_before, &reason)) return true;
        if (error) *error = QStringLiteral("cannot write %1 back: %2").arg(m_kept, reason);
        return false;
    }
    QFile file(m_kept);
    if (!file.exists() || file.remove()) return true;
    if (error) *error = QStringLiteral("cannot remove %1: %2").arg(m_kept, file.errorString());
    return false;
}

} // namespace pv
