#include "number_text.h"

#include <QString>
#include <cmath>

namespace pv {

namespace {
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

double leadingNumber(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    for (; i < n && isDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == u'.')
        for (++i; i < n && isDigit(text[i]); ++i)
            ++digits;
    // Digits on either side of the point count, so "5." and ".5" go on while "-." gives 0.
    if (digits == 0) return 0;
    // The end moves past an exponent only if it has a digit: "2e3x" reads as 2000, "2e+" as 2.
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
        if (i < n && isDigit(text[i])) {
            while (i < n && isDigit(text[i]))
                ++i;
            end = i;
        }
    }
    bool ok = false;
    const double v = text.sliced(start, end - start).toDouble(&ok);
    if (ok) return v;
    // Only a value beyond the double range fails here: keep its sign.
    return text[start] == u'-' ? -HUGE_VAL : HUGE_VAL;
}

} // namespace pv
