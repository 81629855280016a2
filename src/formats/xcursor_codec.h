#pragma once
// The X11 cursor file, the format the desktop's cursor library (libXcursor)
// loads cursors and cursor themes from. Such files carry no extension.
//
// File layout (every number a 32-bit little-endian unsigned value):
//    0  "Xcur", header bytes 16, file version 0x10000, table entries N
//   16  N table entries of 12 bytes: chunk type, subtype, absolute position
//       of the chunk
//       the chunks, each starting with its own header: header bytes, type,
//       subtype, version (type and subtype repeat the table's)
// An image chunk (type 0xfffd0002, subtype its nominal size, version 1) has
// a 36-byte header that goes on with width, height, hotspot x and y and the
// delay to the next image in milliseconds, then width x height pixels, top
// row first, each an ARGB word with the colour premultiplied by alpha.
// Images of one nominal size played in file order are an animation; the
// library picks the nominal size nearest to the one asked for. Comment
// chunks (type 0xfffe0001) and chunk types yet to come are passed over.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace pv {

inline constexpr quint32 XcursorImageType = 0xFFFD0002u;
inline constexpr int XcursorFileHeaderBytes = 16;
inline constexpr int XcursorTableEntryBytes = 12;
inline constexpr int XcursorImageHeaderBytes = 36;

// Reading limits, in the spirit of the other readers: cursors are small.
inline constexpr qint64 MaxXcursorFileBytes = 64 * 1024 * 1024;
inline constexpr int MaxXcursorSide = 1024;
inline constexpr int MaxXcursorImages = 4096;
// All images together, decoded: 64 MiB of 32-bit pixels.
inline constexpr qint64 MaxXcursorPixels = 16 * 1024 * 1024;

// One image of a cursor file.
struct XcursorFrame {
    int nominalSize = 0;
    QImage image;   // written from any format; read as ARGB32_Premultiplied, exactly as stored
    QPoint hotspot;
    quint32 delayMs = 0;
};

// The whole file. Empty when there is nothing to write or an image cannot be
// stored: a null image, a side above MaxXcursorSide, a nominal size below 1,
// or a hotspot outside the image (the X server refuses such a cursor).
QByteArray encodeXcursor(const QList<XcursorFrame>& frames);

struct XcursorFile {
    QList<XcursorFrame> frames; // table order
    QString error;              // why the file was refused; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Checks the header, every table entry and every image chunk against the
// bytes at hand, and the pixel count against the limits, before any pixel is
// decoded; a refusal says why in one sentence.
XcursorFile decodeXcursor(const QByteArray& bytes);

// Whether the bytes start like a cursor file ("Xcur").
bool looksLikeXcursor(const QByteArray& head);

// Encodes and writes through writeWholeFile; false with a reason.
bool writeXcursorFile(const QString& path, const QList<XcursorFrame>& frames,
                      QString* error = nullptr);

} // namespace pv
