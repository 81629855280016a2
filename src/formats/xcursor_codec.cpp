/*
 * Turns a list of images into the bytes of an X11 cursor file and back. Encoding checks the images
 * and adds up the exact size first, then fills one buffer of that size, so a refused image leaves
 * no partial output. Decoding goes from the file header to the table and on to each image chunk,
 * checking that the bytes are there before it reads them. The reading helpers return a reason as
 * text, empty on success, and the first failure ends the whole read.
 */
#include "formats/xcursor_codec.h"

#include "formats/little_endian.h"
#include "formats/whole_file.h"

#include <QtEndian>
#include <cstring>

namespace pv {
namespace {

constexpr char Magic[] = "Xcur";
constexpr quint32 FileVersion = 0x10000;
constexpr quint32 ImageVersion = 1;

bool storable(const XcursorFrame& f) {
    const QImage& i = f.image;
    return !i.isNull() && i.width() <= MaxXcursorSide && i.height() <= MaxXcursorSide &&
           f.nominalSize >= 1 && i.rect().contains(f.hotspot);
}

// Must equal what writeChunk writes, since encodeXcursor sizes the buffer and places the next
// chunk by it. A 32 x 32 image takes 36 + 4 * 1024 = 4132 bytes.
qint64 chunkBytes(const XcursorFrame& f) {
    return XcursorImageHeaderBytes + 4 * qint64(f.image.width()) * f.image.height();
}

void writeChunk(QByteArray& out, qsizetype at, const XcursorFrame& f) {
    const QImage image = f.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The order is the file's own: nine fields of 4 bytes fill exactly the 36 header bytes, so the
    // pixels follow without a gap.
    const quint32 fields[] = {quint32(XcursorImageHeaderBytes),
                              XcursorImageType,
                              quint32(f.nominalSize),
                              ImageVersion,
                              quint32(image.width()),
                              quint32(image.height()),
                              quint32(f.hotspot.x()),
                              quint32(f.hotspot.y()),
                              f.delayMs};
    for (quint32 v : fields) {
        put32(out, at, v);
        at += 4;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, at += 4)
            put32(out, at, line[x]);
    }
}

// One image chunk, checked whole before its pixels are read.
QString readImage(const QByteArray& bytes, int index, quint32 subtype, qint64 at,
                  qint64& pixelsSoFar, XcursorFrame& frame) {
    const auto bad = [index](const QString& why) {
        return QStringLiteral("image %1 %2").arg(index).arg(why);
    };
    if (bytes.size() - at < XcursorImageHeaderBytes) return bad(QStringLiteral("is cut off"));
    const quint32 header = u32(bytes, at);
    // A header longer than 36 bytes is accepted; the pixels are then looked for after its full
    // length.
    if (header < quint32(XcursorImageHeaderBytes) || header > bytes.size() - at)
        return bad(QStringLiteral("has a header of %1 bytes").arg(header));
    if (u32(bytes, at + 4) != XcursorImageType || u32(bytes, at + 8) != subtype)
        return bad(QStringLiteral("does not match its table entry"));
    if (u32(bytes, at + 12) != ImageVersion)
        return bad(QStringLiteral("has version %1, not 1").arg(u32(bytes, at + 12)));
    if (subtype < 1 || subtype > quint32(MaxXcursorSide))
        return bad(QStringLiteral("has a nominal size of %1").arg(subtype));
    const quint32 width = u32(bytes, at + 16), height = u32(bytes, at + 20);
    if (width < 1 || height < 1 || width > quint32(MaxXcursorSide) ||
        height > quint32(MaxXcursorSide))
        return bad(QStringLiteral("is %1 x %2 pixels (1 to %3 a side)")
                       .arg(width)
                       .arg(height)
                       .arg(MaxXcursorSide));
    const quint32 xhot = u32(bytes, at + 24), yhot = u32(bytes, at + 28);
    // The values are unsigned, so a negative hotspot reads as a huge number and fails here too.
    if (xhot >= width || yhot >= height)
        return bad(QStringLiteral("has its hotspot %1,%2 outside the picture").arg(xhot).arg(yhot));
    const qint64 pixels = qint64(width) * height;
    // The header was found to fit above, so the left side cannot go below zero.
    if (bytes.size() - at - header < 4 * pixels) return bad(QStringLiteral("is cut off"));
    // Counted before the image is allocated. Table entries may share one chunk, so the file's size
    // alone does not bound the decoded pixels; 16 images of 1024 x 1024 just fit, and a 17th is
    // refused.
    pixelsSoFar += pixels;
    if (pixelsSoFar > MaxXcursorPixels)
        return QStringLiteral("the images are too large together (more than %1 pixels)")
            .arg(MaxXcursorPixels);
    frame.nominalSize = int(subtype);
    frame.hotspot = QPoint(int(xhot), int(yhot));
    frame.delayMs = u32(bytes, at + 32);
    frame.image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (frame.image.isNull()) return bad(QStringLiteral("cannot be held in memory"));
    qint64 p = at + header;
    for (int y = 0; y < int(height); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.image.scanLine(y));
        for (int x = 0; x < int(width); ++x, p += 4)
            line[x] = u32(bytes, p);
    }
    return {};
}

