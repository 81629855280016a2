// The composer's rules and Create, and the viewer's Open, without windows.

#include "ani/ani_composer.h"
#include "ani/ani_viewer.h"
#include "document/recent_files.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::ScriptedDialogs;
using pv::test::Transparent;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// The frame is one flat colour except for a transparent pixel at (0, 0). The flat colour tells the
// frames apart in a preview, and the corner shows how transparency is painted.
QByteArray cursorFrame(int size, QRgb colour) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, toQRgb(Transparent));
    return encodeCursor(encodeIcon(image, Transparent, 24), 1, 1);
}

// Unlike cursorFrame, the bytes are not passed through encodeCursor, so this is a plain icon for
// the case where an icon is accepted as a frame.
QByteArray iconFile() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 0));
    return encodeIcon(image, Transparent, 4);
}

// An editor whose message table holds the two composer messages.
struct Fixture : EditorFixture {
    // Only entries 30 and 31 get text of their own. A lookup at any other index yields "unused",
    // which the message comparisons would reject.
    Fixture() {
        QStringList table(44, QStringLiteral("unused"));
        table[30] = QStringLiteral("interval below one");
        table[31] = QStringLiteral("no frames");
        editor.lang.MessageTable = table;
    }
};

// A folder of cursor files (and things that are not).
struct CursorFolder {
    QTemporaryDir dir;
    CursorFolder() {
        // The entries test the file list's filter: the extension matches in either case, c.ico is
        // left out although its bytes are a cursor, and the directory sub.cur is left out although
        // its name fits. The list is therefore A.CUR, b.cur. Sizes and colours differ so that a
        // preview pixel identifies its file.
        writeBytes(dir.filePath("b.cur"), cursorFrame(32, qRgb(0, 0, 255)));
        writeBytes(dir.filePath("A.CUR"), cursorFrame(16, qRgb(255, 0, 0)));
        writeBytes(dir.filePath("c.ico"), cursorFrame(16, qRgb(0, 255, 0)));
        QDir(dir.path()).mkdir("sub.cur");
    }
    // Without a name this gives the folder itself, as setFolder and the settings expect it.
    QString path(const QString& name = {}) const {
        return name.isEmpty() ? dir.path() : dir.filePath(name);
    }
};

} // namespace

// Every test builds its own fixture, so none depends on another's state. The scripted dialogs
// answer file requests from the queue f.dialogs.files, and an empty queue acts as Cancel. Messages
// and requests are recorded in order, so a test can check both what was asked and that nothing
// was. Qt Test runs a test once for each row of its _data function.
class TestAniComposer : public QObject {
    Q_OBJECT

