/*
 * Writes the text of an install.inf for a cursor set and derives the folder it installs to.
 * installInf pairs the cursor roles with the file names, builds the sections as lines and encodes
 * them. The set's name enters the text only through two [Strings] values, passed through
 * quotedValue; the other sections refer to them as %CUR_DIR% and %SCHEME_NAME%.
 */
#include "formats/install_inf.h"

#include "formats/cursor_roles.h"

namespace pv {
namespace {

constexpr int MaxNameLength = 64;

// The cut to 64 UTF-16 units comes before the doubling, so the result can be longer: up to 130
// with its quotes. The text 50% "x" becomes "50%% ""x""".
QString quotedValue(const QString& text) {
    QString out;
    for (QChar c : text.left(MaxNameLength)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            continue;
        if (c == u'"') out += u'"';
        if (c == u'%') out += u'%';
        out += c;
    }
    return u'"' + out + u'"';
}

} // namespace

QString installFolderName(const QString& name) {
    QString out;
    for (QChar c : name.left(MaxNameLength)) {
        const bool plain = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u' ' ||
                           c == u'.' || c == u'-' || c == u'_' || c == u'(' || c == u')';
        out += plain ? c : QChar(u'_');
    }
    // Trimming follows the replacement: "Red, big." ends as "Red_ big". A name such as "..."
    // leaves nothing and falls back to "Cursors".
    out = out.trimmed();
    while (out.endsWith(u'.')) out.chop(1); // Windows drops trailing dots
    return out.isEmpty() ? QStringLiteral("Cursors") : out;
}

QByteArray installInf(const QString& name, const QStringList& files) {
    const auto roles = cursorRoles();
    QStringList places, copies;
    for (qsizetype i = 0; i < qsizetype(roles.size()); ++i) {
        // value() gives an empty string past the end of the list, so a short list still yields one
        // place per role and the later paths keep their positions.
        const QString file = files.value(i);
        places.append(file.isEmpty() ? QString() : QStringLiteral("%10%\\%CUR_DIR%\\") + file);
        if (!file.isEmpty()) copies.append(file);
    }
    QStringList lines = {
        QStringLiteral("; Right-click > Install adds the cursor scheme for the current user;"),
        QStringLiteral("; choose it in the mouse settings, under Pointers."),
        QStringLiteral("[Version]"),
        QStringLiteral("signature=\"$CHICAGO$\""),
        QString(),
        QStringLiteral("[DefaultInstall]"),
        QStringLiteral("CopyFiles = Scheme.Cur"),
        QStringLiteral("AddReg = Scheme.Reg"),
        QString(),
        QStringLiteral("[DestinationDirs]"),
        QStringLiteral("Scheme.Cur = 10,\"%CUR_DIR%\""),
        QString(),
        QStringLiteral("[Scheme.Reg]"),
        QStringLiteral("HKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",0x00020000,\"") +
            places.join(u',') + u'"',
        QString(),
        QStringLiteral("[Scheme.Cur]"),
    };
    lines += copies;
    lines += {QString(), QStringLiteral("[Strings]"),
              QStringLiteral("CUR_DIR = ") + quotedValue(QStringLiteral("Cursors\\") +
                                                         installFolderName(name)),
              QStringLiteral("SCHEME_NAME = ") + quotedValue(name), QString()};
    const QString text = lines.join(QStringLiteral("\r\n"));
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) return text.toLatin1();
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        // Low byte first, to match the byte-order mark: U+00E9 is written as E9 00. Characters
        // beyond 16 bits go out as their two surrogates.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

} // namespace pv