QString readFile(const QByteArray& bytes, XcursorFile& file) {
    if (bytes.size() > MaxXcursorFileBytes)
        return QStringLiteral("the file is too large for a cursor (%1 bytes; at most %2)")
            .arg(bytes.size())
            .arg(MaxXcursorFileBytes);
    if (!looksLikeXcursor(bytes)) return QStringLiteral("the file is not an X11 cursor");
    if (bytes.size() < XcursorFileHeaderBytes) return QStringLiteral("the file header is cut off");
    const quint32 header = u32(bytes, 4);
    const quint32 count = u32(bytes, 12);
    if (header < quint32(XcursorFileHeaderBytes) || header > bytes.size())
        return QStringLiteral("the file header claims %1 bytes").arg(header);
    if (count > quint32(MaxXcursorImages))
        return QStringLiteral("the table claims %1 entries, more than %2")
            .arg(count)
            .arg(MaxXcursorImages);
    // The table begins after the header's stated length, not at a fixed 16, and the 64-bit product
    // cannot wrap. Three entries need 36 bytes there.
    if (bytes.size() - header < qint64(count) * XcursorTableEntryBytes)
        return QStringLiteral("the table of %1 entries is cut off").arg(count);
    qint64 pixels = 0;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 entry = header + qint64(i) * XcursorTableEntryBytes;
        const quint32 type = u32(bytes, entry), subtype = u32(bytes, entry + 4);
        const quint32 position = u32(bytes, entry + 8);
        // Tested before the type, so a comment entry that points outside also refuses the file.
        if (position >= bytes.size())
            return QStringLiteral("table entry %1 points past the end of the file").arg(i);
        if (type != XcursorImageType) continue; // comments, and chunks of types to come
        XcursorFrame frame;
        // The index counts the images read so far, from 0, so skipped entries do not shift the
        // number in a message.
        if (QString e = readImage(bytes, int(file.frames.size()), subtype, position, pixels, frame);
            !e.isEmpty())
            return e;
        file.frames.append(frame);
    }
    if (file.frames.isEmpty()) return QStringLiteral("the cursor holds no images");
    return {};
}

} // namespace

bool looksLikeXcursor(const QByteArray& head) {
    return head.startsWith(Magic);
}

QByteArray encodeXcursor(const QList<XcursorFrame>& frames) {
    if (frames.isEmpty() || frames.size() > MaxXcursorImages) return {};
    qint64 total = XcursorFileHeaderBytes + qint64(frames.size()) * XcursorTableEntryBytes;
    for (const XcursorFrame& f : frames) {
        if (!storable(f)) return {};
        total += chunkBytes(f);
    }
    // Stopping here also keeps each chunk position within the table's 32-bit field. One 32 x 32
    // image gives 16 + 12 + 4132 = 4160 bytes, with its chunk at 28.
    if (total > MaxXcursorFileBytes) return {};
    QByteArray out(qsizetype(total), '\0');
    std::memcpy(out.data(), Magic, 4);
    put32(out, 4, XcursorFileHeaderBytes);
    put32(out, 8, FileVersion);
    put32(out, 12, quint32(frames.size()));
    qint64 chunk = XcursorFileHeaderBytes + qint64(frames.size()) * XcursorTableEntryBytes;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const qsizetype entry = XcursorFileHeaderBytes + i * XcursorTableEntryBytes;
        put32(out, entry, XcursorImageType);
        put32(out, entry + 4, quint32(frames[i].nominalSize));
        put32(out, entry + 8, quint32(chunk));
        writeChunk(out, qsizetype(chunk), frames[i]);
        chunk += chunkBytes(frames[i]);
    }
    return out;
}

XcursorFile decodeXcursor(const QByteArray& bytes) {
    XcursorFile file;
    file.error = readFile(bytes, file);
    // Drops the images read before the failure, so a refused file does not yield a partial
    // animation.
    if (!file.ok()) file.frames.clear();
    return file;
}

bool writeXcursorFile(const QString& path, const QList<XcursorFrame>& frames, QString* error) {
    const QByteArray bytes = encodeXcursor(frames);
    // An empty array is encodeXcursor's only sign of refusal; a stored file has at least 68 bytes,
    // for one image of one pixel.
    if (bytes.isEmpty()) {
        if (error) *error = QStringLiteral("the images cannot be stored as an X11 cursor");
        return false;
    }
    return writeWholeFile(path, bytes, error);
}

} // namespace pv
