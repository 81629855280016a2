#pragma once
// What every fuzz target shares: the bytes as a QByteArray without a copy,
// and a check that stops the run (libFuzzer keeps the input) when a result
// breaks its promise.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pv::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void expect(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

} // namespace pv::fuzz
