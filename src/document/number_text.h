#pragma once
// Numbers typed as text, read the way the editor has always read them.

#include <QStringView>

namespace pv {

// The number a text starts with, as the classic Val reads it: leading blanks,
// a sign, digits, a decimal point, an exponent; 0 when there is no number
// ("12abc" -> 12, "abc" -> 0, " 0.5" -> 0.5). A value beyond the range of a
// double comes out as an infinity of its sign.
double leadingNumber(QStringView text);

} // namespace pv
