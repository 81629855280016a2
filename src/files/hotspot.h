#pragma once
// The rules of the hotspot dialog: the scratch icon is read once, and each
// chosen hotspot writes the cursor file anew from it.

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

    // Writes the cursor: the icon's header and entry with idType 2 and the
    // hotspot in wPlanes (X) and wBitCount (Y), then the image block. The
    // hotspot is kept inside the icon; the whole file is replaced, so it is
    // exactly 22 + dwBytesInRes bytes long. False with a reason on failure.
    bool writeCursor(const QString& target, int x, int y, QString* error = nullptr);
    // The hotspot last written (after clamping), and the cursor's picture as
    // the written file holds it (masked pixels clear): what the pointer shows.
    QPoint hotspot() const { return m_hotspot; }
    QImage pointerPicture() const { return m_pointer; }

  private:
    QByteArray m_icon; // directory and block, nothing after it
    QImage m_picture;
    QImage m_pointer;
    int m_width = 0;
    int m_height = 0;
    QPoint m_hotspot;
};

} // namespace pv
