// Which names a drop, the command line or a second start opens as pictures
// (the others give their shell icon), and the format each name asks for.

#include "files/open_commands.h"
#include "formats/file_formats.h"

#include <QtTest>

using namespace pv;

// Checks two functions against one table, so that they cannot drift apart: in its rows a name
// counts as a picture exactly when a format is found for it.
class TestPictureNames : public QObject {
    Q_OBJECT
private slots:
    void pictureNames_data();
    void pictureNames();
};

void TestPictureNames::pictureNames_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("format"); // empty: none
    QTest::newRow("icon") << "a.ico" << true << "icon";
    QTest::newRow("capitals") << "/home/u/A.ICO" << true << "icon";
    // The dot in the folder must not be taken for the start of the extension, and mixed case must
    // not matter.
    QTest::newRow("cursor, dotted folder") << "/home/u/my.d/b.Cur" << true << "cursor";
    QTest::newRow("animated cursor") << "walk.ani" << true << "animated cursor";
    QTest::newRow("bitmap") << "pic.bmp" << true << "bitmap";
    QTest::newRow("jpg") << "photo.jpg" << true << "JPEG";
    QTest::newRow("jpeg") << "photo.JPEG" << true << "JPEG";
    QTest::newRow("gif") << "x.gif" << true << "GIF";
    QTest::newRow("png") << "x.png" << true << "PNG";
    QTest::newRow("metafile") << "x.wmf" << true << "metafile";
    QTest::newRow("two dots") << "archive.tar.ico" << true << "icon";
    // A file name that is nothing but an extension still counts, unlike /tmp/ico further down,
    // which has no dot.
    QTest::newRow("named only by its extension") << "/tmp/.ico" << true << "icon";
    QTest::newRow("program") << "setup.exe" << false << "";
    QTest::newRow("text") << "notes.txt" << false << "";
    // The last extension decides, so an earlier .ico does not make this a picture.
    QTest::newRow("picture name then more") << "a.ico.txt" << false << "";
    QTest::newRow("dot at the end") << "a." << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("dotted folder, plain file") << "/tmp/a.png/readme" << false << "";
    // The last three characters alone used to decide these.
    QTest::newRow("no dot") << "xpng" << false << "";
    QTest::newRow("named like an extension") << "/tmp/ico" << false << "";
    // These two end in the same letters as jpeg, so matching a tail instead of the whole extension
    // would accept them.
    QTest::newRow("peg") << "a.peg" << false << "";
    QTest::newRow("mpeg") << "clip.mpeg" << false << "";
    QTest::newRow("longer extension") << "a.xico" << false << "";
}

void TestPictureNames::pictureNames() {
    QFETCH(QString, path);
    QFETCH(bool, picture);
    QFETCH(QString, format);
    QCOMPARE(isPictureName(path), picture);
    const FileFormat* named = formatOfName(path);
    // A null pointer means no format. It becomes a null QString, which Qt treats as equal to the
    // empty text in the table.
    QCOMPARE(named ? QString::fromLatin1(named->name) : QString(), format);
}

// Names are judged as text without opening files or showing anything, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestPictureNames)
#include "tst_picture_names.moc"
