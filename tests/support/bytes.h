#pragma once
// Little-endian field writers for the byte fixtures the format tests build.

#include <QByteArray>
#include <QtEndian>

namespace pv::test {

inline void put16(QByteArray& b, qsizetype at, qint64 v) {
    qToLittleEndian<quint16>(quint16(v), reinterpret_cast<uchar*>(b.data()) + at);
}
inline void put32(QByteArray& b, qsizetype at, qint64 v) {
    qToLittleEndian<quint32>(quint32(v), reinterpret_cast<uchar*>(b.data()) + at);
}

} // namespace pv::test
