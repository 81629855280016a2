// Windows cursor sets: from an X11 theme made here (aliases, links, a
// missing role, a file of no role) and from role-named cursors, the
// install.inf with its scheme in the order Windows reads it, a name from
// outside that cannot add lines, and the way there and back with --theme.

#include "formats/ani_family.h"
#include "formats/cursor_roles.h"
#include "formats/cursor_theme.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/install_inf.h"
#include "formats/palettes.h"
#include "formats/windows_cursor_set.h"
#include "formats/xcursor_codec.h"
#include "document/surface.h"
#include "support/bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// Table colours, opaque or clear, so that every reader on the way keeps them.
QImage art(int side, int seed) {
    // The seed shifts both the colours and the clear pixels, so frames made with neighbouring
    // seeds differ and a mixed-up order shows in a pixel comparison.
    QImage image(side, side, QImage::Format_ARGB32);
    const Palette* palette = paletteForDepth(8);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // At (0, 0), seed 0 satisfies the test below and gives a clear pixel, while seed 1
            // gives n = 5 and so table colour 5.
            const int n = x * 7 + y * 13 + seed * 5;
            image.setPixel(x, y, (x + 2 * y + seed) % 5 == 0 ? 0u
                                                             : toQRgb(palette->colour(n % 256)));
        }
    return image;
}

// Makes one frame for each pair of size and delay, so {24, 48} with {0} is a still cursor in two
// sizes and {32} with three delays is an animation. The index of the delay is also the seed of the
// art. The change to premultiplied loses nothing, because a pixel here is either opaque or all
// zero.
QByteArray xcursor(const QList<int>& sizes, const QList<quint32>& delays) {
    QList<XcursorFrame> frames;
    for (int s : sizes)
        for (int i = 0; i < delays.size(); ++i)
            frames.append({s, art(s, i).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                           QPoint(s / 4, s / 3), delays[i]});
    return encodeXcursor(frames);
}

// The scheme's paths, one a role.
QStringList schemePlaces(const QByteArray& inf) {
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off
    // before the closing quote is chopped. The 13 skipped characters are the flags with both
    // commas and the opening quote. A role without a file stays in the list as an empty string, so
    // an index in the result is the index of the role. Without a scheme line the list is empty.
    for (const QByteArray& line : inf.split('\n'))
        if (line.startsWith("HKCU,\"Control Panel\\Cursors\\Schemes\"")) {
            QByteArray value = line.trimmed();
            value = value.mid(value.indexOf(",0x00020000,\"") + 13);
            value.chop(1);
            return QString::fromLatin1(value).split(u',');
        }
    return {};
}

} // namespace

