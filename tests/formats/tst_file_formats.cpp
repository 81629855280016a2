// The format table tells a file by its first bytes; an icon and a cursor
// directory are told apart, and a near miss is no format at all.

#include "formats/file_formats.h"

#include <QtTest>

using namespace pv;

class TestFileFormats : public QObject {
    Q_OBJECT
private slots:
    void toldByContent_data();
    void toldByContent();
};

void TestFileFormats::toldByContent_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("format"); // empty: none
    QTest::addColumn<bool>("iconFile");
    // The length is passed by hand because the texts contain zero bytes, and a plain conversion
    // would stop at the first one.
    const auto bytes = [](const char* text, int size) { return QByteArray(text, size); };
    // An icon file starts with three 16-bit numbers, low byte first: 0, the type (1 icon, 2
    // cursor) and the number of images.
    QTest::newRow("icon") << bytes("\0\0\1\0\1\0", 6) << "icon" << true;
    QTest::newRow("cursor") << bytes("\0\0\2\0\1\0", 6) << "cursor" << true;
    QTest::newRow("directory type 3") << bytes("\0\0\3\0\1\0", 6) << "" << false;
    QTest::newRow("reserved not 0") << bytes("\0\1\1\0\1\0", 6) << "" << false;
    // The type reads as 0x0101 here, so looking at its low byte alone would take this for an icon.
    QTest::newRow("type high byte") << bytes("\0\0\1\1\1\0", 6) << "" << false;
    // One byte short of the six-byte header, although all the bytes present are right.
    QTest::newRow("icon cut short") << bytes("\0\0\1\0\1", 5) << "" << false;
    // RIFF is a container for many kinds of data. The four letters at offset 8 tell a cursor
    // (ACON) from sound (WAVE).
    QTest::newRow("animated cursor") << bytes("RIFF\x10\0\0\0ACONanih", 16) << "animated cursor"
                                     << false;
    QTest::newRow("X11 cursor") << bytes("Xcur\x10\0\0\0\0\0\1\0", 12) << "X11 cursor" << false;
    QTest::newRow("other RIFF") << bytes("RIFF\x10\0\0\0WAVEfmt ", 16) << "" << false;
    QTest::newRow("bitmap") << bytes("BM\x46\0\0\0", 6) << "bitmap" << false;
    QTest::newRow("JPEG") << bytes("\xFF\xD8\xFF\xE0\0\x10", 6) << "JPEG" << false;
    QTest::newRow("GIF") << bytes("GIF89a", 6) << "GIF" << false;
    QTest::newRow("PNG") << bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) << "PNG" << false;
    // Both kinds of metafile, with and without the placeable header, share one format name.
    QTest::newRow("placeable metafile") << bytes("\xD7\xCD\xC6\x9A\0\0", 6) << "metafile" << false;
    QTest::newRow("metafile") << bytes("\1\0\x09\0\0\x03", 6) << "metafile" << false;
    QTest::newRow("text") << bytes("hello\n", 6) << "" << false;
    QTest::newRow("nothing") << QByteArray() << "" << false;
}

void TestFileFormats::toldByContent() {
    QFETCH(QByteArray, head);
    QFETCH(QString, format);
    QFETCH(bool, iconFile);
    // No format comes back as null and is compared as an empty string.
    const FileFormat* told = formatOfContent(head);
    QCOMPARE(told ? QString::fromLatin1(told->name) : QString(), format);
    QCOMPARE(looksLikeIconFile(head), iconFile);
    // Only a format without extensions opens a file of any name by its content.
    QCOMPARE(openedByContent(head) != nullptr, format == "X11 cursor");
}

QTEST_GUILESS_MAIN(TestFileFormats)
#include "tst_file_formats.moc"
