#pragma once
// Little-endian words in and out of bytes, the one set every codec uses. The
// callers check their offsets before reading; these do no checking.

#include <QByteArray>
#include <QtEndian>

namespace pv {

inline quint16 u16(const uchar* p) {
    return qFromLittleEndian<quint16>(p);
}
inline quint32 u32(const uchar* p) {
    return qFromLittleEndian<quint32>(p);
}
inline quint16 u16(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
inline quint32 u32(const QByteArray& b, qint64 at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Values wider than the word keep their low bits, as the formats store them.
inline void put16(uchar* p, qint64 v) {
    qToLittleEndian<quint16>(quint16(v), p);
}
inline void put32(uchar* p, qint64 v) {
    qToLittleEndian<quint32>(quint32(v), p);
}
inline void put16(QByteArray& b, qint64 at, qint64 v) {
    put16(reinterpret_cast<uchar*>(b.data()) + at, v);
}
inline void put32(QByteArray& b, qint64 at, qint64 v) {
    put32(reinterpret_cast<uchar*>(b.data()) + at, v);
}

} // namespace pv
