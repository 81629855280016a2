#pragma once
// PNG pictures and PNG-compressed icon entries, decoded through libpng with
// limits set before it reads anything: the picture size is checked from the
// header before any pixel memory is taken, ancillary chunks (text, colour
// profiles, ...) are skipped unread since they do not change the pixels, and
// libpng's own messages never reach the terminal.

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

namespace pv {

bool looksLikePng(const QByteArray& bytes);

// Width and height from the IHDR chunk; invalid when the bytes do not start
// with a PNG signature and an IHDR.
QSize pngHeaderSize(const QByteArray& bytes);

struct DecodedPng {
    QImage image;  // RGB32 when the file has neither alpha nor tRNS, else ARGB32 (not premultiplied)
    QString error; // what is wrong, without naming the file ("the data ends early")
    bool tooLarge = false;
    QSize size; // from the header, whenever it could be read
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Refuses, before decoding, a picture wider or higher than `maxSide` or of
// more than `maxPixels` pixels (tooLarge set, error empty for the caller to
// word).
DecodedPng decodePng(QIODevice& device, int maxSide, qint64 maxPixels);
DecodedPng decodePng(const QByteArray& bytes, int maxSide, qint64 maxPixels);

} // namespace pv
