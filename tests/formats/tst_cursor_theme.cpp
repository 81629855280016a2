// The role table and whole cursor themes: files by role, links, index.theme,
// and nothing written when a file cannot be converted.

#include "document/surface.h"
#include "formats/cursor_roles.h"
#include "formats/cursor_theme.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_codec.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace pv;
using pv::test::Transparent;

namespace {

// A cursor file with one square 24-bit image in a single colour, and x, y as its hotspot.
QByteArray cursorFile(int size, QRgb colour, int x, int y) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return encodeCursor(encodeIcon(image, Transparent, 24), x, y);
}

// The folder must exist already, as opening a file does not create it. A short write counts as
// failure, and the file is closed when f goes out of scope.
bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the link holds, as written.
QString linkText(const QString& path) {
    // readlink() adds no ending zero, so the text is built from the length it returns. A target
    // longer than 256 bytes would come back cut, far above the names used here.
    char buffer[256];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QString() : QString::fromLocal8Bit(buffer, qsizetype(n));
}

// QDir::System makes links without a target show up too, so a leftover link counts as something
// written. A folder that does not exist gives an empty list.
QStringList everything(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

class TestCursorTheme : public QObject {
    Q_OBJECT

  private slots:
    // The lists of stems and aliases end with a null pointer. A stem must already have the form
    // that cursorNameKey() returns, or a file name turned into its key could not equal it.
    void noNameServesTwoRoles() {
        const auto roles = cursorRoles();
        QCOMPARE(roles.size(), std::size_t(17));
        QSet<QString> stems, xNames;
        for (const CursorRole& r : roles) {
            QVERIFY2(!xNames.contains(r.xName), r.xName);
            xNames.insert(r.xName);
            for (const char* const* s = r.stems; *s; ++s) {
                QVERIFY2(!stems.contains(*s), *s);
                QCOMPARE(cursorNameKey(*s), QString::fromLatin1(*s)); // stems are keys
                stems.insert(*s);
            }
        }
        // Aliases go into the same set as the X names, because both become entries of one cursors
        // folder: an alias equal to another role's name would put a link where a file belongs.
        for (const CursorRole& r : roles)
            for (const char* const* a = r.aliases; *a; ++a) {
                QVERIFY2(!xNames.contains(*a), *a);
                xNames.insert(*a);
            }
    }

    // The rows vary case, blanks, prefixes and numbers, since one role is known by several file
    // names.
    void fileNamesFindTheirRole_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("xName"); // empty: no role
        QTest::newRow("scheme name with blanks") << "Working In Background.ani" << "progress";
        QTest::newRow("registry name") << "SizeNWSE.CUR" << "size_fdiag";
        QTest::newRow("shipped file name") << "aero_unavail.cur" << "not-allowed";
        QTest::newRow("numbered diagonal") << "diagonal-resize-2.cur" << "size_bdiag";
        QTest::newRow("link") << "Link Select.cur" << "pointer";
        QTest::newRow("busy") << "busy.ani" << "wait";
        QTest::newRow("alternate") << "UpArrow.cur" << "up-arrow";
        QTest::newRow("pen") << "NWPen.cur" << "pencil";
        QTest::newRow("location") << "Location Select.cur" << "pin";
        QTest::newRow("person") << "aero_person.cur" << "person";
        QTest::newRow("no role") << "Sparkle.cur" << "";
    }
    void fileNamesFindTheirRole() {
        QFETCH(QString, file);
        QFETCH(QString, xName);
        const CursorRole* role = cursorRoleForFile(file);
        // A null role turns into an empty string, which equals the empty xName of the "no role"
        // row.
        QCOMPARE(role ? QString::fromLatin1(role->xName) : QString(), xName);
    }

    // Four files go in: two with a role, one cursor without a role, and one that is no cursor. The
    // third is reported as skipped, and the text file is not mentioned at all.
    void themeHoldsFilesLinksAndIndex() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("My Cursors");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(put(folder + "/Normal Select.cur", cursorFile(32, qRgb(200, 0, 0), 1, 2)));
        QVERIFY(put(folder + "/hand.cur", cursorFile(32, qRgb(0, 0, 200), 9, 1)));
        QVERIFY(put(folder + "/Sparkle.cur", cursorFile(32, qRgb(0, 200, 0), 0, 0)));
        QVERIFY(put(folder + "/notes.txt", "not a cursor"));

        // The empty third value leaves the theme unnamed, so it takes the name of the source
        // folder. 48 asks for one more size besides the 32 in the files.
        const CursorThemeOutcome t = writeCursorTheme({folder, dir.filePath("out"), {}, {48}});
        QVERIFY2(t.ok(), qPrintable(t.where + ": " + t.error));
        QCOMPARE(t.themeDir, dir.filePath("out/My Cursors"));
        QCOMPARE(t.written, QStringList({"left_ptr", "pointer"}));
        QCOMPARE(t.skipped, QStringList({"Sparkle.cur"}));
        // Counts the links of both roles together, so this number changes when an alias is added
        // to either of them in the role table.
        QCOMPARE(t.links, 8);

        const QDir cursors(t.themeDir + "/cursors");
        QFile arrow(cursors.filePath("left_ptr"));
        QVERIFY(arrow.open(QIODevice::ReadOnly));
        const XcursorFile x = decodeXcursor(arrow.readAll());
        QVERIFY2(x.ok(), qPrintable(x.error));
        // The file's own 32 comes first with its hotspot untouched, then the added 48.
        QCOMPARE(x.frames.size(), 2);
        QCOMPARE(x.frames[1].nominalSize, 48);
        QCOMPARE(x.frames[0].hotspot, QPoint(1, 2));

        // The first element spells out std::pair so that the type of the whole list can be
        // deduced.
        for (const auto& [alias, target] : {std::pair{"default", "left_ptr"}, {"hand2", "pointer"},
                                            {"pointing_hand", "pointer"}}) {
            const QFileInfo link(cursors.filePath(alias));
            QVERIFY2(link.isSymLink(), alias);
            // Relative, so the theme can be moved and installed anywhere.
            QCOMPARE(QFile::symLinkTarget(link.filePath()), cursors.filePath(target));
            QCOMPARE(linkText(link.filePath()), QString::fromLatin1(target));
        }
        QFile index(t.themeDir + "/index.theme");
        QVERIFY(index.open(QIODevice::ReadOnly));
        QCOMPARE(index.readAll(), QByteArray("[Icon Theme]\nName=My Cursors\n"
                                             "Comment=Cursors made by Pixelvane from My Cursors\n"));
    }

    // An empty where means that the error belongs to the folder as a whole and not to one file.
    void failuresWriteNothing_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        // arrow.cur converts well and still must not appear, so the writer has to know of the
        // failure in busy.ani before it writes anything.
        QTest::newRow("a damaged cursor") << QStringList{"arrow.cur", "busy.ani"} << "busy.ani"
                                          << "not an icon";
        // The later file is the one blamed, and the message names the file that took the role
        // first.
        QTest::newRow("two files of one role")
            << QStringList{"arrow.cur", "Normal Select.cur"} << "Normal Select.cur"
            << "both this and arrow.cur are the Normal Select cursor";
        QTest::newRow("no role at all") << QStringList{"Sparkle.cur"} << "" << "pointer role";
    }
    void failuresWriteNothing() {
        QFETCH(QStringList, files);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString folder = dir.filePath("in");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& file : files)
            QVERIFY(put(folder + "/" + file, file.endsWith(".ani") ? QByteArray("RIFF junk")
                                                                   : cursorFile(16, 0, 0, 0)));
        // The test does not create this folder itself, so whatever is found in it at the end came
        // from the writer.
        const QString out = dir.filePath("out");
        const CursorThemeOutcome t = writeCursorTheme({folder, out, "T", {}});
        QVERIFY(!t.ok());
        QCOMPARE(t.where, where.isEmpty() ? folder : folder + "/" + where);
        QVERIFY2(t.error.contains(reason), qPrintable(t.error));
        QVERIFY(everything(out).isEmpty());
    }

    // The second run meets the files and links of the first. It must replace them rather than stop
    // because they exist.
    void rewritingReplacesLinksAndFiles() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("in");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(put(folder + "/arrow.cur", cursorFile(16, qRgb(1, 2, 3), 0, 0)));
        const CursorThemeRequest request{folder, dir.filePath("out"), "T", {}};
        QVERIFY(writeCursorTheme(request).ok());
        // The same name with size 24 instead of 16, so the size tells which run a file comes from.
        QVERIFY(put(folder + "/arrow.cur", cursorFile(24, qRgb(1, 2, 3), 0, 0)));
        const CursorThemeOutcome again = writeCursorTheme(request);
        QVERIFY2(again.ok(), qPrintable(again.error));
        // Opening the link follows it to left_ptr, so this checks both that the link still works
        // and that the file behind it is the new one.
        QFile link(again.themeDir + "/cursors/default");
        QVERIFY(link.open(QIODevice::ReadOnly));
        // value(0) gives an empty frame when decoding failed, so the comparison fails instead of
        // reading past the list.
        QCOMPARE(decodeXcursor(link.readAll()).frames.value(0).nominalSize, 24);
    }
};

QTEST_GUILESS_MAIN(TestCursorTheme)
#include "tst_cursor_theme.moc"
