/*
 * Lists the images of an icon or cursor file by combining each directory entry with a depth read
 * from its image block. Choosing the shown entry is a separate step over that finished list, so it
 * depends on the depths found here.
 */
#include "formats/icon_info.h"

#include <QtEndian>
#include <cstring>

namespace pv {
namespace {

constexpr uchar PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The bit count of an entry's image block, once the block is known to lie
// inside the file.
void readDepth(const QByteArray& bytes, const IconDirEntry& e, IconImageInfo& info) {
    // Summed in 64 bits: in 32, offset 0xFFFFFFF0 plus size 0x20 would wrap to 0x10 and pass the
    // check.
    const qint64 end = qint64(e.imageOffset) + qint64(e.bytesInRes);
    if (e.bytesInRes == 0 || end > bytes.size()) return;
    const auto* block = reinterpret_cast<const uchar*>(bytes.constData()) + e.imageOffset;
    if (e.bytesInRes >= 8 && std::memcmp(block, PngSignature, 8) == 0) {
        info.png = true;
        info.depth = 32;
    } else if (e.bytesInRes >= 16) {
        // The bitmap info header keeps its bit count in bytes 14 and 15, hence the minimum of 16.
        info.depth = qFromLittleEndian<quint16>(block + 14);
    }
}

} // namespace

QList<IconImageInfo> describeIcon(const QByteArray& bytes, QString* reason) {
    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) {
        if (reason) *reason = dir.error;
        return {};
    }
    QList<IconImageInfo> images;
    for (const IconDirEntry& e : dir.entries) {
        IconImageInfo info;
        info.width = e.width;
        info.height = e.height;
        info.isCursor = dir.type == 2;
        if (info.isCursor) info.hotspot = QPoint(e.planes, e.bitCount);
        // An unreadable block leaves depth 0 but is still listed, keeping indices equal to
        // directory positions.
        readDepth(bytes, e, info);
        images.append(info);
    }
    return images;
}

int shownIconEntry(const QList<IconImageInfo>& images) {
    if (images.isEmpty()) return -1;
    int chosen = 0;
    for (int i = 1; i < images.size(); ++i) {
        const IconImageInfo& e = images[i];
        // Strictly greater, so depths 4, 32, 32 at one size give index 1.
        if (e.width == images[0].width && e.height == images[0].height &&
            e.depth > images[chosen].depth)
            chosen = i;
    }
    return chosen;
}

} // namespace pv
