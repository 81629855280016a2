#pragma once
// The rules of the hotspot dialog: the scratch icon is read once, each
// chosen hotspot makes the cursor anew from it, and what the target held
// before can be put back when the user cancels.

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

namespace pv {

class HotspotWriter {
  public:
    // Reads the header, the entry and the image block that follows it; false
    // with a reason when the file is missing, short or not a one-image icon.
    bool load(const QString& tempIcon, QString* error = nullptr);
    bool isLoaded() const { return !m_icon.isEmpty(); }

    int iconWidth() const { return m_width; }
    int iconHeight() const { return m_height; }
    // The icon as read, transparent pixels with alpha 0 (for showing it).
    QImage picture() const { return m_picture; }

    // Chooses the hotspot, kept inside the icon, and makes the cursor from
    // the icon's header and entry with idType 2 and the hotspot in wPlanes (X)
    // and wBitCount (Y), then the image block: exactly 22 + dwBytesInRes
    // bytes. Writes nothing. False with a reason when it cannot be made.
    bool choose(int x, int y, QString* error = nullptr);
    // Replaces `target` with the cursor last chosen. False with a reason.
    bool writeChosen(const QString& target, QString* error = nullptr);
    bool writeCursor(const QString& target, int x, int y, QString* error = nullptr) {
        return choose(x, y, error) && writeChosen(target, error);
    }
    // The hotspot last chosen (after clamping), and the cursor's picture as
    // the file holds it (masked pixels clear): what the pointer shows.
    QPoint hotspot() const { return m_hotspot; }
    QImage pointerPicture() const { return m_pointer; }

    // Takes note, once, of what `target` holds before it is first written,
    // so that restoreTarget can put it back. False when that cannot be kept
    // (a file too large or unreadable): then nothing may be written before
    // the user confirms.
    bool keepTarget(const QString& target);
    // Puts back what keepTarget found: the old bytes, or no file at all.
    bool restoreTarget(QString* error = nullptr);

  private:
    QByteArray m_icon; // directory and block, nothing after it
    QImage m_picture;
    QImage m_pointer;
    int m_width = 0;
    int m_height = 0;
    QPoint m_hotspot;
    QByteArray m_cursor;
    QString m_kept;          // the target noted by keepTarget
    bool m_keptFile = false; // it was a file, holding m_before
    QByteArray m_before;
};

} // namespace pv
