#pragma once
// Reading the number a text starts with, the way typed-in sizes and the
// language files' counts are read.

#include <QStringView>

namespace pv {

// The number a text starts with, as the classic Val reads it: leading blanks,
// a sign, digits, a decimal point, an exponent; 0 when there is no number.
// A value beyond the double range reads as an infinity of its sign.
double leadingNumber(QStringView text);

} // namespace pv
