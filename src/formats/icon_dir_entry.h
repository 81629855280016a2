#pragma once
// The records that open an icon or cursor file, each with its reader and its
// writer side by side.
//
//   ICONDIR (6 bytes)        idReserved 0, idType 1 (icon) or 2 (cursor), idCount
//   ICONDIRENTRY (16 bytes)  bWidth, bHeight (0 = 256), bColorCount, bReserved,
//                            wPlanes, wBitCount (a cursor's hotspot X and Y),
//                            dwBytesInRes, dwImageOffset

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace pv {

struct IconDirHeader {
    static constexpr int Bytes = 6;
    int reserved = 0;
    int type = 1; // 1 icon, 2 cursor
    int count = 0;

    static IconDirHeader read(const uchar* p);
    void write(uchar* p) const;
};

struct IconDirEntry {
    static constexpr int Bytes = 16;
    int width = 0;  // 1..256; the file stores 256 as 0
    int height = 0; // likewise
    int colorCount = 0;
    int reserved = 0;
    int planes = 0;   // a cursor's hotspot X
    int bitCount = 0; // a cursor's hotspot Y
    quint32 bytesInRes = 0;
    quint32 imageOffset = 0;

    static IconDirEntry read(const uchar* p);
    // Sizes of 256 go in as 0; the 16-bit fields keep their low bits.
    void write(uchar* p) const;
};

struct IconDirInfo {
    int type = 0; // 1 icon, 2 cursor
    QList<IconDirEntry> entries;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Whether the bytes start like an icon or cursor file (reserved 0, type 1 or 2).
bool looksLikeIconFile(const QByteArray& head);

// The directory header and entries; the image blocks are not looked at.
IconDirInfo readIconDirectory(const QByteArray& bytes);

} // namespace pv
