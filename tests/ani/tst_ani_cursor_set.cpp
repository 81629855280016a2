// The composer's Export Cursor Set: the cursor-set window opens on the
// folder the frames come from, else on the folder the composer lists.

#include "ani/ani_cursor_set.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;

// Runs the export command with no answer scripted, which counts as a cancel, and looks only at the
// request that reached the dialogs. The composer lists the same folder in both rows and has either
// two frames or none, so the folder and name offered to the window depend on the frame list alone.
class TestAniCursorSet : public QObject {
    Q_OBJECT

  private slots:
    void opensOnTheFramesFolder_data() {
        QTest::addColumn<bool>("framed");
        QTest::newRow("frames from another folder") << true;
        QTest::newRow("no frames: the folder shown") << false;
    }
    void opensOnTheFramesFolder() {
        QFETCH(bool, framed);
        test::EditorFixture f;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("roles")));
        QVERIFY(QDir().mkpath(dir.filePath("shown")));
        AniComposer composer{f.editor, {"/"}};
        QVERIFY(composer.setFolder(dir.filePath("shown")));
        // The composer lists "shown" and the second frame lies there too, so "roles" can come only
        // from the first frame.
        if (framed) composer.frames = {dir.filePath("roles/arrow.cur"), dir.filePath("shown/wait.cur")};

        QVERIFY(!cmdExportSet_Click(f.editor, composer)); // cancelled
        QCOMPARE(f.dialogs.cursorSetRequests.size(), std::size_t(1));
        const QString source = f.dialogs.cursorSetRequests[0].source;
        // Compared as QDir, so that two spellings of one folder count as equal.
        QCOMPARE(QDir(source), QDir(dir.filePath(framed ? "roles" : "shown")));
        QCOMPARE(f.dialogs.cursorSetRequests[0].name, QString(framed ? "roles" : "shown"));
    }
};

QTEST_GUILESS_MAIN(TestAniCursorSet)
#include "tst_ani_cursor_set.moc"
