/*
 * Makes a square PNG thumbnail from the bytes of an X11 cursor, an animated cursor or an icon or
 * cursor file. runThumbnail checks the arguments, reads the input and saves the result;
 * thumbnailOf tells the format by the bytes and gets one image from the matching decoder. For
 * icons and X11 cursors bestSide first picks the size to take, and fitted then scales and centres
 * whatever image came out.
 */
#include "cli/thumbnail_command.h"

#include "formats/ani_reader.h"
#include "formats/ico_reader.h"
#include "formats/xcursor_codec.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>

namespace pv {
namespace {

// Of the sides on offer, the smallest that is at least `size`, else the largest.
int bestSide(const QList<int>& sides, int size) {
    // Zero stands for nothing chosen yet and never fits, as sizes start at 1. For 16, 32, 48 and a
    // size of 24, 16 is taken first, 32 replaces it because it fits, and 48 loses to the smaller
    // 32. For a size of 64 none fits, so the largest, 48, stays. An empty list gives 0.
    int best = 0;
    for (int side : sides) {
        const bool fits = side >= size, bestFits = best >= size;
        if (fits ? !bestFits || side < best : !bestFits && side > best) best = side;
    }
    return best;
}

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// The icon or cursor file cut down to the entries of the best side, so that
// the reader's own choice (the most bits per pixel) picks among them.
AniFrameImage bestIconImage(const QByteArray& bytes, int size) {
    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) return {.error = dir.error};
    QList<int> sides;
    for (const IconDirEntry& e : dir.entries) sides << std::max(e.width, e.height);
    const int side = bestSide(sides, size);
    QList<IconDirEntry> chosen;
    for (const IconDirEntry& e : dir.entries)
        if (std::max(e.width, e.height) == side) chosen << e;
    // A complete file is rebuilt in memory, with header, directory and image blocks, because
    // decodeAniFrame takes file bytes and not single entries.
    QByteArray file;
    put16(file, 0);
    put16(file, quint16(dir.type));
    put16(file, quint16(chosen.size()));
    // Image data begins after the 6-byte header and 16 bytes for each entry. With two entries that
    // is 38, so if the first block has 100 bytes the second is at 138.
    quint32 offset = 6 + 16 * quint32(chosen.size());
    QByteArray blocks;
    for (const IconDirEntry& e : chosen) {
        // The directory reader has checked every block against the bytes.
        const QByteArray block = bytes.mid(e.imageOffset, e.bytesInRes);
        // A side of 256 does not fit in the directory's single byte and is stored as 0, which the
        // mask produces.
        file.append(char(e.width & 0xFF)).append(char(e.height & 0xFF));
        file.append(char(e.colorCount)).append(char(e.reserved));
        put16(file, quint16(e.planes));
        put16(file, quint16(e.bitCount));
        put32(file, quint32(block.size()));
        put32(file, offset + quint32(blocks.size()));
        blocks += block;
    }
    return decodeAniFrame(file + blocks);
}

QImage xcursorImage(const QByteArray& bytes, int size, QString* error) {
    const XcursorFile file = decodeXcursor(bytes);
    if (!file.ok() || file.frames.isEmpty()) {
        *error = file.ok() ? QStringLiteral("the X11 cursor holds no image") : file.error;
        return {};
    }
    QList<int> sides;
    for (const XcursorFrame& f : file.frames) sides << f.nominalSize;
    // The side comes from the frames' own nominal sizes, so the loop below finds a frame that has
    // it; the first match wins.
    const int side = bestSide(sides, size);
    for (const XcursorFrame& f : file.frames)
        if (f.nominalSize == side) return f.image;
    return {};
}

// Needs an image that is not null, since the longer side is a divisor; thumbnailOf checks this
// first.
QImage fitted(const QImage& source, int size) {
    // Premultiplied colour keeps smooth scaling from mixing in the colour of transparent pixels.
    // It also gives both images the same 32-bit pixels, so rows can be copied as they are.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int longer = std::max(image.width(), image.height());
    QImage scaled;
    if (longer <= size) {
        // Integer division rounds down to whole steps: a 32-pixel image in a 100-pixel square
        // grows three times to 96, which leaves a margin of 2 on each side.
        const int factor = size / longer;
        scaled = image.scaled(image.size() * factor, Qt::KeepAspectRatio, Qt::FastTransformation);
    } else {
        // The longer side becomes `size` and the other follows: 64x32 in a square of 16 becomes
        // 16x8, placed 4 rows down.
        scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const int x = (size - scaled.width()) / 2, y = (size - scaled.height()) / 2;
    for (int row = 0; row < scaled.height(); ++row)
        std::copy_n(reinterpret_cast<const QRgb*>(scaled.constScanLine(row)), scaled.width(),
                    reinterpret_cast<QRgb*>(out.scanLine(y + row)) + x);
    return out.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage thumbnailOf(const QByteArray& bytes, int size, QString* error) {
    QImage image;
    if (looksLikeXcursor(bytes)) {
        image = xcursorImage(bytes, size, error);
    } else {
        AniFrameImage frame;
        if (looksLikeAni(bytes)) {
            const DecodedAni ani = decodeAni(bytes);
            // The sequence lists frame numbers in playing order, so the first step need not be
            // frame 0. `size` has no part in this choice.
            if (ani.ok()) frame = ani.frames[ani.file.sequence.front()];
            else frame.error = ani.error;
        } else {
            frame = bestIconImage(bytes, size);
        }
        if (!frame.ok()) *error = frame.error.isEmpty() ? QStringLiteral("no image") : frame.error;
        else image = frame.image;
    }
    if (image.isNull()) return {};
    return fitted(image, size);
}

std::optional<CliFailure> runThumbnail(const Invocation& call, CommandContext&) {
    const QString where = QStringLiteral("--thumbnail");
    if (call.operands.size() != 3)
        return usageError(where, QStringLiteral("needs a file, a PNG file and a size (see --help)"));
    const QString &input = call.operands[0], &output = call.operands[1];
    bool number = false;
    const int size = call.operands[2].toInt(&number);
    // Checked before the input is read, so a bad size costs no file access; toInt clears `number`
    // for text that is no whole number.
    if (!number || size < MinThumbnailSize || size > MaxThumbnailSize)
        return usageError(where, QStringLiteral("the size must be a whole number from %1 to %2")
                                     .arg(MinThumbnailSize)
                                     .arg(MaxThumbnailSize));
    QString error;
    const QByteArray bytes = readAniBytes(input, &error);
    // Failure is told by the message and not by empty bytes.
    if (!error.isEmpty()) return CliFailure{input, error};
    const QImage thumbnail = thumbnailOf(bytes, size, &error);
    if (thumbnail.isNull()) return CliFailure{input, error};
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file as it was. The format is given by name, so the output's suffix
    // does not matter.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || !thumbnail.save(&out, "PNG") || !out.commit())
        return CliFailure{output, QStringLiteral("cannot write: ") + out.errorString()};
    return std::nullopt;
}

} // namespace pv