// The tests share one temporary folder, and each works in subfolders of its own there, so none
// depends on what another has left behind.
class TestWindowsCursorSet : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

  private slots:
    void fromAnX11Theme() {
        const QDir cursors(path("Theme/cursors"));
        QVERIFY(QDir().mkpath(cursors.path()));
        QVERIFY(writeBytes(path("Theme/index.theme"), "[Icon Theme]\nName=Theme\n"));
        QVERIFY(writeBytes(cursors.filePath("left_ptr"), xcursor({24, 48}, {0})));
        // Xcursor delays are milliseconds and ani rates are sixtieths of a second, so 50, 100 and
        // 200 must come out as 3, 6 and 12.
        QVERIFY(writeBytes(cursors.filePath("watch"), xcursor({32}, {50, 100, 200}))); // an alias
        QVERIFY(writeBytes(cursors.filePath("real_hand"), xcursor({32}, {0})));
        // The link's target is relative to the folder that holds the link. The hand is found
        // through hand2, yet real_hand itself is still listed as skipped, since its own name
        // belongs to no role.
        QVERIFY(QFile::link("real_hand", cursors.filePath("hand2"))); // a link under an alias
        QVERIFY(QFile::link("nowhere", cursors.filePath("help")));  // broken: no Help
        QVERIFY(writeBytes(cursors.filePath("sparkle"), xcursor({32}, {0})));

        const WindowsCursorSetOutcome set =
            writeWindowsCursorSet({path("Theme"), path("out"), "Mine", {}});
        QVERIFY2(set.ok(), qPrintable(set.error));
        // Files come in the order of the roles, not of the folder, with install.inf last. The
        // broken help link appears neither here nor among the skipped.
        QCOMPARE(set.written, (QStringList{"Arrow.cur", "Wait.ani", "Hand.cur", "install.inf"}));
        QCOMPARE(set.skipped, (QStringList{cursors.filePath("real_hand"), cursors.filePath("sparkle")}));

        const IconFamily arrow = decodeIconFamily(readAll(path("out/Arrow.cur"))).family;
        QVERIFY(arrow.isCursor);
        QCOMPARE(arrow.images.size(), 2);
        QCOMPARE(arrow.images[1].pixels, art(48, 0));
        // The helper puts the hotspot at a quarter and a third of the side: 48 / 4 = 12 and 48 / 3
        // = 16.
        QCOMPARE(arrow.images[1].hotspot, QPoint(12, 16));
        const DecodedAnimatedCursor wait = decodeAnimatedCursor(readAll(path("out/Wait.ani")));
        QVERIFY2(wait.ok(), qPrintable(wait.error));
        QCOMPARE(wait.cursor.rates, (QList<quint32>{3, 6, 12}));
        QCOMPARE(wait.cursor.frames[2].images[0].pixels, art(32, 2));

        const QByteArray inf = readAll(path("out/install.inf"));
        const QStringList places = schemePlaces(inf);
        QCOMPARE(places.size(), qsizetype(cursorRoles().size()));
        for (int i = 0; i < places.size(); ++i) {
            // Roles 0, 3 and 14 have files; the others must keep an empty place, or the paths
            // after them would move to the wrong role.
            const QString want = i == 0 ? "Arrow.cur" : i == 3 ? "Wait.ani" : i == 14 ? "Hand.cur" : "";
            QCOMPARE(places[i], want.isEmpty() ? QString() : "%10%\\%CUR_DIR%\\" + want);
        }
        const QList<QByteArray> lines = inf.split('\n');
        // The lines were split at the line feed only, so the header is looked up with its carriage
        // return. A missing header gives -1 and fails the next check.
        const qsizetype copies = lines.indexOf("[Scheme.Cur]\r");
        QVERIFY(copies > 0);
        // The first three names leave out install.inf. value() gives an empty line past the end,
        // so a list that is too short fails the comparison instead of reading out of range.
        for (const QString& file : set.written.mid(0, 3))
            QCOMPARE(lines.value(copies + 1 + set.written.indexOf(file)), (file + "\r").toLatin1());
    }

    void sizesAskedFor() {
        QVERIFY(QDir().mkpath(path("roles")));
        IconFamily arrow;
        arrow.isCursor = true;
        arrow.images = {{art(32, 0), 8, false, QPoint(15, 14)}};
        QVERIFY(writeBytes(path("roles/Normal Select.cur"), encodeIconFamily(arrow)));
        const WindowsCursorSetOutcome set =
            writeWindowsCursorSet({path("roles"), path("sized"), {}, {32, 48, 64}});
        QVERIFY2(set.ok(), qPrintable(set.error));
        const IconFamily back = decodeIconFamily(readAll(path("sized/Arrow.cur"))).family;
        QCOMPARE(back.images.size(), 3);
        QCOMPARE(back.images[0].pixels, art(32, 0));
        // 15 x 1.5 is 22.5, so this also pins that a half rounds up; cutting it off would give 22.
        QCOMPARE(back.images[1].hotspot, QPoint(23, 21)); // round(15 x 48 / 32), round(14 x 1.5)
        QCOMPARE(back.images[2].hotspot, QPoint(30, 28));
        QCOMPARE(back.images[2].pixels.size(), QSize(64, 64));
    }

    // The arrow is readable and only the second cursor fails, so a writer that saved each file as
    // it went would already have made the folder.
    void nothingWrittenOnAFailure() {
        QVERIFY(QDir().mkpath(path("bad")));
        QVERIFY(writeBytes(path("bad/arrow.cur"), encodeIconFamily({true, {{art(16, 0), 8, false, {}}}})));
        QVERIFY(writeBytes(path("bad/wait.ani"), "RIFF\x04\0\0\0ACON"));
        const WindowsCursorSetOutcome set = writeWindowsCursorSet({path("bad"), path("none"), {}, {}});
        QVERIFY(!set.ok());
        QCOMPARE(set.where, path("bad/wait.ani"));
        QVERIFY(!QFileInfo::exists(path("none")));
    }

    // The scheme name doubles quotes and percent signs and drops line breaks. The folder name
    // instead turns each of these, and brackets, commas, equals signs and backslashes, into an
    // underscore: the three characters CR, LF and [ after x become three underscores. Dots stay,
    // but without a backslash beside them they are only part of one folder name.
    void aNameCannotAddLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("schemeLine");
        QTest::addColumn<QByteArray>("dirLine");
        QTest::newRow("plain") << "Mine" << QByteArray("SCHEME_NAME = \"Mine\"")
                               << QByteArray("CUR_DIR = \"Cursors\\Mine\"");
        QTest::newRow("quotes and percent") << "A \"b\" 100%" << QByteArray("SCHEME_NAME = \"A \"\"b\"\" 100%%\"")
                                            << QByteArray("CUR_DIR = \"Cursors\\A _b_ 100_\"");
        QTest::newRow("a new line and a section")
            << "x\r\n[DefaultInstall]\nDelReg=y" << QByteArray("SCHEME_NAME = \"x[DefaultInstall]DelReg=y\"")
            << QByteArray("CUR_DIR = \"Cursors\\x___DefaultInstall__DelReg_y\"");
        QTest::newRow("commas and slashes") << "a,b\\..\\c" << QByteArray("SCHEME_NAME = \"a,b\\..\\c\"")
                                            << QByteArray("CUR_DIR = \"Cursors\\a_b_.._c\"");
    }

    void aNameCannotAddLines() {
        QFETCH(QString, name);
        QFETCH(QByteArray, schemeLine);
        QFETCH(QByteArray, dirLine);
        const QByteArray plain = installInf("Mine", {"Arrow.cur"});
        const QByteArray inf = installInf(name, {"Arrow.cur"});
        QCOMPARE(inf.count('\n'), plain.count('\n'));
        // The line breaks on both sides make the match cover a whole line, so extra text before or
        // after it fails.
        QVERIFY2(inf.contains("\r\n" + schemeLine + "\r\n"), inf.constData());
        QVERIFY2(inf.contains("\r\n" + dirLine + "\r\n"), inf.constData());
    }

    void aNameOutsideAsciiIsUtf16() {
        const QByteArray inf = installInf(QStringLiteral("Zeiger \u00fc"), {"Arrow.cur"});
        QVERIFY(inf.startsWith("\xFF\xFE"));
        // Skips the two bytes of the byte order mark and counts 16-bit units, not bytes. The mark
        // is the little-endian one, so this reading relies on a little-endian machine.
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(inf.constData() + 2),
                                                (inf.size() - 2) / 2);
        QVERIFY(text.contains(QStringLiteral("SCHEME_NAME = \"Zeiger \u00fc\"\r\n")));
    }

    // --theme there, --wincursors back: the same pixels, hotspots and rates.
    void thereAndBack() {
        QVERIFY(QDir().mkpath(path("mine")));
        IconFamily arrow;
        arrow.isCursor = true;
        arrow.images = {{art(32, 0), 8, false, QPoint(3, 5)}};
        QVERIFY(writeBytes(path("mine/Normal Select.cur"), encodeIconFamily(arrow)));
        AnimatedCursor busy;
        for (int i = 0; i < 3; ++i)
            busy.frames.append({true, {{art(32, i + 1), 8, false, QPoint(16, 10 + i)}}});
        // Rates of 2 and 5 are 33.3 and 83.3 milliseconds, but Xcursor delays are whole
        // milliseconds, so the rounding there and back has to land on the same rates.
        busy.rates = {2, 5, 9};
        QVERIFY(writeBytes(path("mine/Busy.ani"), encodeAnimatedCursor(busy)));
        IconFamily pin = arrow;
        // Art of its own, so that a pin replaced by the arrow would be noticed.
        pin.images[0].pixels = art(32, 7);
        QVERIFY(writeBytes(path("mine/Location Select.cur"), encodeIconFamily(pin)));

        // Size 64 is asked for beside the drawn 32, which is why the arrow comes back with two
        // images. The theme lands in a folder named after it, and that folder is the source of the
        // way back.
        const CursorThemeOutcome theme = writeCursorTheme({path("mine"), path("icons"), "Mine", {64}});
        QVERIFY2(theme.ok(), qPrintable(theme.error));
        const WindowsCursorSetOutcome set = writeWindowsCursorSet({path("icons/Mine"), path("back"), {}, {}});
        QVERIFY2(set.ok(), qPrintable(set.error));
        QCOMPARE(set.written, (QStringList{"Arrow.cur", "Wait.ani", "Pin.cur", "install.inf"}));

        const IconFamily a = decodeIconFamily(readAll(path("back/Arrow.cur"))).family;
        QCOMPARE(a.images.size(), 2);
        QCOMPARE(a.images[0].pixels, arrow.images[0].pixels);
        QCOMPARE(a.images[0].hotspot, QPoint(3, 5));
        // scaled() takes the nearest pixel by default, so doubling turns each pixel into a 2 x 2
        // block and an exact comparison is possible.
        QCOMPARE(a.images[1].pixels, arrow.images[0].pixels.scaled(64, 64)); // a whole scale
        QCOMPARE(decodeIconFamily(readAll(path("back/Pin.cur"))).family.images[0].pixels, art(32, 7));
        const DecodedAnimatedCursor b = decodeAnimatedCursor(readAll(path("back/Wait.ani")));
        QVERIFY2(b.ok(), qPrintable(b.error));
        QCOMPARE(b.cursor.rates, busy.rates);
        // Hotspots differ from frame to frame (y is 10, 11, 12), so one hotspot used for the whole
        // animation would fail here.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(b.cursor.frames[i].images[0].pixels, busy.frames[i].images[0].pixels);
            QCOMPARE(b.cursor.frames[i].images[0].hotspot, busy.frames[i].images[0].hotspot);
        }
    }
};

// QImage works without a GUI application, so these tests run with no display.
QTEST_GUILESS_MAIN(TestWindowsCursorSet)
#include "tst_windows_cursor_set.moc"
