#pragma once
// A read-only INI file with the lookup rules of the classic Windows profile
// reader: section and key names match without regard to case, blanks around a
// value are dropped, a value wrapped in double quotes loses them, and at most
// 254 characters of a value are returned. The file is parsed once; lookups
// only touch the parsed table. Text is UTF-8 (byte-order mark optional),
// UTF-16 when it starts with its mark, or Latin-1 when it is not valid UTF-8.

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace pv {

class IniFile {
  public:
    // The classic reader copies values into a 255-character buffer.
    static constexpr int MaxValueLength = 254;
    // Only this much of a file is read; language files are a few kilobytes.
    static constexpr qsizetype MaxFileBytes = 1024 * 1024;
    // Longer section or key names are ignored: no real file has them.
    static constexpr int MaxNameLength = 255;

    IniFile() = default; // empty: every lookup gives its default
    explicit IniFile(const QString& path);

    // Parses text that is already in memory (decoded as a file would be).
    static IniFile fromBytes(QByteArrayView bytes);

    // Whether the file could be opened and read (an empty file counts).
    bool isLoaded() const { return m_loaded; }
    const QString& path() const { return m_path; }
    // True when the file was not valid UTF-8 and was read as Latin-1.
    bool readAsLatin1() const { return m_latin1; }

    QString read(const QString& section, const QString& key,
                 const QString& defaultValue = {}) const;

    // Names as first spelled in the file, in file order.
    QStringList sections() const;
    QStringList keys(const QString& section) const;

  private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> index; // case-folded key -> entry
    };

    void parse(QByteArrayView bytes, bool truncated);
    const Section* find(const QString& section) const;

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex; // case-folded name -> section
    QString m_path;
    bool m_loaded = false;
    bool m_latin1 = false;
};

} // namespace pv
