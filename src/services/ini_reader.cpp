/*
 * Parses an INI file once into a list of sections, with hash indexes on the case-folded names
 * beside it. The bytes come from a path or from memory; both ways cap them at MaxFileBytes, decode
 * them and hand the lines to the same loop. Lookups fold the asked name in the same way and go
 * through the indexes, while the lists keep the file's own spelling and order.
 */
#include "services/ini_reader.h"

#include "formats/outside_file.h"

#include <QStringDecoder>
#include <QStringView>

namespace pv {

namespace {

// UTF-8 by default (with or without a byte-order mark), UTF-16 when the file
// starts with its mark, Latin-1 for files that are not valid UTF-8, so an old
// 8-bit language file still reads with its accented letters.
QString decode(QByteArrayView bytes, bool truncated, bool* latin1) {
    *latin1 = false;
    // The UTF-16 marks are tested first: the bytes FF and FE never occur in valid UTF-8, so such a
    // file would otherwise be taken for Latin-1.
    const bool le = bytes.startsWith("\xFF\xFE");
    if (le || bytes.startsWith("\xFE\xFF")) {
        bytes = bytes.sliced(2);
        // An odd last byte is half a 16-bit unit left by the cut.
        if (truncated && bytes.size() % 2 != 0) bytes.chop(1);
        QStringDecoder utf16(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(bytes);
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    if (truncated) {
        // Do not let the cut split a character and turn the file into Latin-1.
        const qsizetype newline = bytes.lastIndexOf('\n');
        // The unfinished last line goes as a whole; text without a line feed is left as it is.
        if (newline >= 0) bytes.truncate(newline + 1);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    *latin1 = true;
    return QString::fromLatin1(bytes);
}

// Keeps at most 254 UTF-16 units, or 253 when the last one kept would be the first half of a
// surrogate pair.
QString capped(QStringView value) {
    qsizetype n = value.size();
    if (n > IniFile::MaxValueLength) {
        n = IniFile::MaxValueLength;
        if (value.at(n - 1).isHighSurrogate()) --n; // keep pairs whole
    }
    return value.first(n).toString();
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path) {
    const OutsideFile file = readOutsideFile(path, MaxFileBytes, QStringLiteral("a language file"));
    // A file over the cap still counts as loaded and its first part is parsed; any other fault
    // leaves the object empty and not loaded.
    const bool truncated = file.fault == FileFault::TooLarge;
    if (!file.ok() && !truncated) return;
    m_loaded = true;
    parse(QByteArrayView(file.bytes).first(qMin(file.bytes.size(), MaxFileBytes)), truncated);
}

IniFile IniFile::fromBytes(QByteArrayView bytes) {
    IniFile ini;
    ini.m_loaded = true;
    const bool truncated = bytes.size() > MaxFileBytes;
    ini.parse(truncated ? bytes.first(MaxFileBytes) : bytes, truncated);
    return ini;
}

void IniFile::parse(QByteArrayView bytes, bool truncated) {
    const QString text = decode(bytes, truncated, &m_latin1);
    const QStringView all(text);
    qsizetype current = -1; // keys before the first section header are ignored
    qsizetype pos = 0;
    while (pos < all.size()) {
        qsizetype end = pos;
        // Either character ends a line, so CR LF yields an extra empty line, which is skipped
        // below.
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r')
            ++end;
        const QStringView line = all.sliced(pos, end - pos).trimmed();
        pos = end + 1;
        if (line.isEmpty() || line.front() == u';') continue;

        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // Text after the bracket is ignored ("[Main] x" names "Main"); without a closing
            // bracket the rest of the line is the name.
            const QStringView name =
                (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).trimmed();
            // Reset before the length check, so that the keys under an over-long header are
            // ignored instead of joining the section before it.
            current = -1;
            if (name.size() > MaxNameLength) continue;
            const QString folded = name.toString().toCaseFolded();
            // A section that appears twice is read as one.
            current = m_sectionIndex.value(folded, -1);
            if (current < 0) {
                current = m_sections.size();
                m_sections.append(Section{name.toString(), {}, {}});
                m_sectionIndex.insert(folded, current);
            }
            continue;
        }

        if (current < 0) continue;
        const qsizetype equals = line.indexOf(u'=');
        // No equals sign gives -1 and an empty key gives 0; neither line is an entry.
        if (equals <= 0) continue;
        const QStringView key = line.first(equals).trimmed();
        if (key.isEmpty() || key.size() > MaxNameLength) continue;
        QStringView value = line.sliced(equals + 1).trimmed();
        // One pair of quotes is removed, after the trimming, so blanks inside the quotes survive.
        // The size check keeps a lone quote from being taken as both ends.
        if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
            value = value.sliced(1, value.size() - 2);

        Section& section = m_sections[current];
        const QString folded = key.toString().toCaseFolded();
        if (section.index.contains(folded)) continue; // the first occurrence wins
        // The size before the append is the position the new entry gets, so these two lines must
        // keep their order.
        section.index.insert(folded, section.entries.size());
        section.entries.append(Entry{key.toString(), capped(value)});
    }
}

// The pointer leads into m_sections and holds only while that list is unchanged; nullptr means no
// such section.
const IniFile::Section* IniFile::find(const QString& section) const {
    const qsizetype i = m_sectionIndex.value(section.toCaseFolded(), -1);
    return i < 0 ? nullptr : &m_sections[i];
}

QString IniFile::read(const QString& section, const QString& key,
                      const QString& defaultValue) const {
    if (const Section* s = find(section)) {
        const qsizetype i = s->index.value(key.toCaseFolded(), -1);
        // A key that is present but empty returns the empty text, not the default.
        if (i >= 0) return s->entries[i].value;
    }
    return capped(defaultValue);
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            names.append(e.key);
    return names;
}

} // namespace pv
