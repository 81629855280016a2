/*
 * Converts icon directory headers and entries between little-endian bytes and structs, and parses
 * a whole directory. The read and write methods take a bare pointer and no length, so the caller
 * must check the size first, as readIconDirectory does.
 */
#include "formats/icon_dir_entry.h"

#include "formats/little_endian.h"

namespace pv {

IconDirHeader IconDirHeader::read(const uchar* p) {
    return {u16(p), u16(p + 2), u16(p + 4)};
}

void IconDirHeader::write(uchar* p) const {
    put16(p, reserved);
    put16(p + 2, type);
    put16(p + 4, count);
}

IconDirEntry IconDirEntry::read(const uchar* p) {
    IconDirEntry e;
    // A size byte of 0 stands for 256, which one byte cannot hold; write turns it back, as 256 &
    // 0xFF is 0.
    e.width = p[0] ? p[0] : 256;
    e.height = p[1] ? p[1] : 256;
    e.colorCount = p[2];
    e.reserved = p[3];
    e.planes = u16(p + 4);
    e.bitCount = u16(p + 6);
    e.bytesInRes = u32(p + 8);
    e.imageOffset = u32(p + 12);
    return e;
}

void IconDirEntry::write(uchar* p) const {
    p[0] = uchar(width & 0xFF);
    p[1] = uchar(height & 0xFF);
    p[2] = uchar(colorCount);
    p[3] = uchar(reserved);
    put16(p + 4, planes);
    put16(p + 6, bitCount);
    put32(p + 8, bytesInRes);
    put32(p + 12, imageOffset);
}

IconDirInfo readIconDirectory(const QByteArray& bytes) {
    IconDirInfo info;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    // For a file too short to hold a header, reserved is set to 1 so that the next test refuses it
    // without reading p.
    const IconDirHeader head = bytes.size() < IconDirHeader::Bytes ? IconDirHeader{1, 0, 0}
                                                                   : IconDirHeader::read(p);
    if (head.reserved != 0 || (head.type != 1 && head.type != 2)) {
        info.error = QStringLiteral("the file is not an icon");
        return info;
    }
    info.type = head.type;
    if (head.count == 0) {
        info.error = QStringLiteral("the icon holds no images");
        return info;
    }
    // Checked before any entry is read: three images need 6 + 3 * 16 = 54 bytes.
    if (IconDirHeader::Bytes + IconDirEntry::Bytes * qint64(head.count) > bytes.size()) {
        info.error = QStringLiteral("the icon directory is truncated");
        return info;
    }
    for (int i = 0; i < head.count; ++i)
        info.entries.append(
            IconDirEntry::read(p + IconDirHeader::Bytes + IconDirEntry::Bytes * i));
    return info;
}

bool looksLikeIconFile(const QByteArray& b) {
    return b.size() >= 6 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0;
}

} // namespace pv
