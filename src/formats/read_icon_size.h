#pragma once
// The size a file will open at, read from its first bytes before the file is
// decoded.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace pv {

// The document size for a file about to be opened, from its first bytes
// (at least 41 are looked at; missing bytes count as 0): an icon entry of
// 1..64 x 1..64 gives its size; else a name ending in ICO or CUR (any case)
// gives 32 x 32; else the bitmap info header's width and |height|, each
// lowered to 64 when larger (zero and negative widths pass through for the
// caller to refuse). False, with both sizes 32, when the width does not fit
// 16 bits.
bool ReadIconSize(const QByteArray& head, const QString& path, std::int16_t& width,
                  std::int16_t& height);

} // namespace pv
