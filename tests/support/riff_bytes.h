#pragma once
// Hand-built RIFF pieces of animated cursors, for tests that need files our
// writer never makes ("rate" and "seq " chunks, broken structures).

#include "support/bytes.h"

#include <initializer_list>

namespace pv::test {

inline QByteArray chunk(const QByteArray& id, const QByteArray& data) {
    QByteArray out = id + le32(data.size()) + data;
    if (data.size() & 1) out.append('\0');
    return out;
}

inline QByteArray list(const QByteArray& type, const QByteArray& chunks) {
    return chunk("LIST", type + chunks);
}

inline QByteArray anih(qint64 frames, qint64 steps, qint64 rate, qint64 flags = 1) {
    QByteArray h =
        le32(36) + le32(frames) + le32(steps) + QByteArray(16, '\0') + le32(rate) + le32(flags);
    return chunk("anih", h);
}

inline QByteArray riff(const QByteArray& body) {
    return "RIFF" + le32(4 + body.size()) + "ACON" + body;
}

inline QByteArray words(std::initializer_list<qint64> values) {
    QByteArray out;
    for (qint64 v : values)
        out += le32(v);
    return out;
}

} // namespace pv::test
