// The composer's Create X11 Cursor: the frame list and interval as one X11
// cursor, with Create's checks and a missing frame leaving the target alone.

#include "ani/ani_xcursor.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_codec.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// Takes the X11 export from small cursor files through to the bytes of the written target. Fixture
// fills a temporary folder, gives the editor a message table and points the composer at the
// folder. A test then sets the frame list, queues the save dialog's answer where one is needed,
// and runs cmdCreateXcursor_Click(). The outcome is read from the recorded messages and file
// requests and from the target itself.
QByteArray cursorFrame(QRgb colour, int x, int y) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return encodeCursor(encodeIcon(image, Transparent, 24), x, y);
}

// False for a short write as well as a failed open, so a test can check its own preparation before
// it runs the command.
bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives empty bytes, so a target that vanished differs from "old" in
// the last test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The base builds the editor before the composer that uses it. Members go in reverse order, so the
// folder is deleted only after the composer is gone.
struct Fixture : test::EditorFixture {
    QTemporaryDir dir;
    AniComposer composer{editor, {"/"}};
    Fixture() {
        // The table needs its full length before single entries can be assigned. The filler text
        // makes a wrongly chosen message show up in a comparison.
        QStringList table(46, QStringLiteral("unused"));
        table[30] = QStringLiteral("interval below one");
        table[XcursorSavedMessage] = QStringLiteral("saved");
        editor.lang.MessageTable = table;
        put(dir.filePath("a.cur"), cursorFrame(qRgb(255, 0, 0), 1, 2));
        put(dir.filePath("b.cur"), cursorFrame(qRgb(0, 0, 255), 3, 4));
        composer.setFolder(dir.path());
    }
    QStringList paths(const QStringList& names) const {
        QStringList all;
        for (const QString& name : names)
            all << dir.filePath(name);
        return all;
    }
};

} // namespace

class TestAniXcursor : public QObject {
    Q_OBJECT

  private slots:
    void framesBecomeImagesInListOrder() {
        Fixture f;
        // One file is listed twice and the names are out of order, so sorting the list or dropping
        // repeats would fail the checks below.
        f.composer.frames = f.paths({"b.cur", "a.cur", "b.cur"});
        // 25 ms is 1.5 sixtieths, which is taken as 2. Two sixtieths are 33.3 ms, hence the 33
        // expected of each image.
        f.composer.txtInterval = "25"; // 2/60 s
        const QString target = f.dir.filePath("wait");
        f.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        QCOMPARE(cmdCreateXcursor_Click(f.editor, f.composer), std::optional<QString>(target));
        QCOMPARE(f.dialogs.fileRequests.at(0).fileName, QStringLiteral("My Cursor"));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("saved"));

        const XcursorFile x = decodeXcursor(readAll(target));
        QVERIFY2(x.ok(), qPrintable(x.error));
        QCOMPARE(x.frames.size(), 3);
        const QList<QPoint> hotspots{{3, 4}, {1, 2}, {3, 4}};
        const QList<QRgb> colours{0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(x.frames[i].delayMs, 33u);
            QCOMPARE(x.frames[i].hotspot, hotspots[i]);
            QCOMPARE(x.frames[i].image.pixel(8, 8), colours[i]);
        }
    }

    void createsChecksComeFirst() {
        Fixture f;
        f.composer.frames = f.paths({"a.cur"});
        f.composer.txtInterval = "0";
        QVERIFY(!cmdCreateXcursor_Click(f.editor, f.composer));
        QCOMPARE(f.dialogs.messages.at(0).text, QStringLiteral("interval below one"));
        // The interval is refused before a file name is asked for.
        QVERIFY(f.dialogs.fileRequests.empty());
    }

    void aMissingFrameLeavesTheTargetAlone() {
        Fixture f;
        // The first frame is readable, so the command fails only at the second. The target must
        // still hold its old bytes by then.
        f.composer.frames = f.paths({"a.cur", "gone.cur"});
        const QString target = f.dir.filePath("keep");
        QVERIFY(put(target, "old"));
        f.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        QVERIFY(!cmdCreateXcursor_Click(f.editor, f.composer));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY2(f.dialogs.messages[0].text.contains("gone.cur"),
                 qPrintable(f.dialogs.messages[0].text));
        QCOMPARE(readAll(target), QByteArray("old"));
    }
};

QTEST_MAIN(TestAniXcursor)
#include "tst_ani_xcursor.moc"
