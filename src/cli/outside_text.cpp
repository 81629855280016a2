/*
 * Turns words from outside into text that can be used and shown. decodeArguments converts argv to
 * QStrings and stops at the first word that does not survive the round trip; failureLine joins a
 * failure's place and reason into one printable line. One escaper works on raw bytes that did not
 * decode, the other on decoded text, and both write codes through hexEscape.
 */
#include "cli/outside_text.h"

#include <QFile>

namespace pv {
namespace {

QString hexEscape(uint code) {
    return QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
}

// The bytes as they came: printable ASCII as it is, every other byte escaped.
QString escapeBytes(const QByteArray& bytes) {
    QString out;
    for (const char c : bytes) {
        const auto b = uchar(c);
        if (b >= 0x20 && b < 0x7f)
            out += QLatin1Char(c);
        else
            out += hexEscape(b);
    }
    return out;
}

} // namespace

QString escapeControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == u'\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            out += hexEscape(u);
        else if (u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

std::optional<CliFailure> decodeArguments(int argc, char** argv, QStringList& args) {
    args.clear();
    for (int i = 1; i < argc; ++i) {
        const QByteArray given(argv[i]);
        // Decoding can lose bytes without reporting it, so the word is encoded again and compared
        // with what was given.
        const QString word = QFile::decodeName(given);
        if (QFile::encodeName(word) != given)
            return usageError(escapeBytes(given),
                              QStringLiteral("not valid text in the system's encoding; a file "
                                             "of this name must be renamed to be used"));
        args.append(word);
    }
    return std::nullopt;
}

QString failureLine(const CliFailure& failure) {
    return QStringLiteral("pixelvane: ") + escapeControls(failure.where) + QStringLiteral(": ") +
           escapeControls(failure.reason);
}

} // namespace pv
