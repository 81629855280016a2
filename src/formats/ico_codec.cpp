/*
 * Writes one-image icons and turns such icons into cursors. encodeIcon expresses the key colour as
 * alpha and leaves the byte layout to encodeIconFamily, while encodeCursor works on finished icon
 * bytes and rewrites only the directory in front of the image. Both answer input they refuse with
 * an empty array.
 */
#include "formats/ico_codec.h"

#include "document/surface.h"
#include "formats/icon_dir_entry.h"
#include "formats/icon_family_writer.h"

namespace pv {

QByteArray encodeIcon(const QImage& source, Colour transparent, int depth) {
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return {};
    const int w = source.width(), h = source.height();
    if (source.isNull() || w < 1 || h < 1 || w > 256 || h > 256) return {};
    const QImage rgb = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);

    // The key colour becomes alpha 0; a colour outside 0..&HFFFFFF (the
    // invalid colour) marks no pixel.
    const bool anyTransparent = transparent >= 0 && transparent <= 0xFFFFFF;
    // The top byte is masked off here and in the loop, so that only the 24 colour bits are
    // compared.
    const QRgb clear = anyTransparent ? (toQRgb(transparent) & 0xFFFFFFu) : 0;
    QImage pixels(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = src[x] & 0xFFFFFFu;
            dst[x] = anyTransparent && c == clear ? 0u : (c | 0xFF000000u);
        }
    }
    IconFamily family;
    family.images.append(IconImage{pixels, depth, false, {}});
    return encodeIconFamily(family, anyTransparent ? transparent : RGB(0, 0, 0));
}

QByteArray encodeCursor(const QByteArray& iconFile, int hotspotX, int hotspotY) {
    // The header and entry reads below take 22 bytes, so this test must come first.
    if (iconFile.size() < IconDirectoryBytes) return {};
    const auto* p = reinterpret_cast<const uchar*>(iconFile.constData());
    const IconDirHeader head = IconDirHeader::read(p);
    IconDirEntry entry = IconDirEntry::read(p + IconDirHeader::Bytes);
    if (head.reserved != 0 || head.type != 1 || head.count != 1) return {};
    // Only the block that follows the entry is carried over, so it must be
    // the image the entry points at, and all of it must be there.
    if (entry.imageOffset != quint32(IconDirectoryBytes) || entry.bytesInRes == 0 ||
        qint64(entry.bytesInRes) > qint64(iconFile.size()) - IconDirectoryBytes)
        return {};

    // Cuts off whatever follows the image block. The edits below go to this copy, not to iconFile.
    QByteArray out = iconFile.left(IconDirectoryBytes + qsizetype(entry.bytesInRes));
    auto* q = reinterpret_cast<uchar*>(out.data());
    IconDirHeader{0, 2, 1}.write(q);
    entry.planes = hotspotX;
    entry.bitCount = hotspotY;
    entry.write(q + IconDirHeader::Bytes);
    return out;
}

} // namespace pv