  private slots:
    // Deleting a row selects the one before it. When the first row goes, row 1 of the remaining
    // list is selected, or the last row if there are fewer. So three frames without frame 0 leave
    // "1" and "2" with "2" selected, two frames leave row 0, and a single frame leaves -1.
    void deletingSelectsTheNeighbour_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("first of three") << 3 << 0 << QStringList{"1", "2"} << 1;
        QTest::newRow("middle of three") << 3 << 1 << QStringList{"0", "2"} << 0;
        QTest::newRow("last of three") << 3 << 2 << QStringList{"0", "1"} << 1;
        QTest::newRow("first of two") << 2 << 0 << QStringList{"1"} << 0;
        QTest::newRow("the only one") << 1 << 0 << QStringList{} << -1;
        // With no selection, Delete must leave both the list and the -1 untouched.
        QTest::newRow("nothing selected") << 2 << -1 << QStringList{"0", "1"} << -1;
    }
    void deletingSelectsTheNeighbour() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(QStringList, left);
        QFETCH(int, selectedAfter);
        Fixture f;
        AniComposer c(f.editor, {"/"});
        // Each frame is named after its original index, so the remaining list shows exactly which
        // one went. No such files are needed, as deleting works on the list alone.
        for (int i = 0; i < count; ++i)
            c.frames.append(QString::number(i));
        c.selectedFrame = selected;
        c.cmdDelete_Click();
        QCOMPARE(c.frames, left);
        QCOMPARE(c.selectedFrame, selectedAfter);
    }

    void addingFramesFromTheCursorList() {
        Fixture f;
        CursorFolder folder;
        AniComposer c(f.editor, {"/"});
        QVERIFY(c.setFolder(folder.path()));
        QCOMPARE(c.files(), QStringList({"A.CUR", "b.cur"}));

        c.cmdAdd_Click(); // nothing selected
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("You must select a file to add !"));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral(" Pixelvane "));
        QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
        QVERIFY(c.frames.isEmpty());

        // Row 1 is b.cur. Add appends that one, and each Add All appends the whole file list,
        // A.CUR then b.cur. Repeats are kept, which gives 1 + 2 + 2 = 5 frames.
        QVERIFY(c.fleFile_Click(1));
        c.cmdAdd_Click();
        c.cmdAddAll_Click();
        c.cmdAddAll_Click();
        const QString a = folder.path("A.CUR"), b = folder.path("b.cur");
        QCOMPARE(c.frames, QStringList({b, a, b, a, b}));
        // A row in the middle is selected first, so that the reset to -1 is a visible change.
        c.selectedFrame = 2;
        c.cmdDeleteAll_Click();
        QVERIFY(c.frames.isEmpty());
        QCOMPARE(c.selectedFrame, -1);
    }

    void framesOfSeveralFoldersMix() {
        Fixture f;
        CursorFolder one, two;
        // Replaces the second folder's b.cur with a smaller cyan one. Both folders now hold a file
        // of the same name but different content, so a frame kept by name alone would show up as
        // the wrong picture.
        writeBytes(two.path("b.cur"), cursorFrame(8, qRgb(0, 255, 255)));
        AniComposer c(f.editor, {"/"});
        QVERIFY(c.setFolder(one.path()));
        c.cmdAddAll_Click();
        // The trailing slash is deliberate: folder() must later return the path without it.
        QVERIFY(c.setFolder(two.path() + "/"));
        QVERIFY(c.fleFile_Click(1));
        c.cmdAdd_Click();
        const QStringList paths{one.path("A.CUR"), one.path("b.cur"), two.path("b.cur")};
        QCOMPARE(c.framePaths(), paths);
        // Each is previewed and written from its own folder.
        QCOMPARE(c.lstFiles_Click(1)->pixel(20, 20), qRgb(0, 0, 255));
        // Pixel (5, 5) lies inside the 8 pixel frame; further out the preview would show only its
        // background.
        QCOMPARE(c.lstFiles_Click(2)->pixel(5, 5), qRgb(0, 255, 255));
        QTemporaryDir out;
        // This queued choice answers the save dialog that cmdCreate_Click opens.
        f.dialogs.files.push_back(Dialogs::FileChoice{out.filePath("mix.ani"), 1});
        QVERIFY(cmdCreate_Click(f.editor, c));
        QCOMPARE(readAll(out.filePath("mix.ani")),
                 encodeAni({readAll(paths[0]), readAll(paths[1]), readAll(paths[2])}, 1));

        QVERIFY(!c.setFolder(two.path("b.cur"))); // not a folder: nothing changes
        QCOMPARE(c.folder(), two.path());
        QVERIFY(c.folderListing().startsWith("/"));
        QVERIFY(c.folderListing().contains(two.path()));
        // The listing starts at the root and ends with the subfolder, so sub.cur, kept out of
        // files(), appears here as a folder.
        QCOMPARE(c.folderListing().last(), two.path("sub.cur"));
    }

    void theStoredDriveAndFolderComeBackAtLoad() {
        CursorFolder folder;
        {
            Fixture f;
            AniComposer c(f.editor, {"/", "/media/stick"});
            QVERIFY(c.setFolder(folder.path()));
            c.drDir_MouseUp();
            QCOMPARE(f.settings.read(DialogSection, ComposerDirKey), folder.path());
            QCOMPARE(f.settings.read(DialogSection, ComposerDriveKey), QStringLiteral("/"));
        }
        Fixture f;
        f.settings.write(DialogSection, ComposerDirKey, folder.path());
        // A drive that is not in the list given to the composer below, so the load has to skip it
        // and still apply the stored folder.
        f.settings.write(DialogSection, ComposerDriveKey, QStringLiteral("C:\\"));
        AniComposer c(f.editor, {"/", "/media/stick"});
        // Leftovers from an earlier use, set so that Form_Load can be seen to empty the list and
        // put the interval back to 10.
        c.frames = QStringList{"old"};
        c.txtInterval = "99";
        c.Form_Load();
        QCOMPARE(c.folder(), folder.path());
        QCOMPARE(c.drive(), QStringLiteral("/")); // an unknown drive is ignored
        QVERIFY(c.frames.isEmpty());
        QCOMPARE(c.txtInterval, QStringLiteral("10"));

        // A stored folder that has gone leaves the start folder.
        f.settings.write(DialogSection, ComposerDirKey, folder.path("gone"));
        AniComposer later(f.editor, {"/"});
        // The start folder is read before the load and compared afterwards, so the test does not
        // depend on which folder it is.
        const QString start = later.folder();
        later.Form_Load();
        QCOMPARE(later.folder(), start);
    }

    void aDriveThatCannotBeReadFallsBackToTheRoot() {
        Fixture f;
        AniComposer c(f.editor, {"/", "/media/not-mounted-here"});
        // The path is offered as a drive but is not expected to exist, so both the drive and the
        // folder must end at the root.
        c.drvDrive_Change("/media/not-mounted-here");
        QCOMPARE(c.drive(), QStringLiteral("/"));
        QCOMPARE(c.folder(), QStringLiteral("/"));
        // This asks the running system, whose other drives vary, so only the root is checked.
        QVERIFY(availableDrives().startsWith("/"));
    }

    void thePreviewHasTheDocumentsSize() {
        // The 48 by 48 document lies between the two cursor sizes, 64 and 16, so one preview has
        // to be cut and the other leaves space around it.
        EditorFixture f(nullptr, 48, 48);
        QTemporaryDir dir;
        writeBytes(dir.filePath("big.cur"), cursorFrame(64, qRgb(0, 0, 255)));
        writeBytes(dir.filePath("small.cur"), cursorFrame(16, qRgb(255, 0, 0)));
        writeBytes(dir.filePath("broken.cur"), "nothing");
        AniComposer c(f.editor, {"/"});
        c.Form_Load();
        QVERIFY(c.setFolder(dir.path()));
        QCOMPARE(c.files(), QStringList({"big.cur", "broken.cur", "small.cur"}));
        const auto big = c.fleFile_Click(0);
        QVERIFY(big);
        QCOMPARE(big->size(), QSize(48, 48));
        QCOMPARE(big->pixel(47, 47), qRgb(0, 0, 255));   // cut at the right and bottom
        QCOMPARE(big->pixel(0, 0), qRgb(255, 255, 255)); // transparent on white
        // A listed file that cannot be decoded gives no preview.
        QVERIFY(!c.fleFile_Click(1));
        c.frames = QStringList{dir.filePath("small.cur")};
        const auto small = c.lstFiles_Click(0);
        QVERIFY(small);
        QCOMPARE(small->pixel(5, 5), qRgb(255, 0, 0));
        // The 16 pixel frame sits unscaled at the top left, so (20, 20) is outside it and white.
        // Stretched to 48 pixels, the frame would cover that point in red.
        QCOMPARE(small->pixel(20, 20), qRgb(255, 255, 255));
    }

    void createChecksBeforeAskingForAName_data() {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const int critical = int(Dialogs::Icon::Critical);
        QTest::newRow("abc") << "abc" << 1 << "interval below one" << critical;
        QTest::newRow("0") << "0" << 1 << "interval below one" << critical;
        // Both the interval and the frame count are wrong here, and the interval message must win,
        // which fixes the order of the checks.
        QTest::newRow("0.5") << "0.5" << 0 << "interval below one" << critical;
        QTest::newRow("no frames") << "10" << 0 << "no frames" << int(Dialogs::Icon::Exclamation);
        // The number is valid and a frame is present, so only the upper limit can refuse it. Its
        // text does not come from the fixture's message table.
        QTest::newRow("rate too large") << "99999999999" << 1 << "too long" << critical;
    }
    void createChecksBeforeAskingForAName() {
        QFETCH(QString, interval);
        QFETCH(int, frames);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Fixture f;
        AniComposer c(f.editor, {"/"});
        c.txtInterval = interval;
        // The frame a.cur is never created. Since the single message concerns the interval or the
        // empty list, these checks must come before the frames are read.
        c.frames = QStringList(frames, "a.cur");
        QVERIFY(!cmdCreate_Click(f.editor, c));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(f.dialogs.messages[0].text.contains(message));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral(" Pixelvane "));
        QCOMPARE(int(f.dialogs.messages[0].icon), icon);
        // No save dialog may have opened, as the user should not pick a name for a file that
        // cannot be made.
        QVERIFY(f.dialogs.fileRequests.empty());
    }

    void createWritesTheFramesInListOrder() {
        Fixture f;
        CursorFolder folder;
        QTemporaryDir out;
        AniComposer c(f.editor, {"/"});
        QVERIFY(c.setFolder(folder.path()));
        // The order differs from the folder's and b.cur appears twice, so sorting the frames or
        // dropping repeats would change the written bytes.
        c.frames = QStringList{folder.path("b.cur"), folder.path("A.CUR"), folder.path("b.cur")};
        c.txtInterval = "25";
        const QString target = out.filePath("walk.ani");
        QVERIFY(writeBytes(target, QByteArray(5000, 'x'))); // replaced, not appended to
        f.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        const auto written = cmdCreate_Click(f.editor, c);
        QCOMPARE(written, std::optional<QString>(target));
        QVERIFY(f.dialogs.messages.empty());
        const QByteArray b = readAll(folder.path("b.cur")), a = readAll(folder.path("A.CUR"));
        // The interval 25 becomes 2 in the file, while the interval left alone in
        // framesOfSeveralFoldersMix gives 1.
        QCOMPARE(readAll(target), encodeAni({b, a, b}, 2));

        const Dialogs::FileRequest& asked = f.dialogs.fileRequests.at(0);
        QCOMPARE(asked.fileName, QStringLiteral("My Ani"));
        QCOMPARE(asked.filter, QStringLiteral("Animated Cursors (*.ani)|*.ani"));
        QVERIFY(asked.folder.isEmpty());
        // The folder is stored with a trailing slash and comes back in that form in the next
        // request.
        QCOMPARE(f.settings.read(DialogSection, AniDirKey), out.path() + "/");

        // The folder key alone is applied the next time.
        f.dialogs.files.push_back(std::nullopt);
        // The queued empty choice cancels this second Create, but its request is still recorded,
        // and the folder offered is what matters.
        QVERIFY(!cmdCreate_Click(f.editor, c));
        QCOMPARE(f.dialogs.fileRequests.at(1).folder, out.path() + "/");
    }

    void aFrameThatIsNoCursorIsRefusedBeforeAnythingIsWritten_data() {
        QTest::addColumn<QByteArray>("second"); // the second of three frames
        QTest::addColumn<QString>("message");   // empty: the file is written
        QTest::newRow("text") << QByteArray("not a cursor at all")
                              << "Error # 481 - frame 1, bad.cur, is not an icon or cursor: ";
        // The first 40 bytes of a good cursor: the file starts correctly but ends before its
        // picture does.
        QTest::newRow("cut short") << cursorFrame(16, qRgb(1, 2, 3)).left(40)
                                   << "Error # 481 - frame 1, bad.cur, is not an icon or cursor: ";
        // A complete animated cursor under a .cur name, so the decision has to come from the
        // content and not from the extension.
        QTest::newRow("an animated cursor")
            << encodeAni({cursorFrame(16, qRgb(1, 2, 3))}, 1)
            << "Error # 481 - frame 1, bad.cur, is not an icon or cursor: ";
        QTest::newRow("an icon plays") << iconFile() << QString();
    }
    void aFrameThatIsNoCursorIsRefusedBeforeAnythingIsWritten() {
        QFETCH(QByteArray, second);
        QFETCH(QString, message);
        Fixture f;
        CursorFolder folder;
        writeBytes(folder.path("bad.cur"), second);
        AniComposer c(f.editor, {"/"});
        // The bad file sits between two good ones, and the message calls it frame 1 because frames
        // are counted from 0.
        c.frames = QStringList{folder.path("b.cur"), folder.path("bad.cur"), folder.path("A.CUR")};
        const QString target = folder.path("walk.ani");
        // A choice is queued even for the rows that must fail. If Create asked for a name too
        // early, it would get one, and the checks for no request and no target file would catch
        // it.
        f.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        const auto written = cmdCreate_Click(f.editor, c);
        if (message.isEmpty()) {
            QCOMPARE(written, std::optional<QString>(target));
            QVERIFY(f.dialogs.messages.empty());
            return;
        }
        QVERIFY(!written);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY2(f.dialogs.messages[0].text.startsWith(message),
                 qPrintable(f.dialogs.messages[0].text));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral(" Pixelvane "));
        QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Critical);
        QVERIFY(f.dialogs.fileRequests.empty()); // no name asked for
        QVERIFY(!QFile::exists(target));
    }

    void cancellingChangesNothing() {
        Fixture f;
        CursorFolder folder;
        AniComposer c(f.editor, {"/"});
        QVERIFY(c.setFolder(folder.path()));
        c.frames = QStringList{folder.path("b.cur")};
        // No choice is queued, so the save dialog is cancelled. That is not an error: no message
        // appears and the folder setting stays empty.
        QVERIFY(!cmdCreate_Click(f.editor, c));
        QVERIFY(f.dialogs.messages.empty());
        QVERIFY(f.settings.read(DialogSection, AniDirKey).isEmpty());
    }

    void aMissingFrameLeavesTheTargetAlone() {
        Fixture f;
        CursorFolder folder;
        AniComposer c(f.editor, {"/"});
        QVERIFY(c.setFolder(folder.path()));
        // The first frame is readable and only the second is absent, so a target opened before all
        // frames were read would already have lost its old content.
        c.frames = QStringList{folder.path("b.cur"), folder.path("gone.cur")};
        const QString target = folder.path("keep.ani");
        QVERIFY(writeBytes(target, "old"));
        f.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        QVERIFY(!cmdCreate_Click(f.editor, c));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(f.dialogs.messages[0].text.contains("gone.cur"));
        QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Critical);
        QCOMPARE(readAll(target), QByteArray("old"));
    }

    void theViewerRemembersItsFolderOnlyAsAPair() {
        Fixture f;
        // Only the folder is stored, without its index, so the first request must ignore it and
        // offer an empty folder.
        f.settings.write(DialogSection, ViewAniDirKey, "/somewhere/");
        QVERIFY(!cmdOpen_Click(f.editor)); // cancelled: nothing stored
        QVERIFY(f.dialogs.fileRequests.at(0).folder.isEmpty());
        QVERIFY(f.dialogs.fileRequests.at(0).mustExist);
        QVERIFY(f.settings.read(DialogSection, ViewAniIndexKey).isEmpty());

        // The file need not exist, since cmdOpen_Click only returns the chosen name and stores its
        // folder and index; loading is left to loadForViewing.
        f.dialogs.files.push_back(Dialogs::FileChoice{"/x/a.ani", 1});
        QCOMPARE(cmdOpen_Click(f.editor), std::optional<QString>("/x/a.ani"));
        QCOMPARE(f.settings.read(DialogSection, ViewAniDirKey), QStringLiteral("/x/"));
        QCOMPARE(f.settings.read(DialogSection, ViewAniIndexKey), QStringLiteral("1"));
        // Cancelled again, but now both keys are stored, so the third request, at index 2, starts
        // in the remembered folder.
        cmdOpen_Click(f.editor);
        QCOMPARE(f.dialogs.fileRequests.at(2).folder, QStringLiteral("/x/"));
    }

    void theViewerReportsAFileItCannotPlay() {
        Fixture f;
        QTemporaryDir dir;
        // encodeAni packs the frame bytes as given, so the file is a proper animation whose frame
        // 0 cannot be decoded. The failure therefore concerns the frame and not the container.
        writeBytes(dir.filePath("bad.ani"), encodeAni({QByteArray("no cursor")}, 1));
        AniPlayer player;
        QVERIFY(!loadForViewing(f.editor, player, dir.filePath("bad.ani")));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(f.dialogs.messages[0].text.startsWith("Error # 481 - frame 0 is not an icon"));
        writeBytes(dir.filePath("good.ani"), encodeAni({cursorFrame(16, qRgb(1, 2, 3))}, 1));
        // The same player is used again, so a failed load must not keep a later good file from
        // loading.
        QVERIFY(loadForViewing(f.editor, player, dir.filePath("good.ani")));
    }
};

// QTEST_MAIN supplies main() for this one class. The .moc include must follow because the Q_OBJECT
// class is declared in a source file; without it the meta-object code would not be linked in.
QTEST_MAIN(TestAniComposer)
#include "tst_ani_composer.moc"
