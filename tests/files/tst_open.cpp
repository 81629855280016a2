// Open, drop, recent files and extraction on an editor with scripted
// dialogs; the files are built here in code.

#include "document/canvas.h"
#include "document/history.h"
#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/extract_command.h"
#include "files/open_commands.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_codec.h"
#include "support/bytes.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using Choice = Dialogs::FileChoice;
using pv::test::Transparent;
using pv::test::picture;
using pv::test::writeBytes;

namespace {

// An X11 cursor whose image of nominal size 32 is `im` (its transparent
// pixels of alpha 0) with the hotspot (2, 3), the first of two frames and
// after an image of nominal size 16.
QByteArray xcursorOf(const QImage& im) {
    // Straight ARGB32 is needed here because pixel() and setPixel() below work on plain values:
    // the marker colour is matched exactly and replaced by 0, clear in every channel.
    // Premultiplying comes afterwards, when the image is handed to the encoder.
    QImage argb = im.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) == toQRgb(Transparent)) argb.setPixel(x, y, 0);
    // The 8 x 8 decoy stands in both wrong places, under nominal size 16 and as the second frame
    // of 32. A reader that picks the wrong entry yields a picture 8 wide instead of the expected
    // one.
    const QImage other = picture(8, 8).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The three hotspots differ, (1, 1), (2, 3) and (4, 4), so a test that finds (2, 3) knows
    // which image was taken, not just that some hotspot was read.
    return encodeXcursor({{16, other, {1, 1}, 0},
                          {32, argb.convertToFormat(QImage::Format_ARGB32_Premultiplied), {2, 3}, 40},
                          {32, other, {4, 4}, 40}});
}

// Writes `name` holding a w x h picture in the format its extension names;
// an X11 cursor when it has none.
bool makeFile(const QString& path, int w, int h) {
    // suffix() gives the text after the last dot of the file name, so a dot in the temporary
    // folder's name has no effect. Lowering it lets walk.ANI be written as an animated cursor.
    const QString ext = QFileInfo(path).suffix().toLower();
    const QImage im = picture(w, h);
    if (ext.isEmpty()) return writeBytes(path, xcursorOf(im));
    if (ext == "ico") return writeBytes(path, encodeIcon(im, Transparent, 24));
    if (ext == "cur") return writeBytes(path, encodeCursor(encodeIcon(im, Transparent, 24), 2, 3));
    if (ext == "ani") // the picture first, a frame of another size after it
        return writeBytes(path, encodeAni({encodeCursor(encodeIcon(im, Transparent, 24), 2, 3),
                                           encodeCursor(encodeIcon(picture(8, 8), Transparent, 4), 1, 1)},
                                          6));
    // Even at quality 100 JPEG changes pixels, so opensAtItsSize compares sizes but not pixels for
    // it.
    if (ext == "jpeg" || ext == "jpg") return im.save(path, "JPEG", 100);
    // The remaining extensions, such as bmp and png, serve directly as Qt format names. save()
    // returns false when it cannot write, which callers catch by verifying the result.
    return im.save(path, ext.toLatin1().constData());
}

// An editor in the state that is easiest to harm: untitled, with drawn pixels, recorded steps and
// unsaved work. The editor is built from the dialogs, settings and clipboard, so these are
// declared before it and outlive it.
struct Fixture {
    test::ScriptedDialogs d;
    MemorySettings s;
    MemoryClipboard c;
    Editor e{d, s, c};
    QTemporaryDir dir;
    Fixture() {
        // Each message text is its own number, so an expectation such as "m24" shows which entry
        // of the language table was used, whatever its wording. Entry 10 gets a real word because
        // captions and paths are compared with it.
        for (int i = 0; i <= 44; ++i)
            e.lang.MessageTable << QStringLiteral("m%1").arg(i);
        e.lang.MessageTable[10] = QStringLiteral("Untitled");
        e.file.lblPath = e.lang.msg(10);
        // Two different pixels, each followed by a recorded step, leave something to undo. A
        // history that is wrongly reset can then be told from one that was kept.
        e.doc.picReal.setPixel(4, 4, RGB(1, 2, 3));
        RecordStep(e);
        e.doc.picReal.setPixel(5, 5, RGB(1, 2, 3));
        RecordStep(e);
        // Set last, so the commands that guard unsaved work have something to ask about. OPEN_FILE
        // called directly asks nothing: opensAtItsSize finds no message after it.
        e.file.Modified = true;
    }
    // Builds the name without creating a file, so it also serves for files that must be missing.
    // The folder and its contents go when the fixture is destroyed.
    QString path(const QString& name) const { return dir.filePath(name); }
};

// What a failed or refused open must leave as it was.
struct Snapshot {
    // Taken by the constructor before the action under test; same() then compares these values
    // with the editor's current ones.
    QImage image;
    int width, height, cell;
    QString path;
    std::size_t steps;
    bool modified;
    explicit Snapshot(const Editor& e)
        : image(e.doc.picReal.toImage()), width(e.doc.IconWidth), height(e.doc.IconHeight), cell(e.doc.CellWidth),
          path(e.file.lblPath), steps(e.history.UndoSteps.size()), modified(e.file.Modified) {}
    // The steps are compared by their number, not their content, and the recent files list is not
    // covered. Tests that care about the list check it separately.
    bool same(const Editor& e) const {
        return image == e.doc.picReal.toImage() && width == e.doc.IconWidth && height == e.doc.IconHeight &&
               cell == e.doc.CellWidth && path == e.file.lblPath && steps == e.history.UndoSteps.size() &&
               modified == e.file.Modified;
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. Test functions build their own Fixture, so no document, settings or
// temporary folder carries over from one row to the next.
class TestOpen : public QObject {
    Q_OBJECT
  private slots:
    void opensAtItsSize_data();
    void opensAtItsSize();
    void largePictureGoesThroughImport_data();
    void largePictureGoesThroughImport();
    void failuresLeaveTheDocument_data();
    void failuresLeaveTheDocument();
    void loadErrorNamesTheFile_data();
    void loadErrorNamesTheFile();
    void openCommand_data();
    void openCommand();
    void allSupportedComesFirst();
    void storedOpenIndexIsShiftedOnce_data();
    void storedOpenIndexIsShiftedOnce();
    void dropAndRecent();
    void anAnimatedCursorIsOpenedNotExtracted();
    void anX11CursorOpensAsACursor_data();
    void anX11CursorOpensAsACursor();
    void extractCommand();
};

// The expected cell sizes fit 320 divided by the longer side, rounded: 320 / 16 = 20, 320 / 48 =
// 6.67 gives 7, and 24 x 12 counts as 24, where 13.3 gives 13.
void TestOpen::opensAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("cellW");
    QTest::addColumn<QString>("documentName");
    // documentName: what Save writes, or empty when the picture has no icon
    // or cursor file of its own (Save asks, offering the name in brackets).
    QTest::newRow("16x16 icon") << "x.ico" << 16 << 16 << 20 << "x.ico";
    QTest::newRow("cursor") << "x.cur" << 48 << 48 << 7 << "x.cur";
    // The file's second frame is 8 x 8, so a width of 24 proves that the first one was opened.
    QTest::newRow("animated cursor: its first frame") << "w.ani" << 24 << 24 << 13 << "(w.cur)";
    QTest::newRow("bitmap 40x30") << "b.bmp" << 40 << 30 << 8 << "(b.ico)";
    QTest::newRow("png 24x12") << "g.png" << 24 << 12 << 13 << "(g.ico)";
    QTest::newRow("jpeg: the extension is replaced") << "p.jpeg" << 20 << 20 << 16 << "(p.ico)";
    // 64 x 64 still opens directly. No import result is scripted here, and without one a picture
    // that needs the import is refused, as the "refused" row of largePictureGoesThroughImport
    // shows.
    QTest::newRow("png 64x64") << "q.png" << 64 << 64 << 5 << "(q.ico)";
    QTest::newRow("X11 cursor: by its content, a cursor") << "pointer" << 32 << 32 << 10 << "(pointer.cur)";
}

void TestOpen::opensAtItsSize() {
    QFETCH(QString, name);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, cellW);
    QFETCH(QString, documentName);
    Fixture f;
    const QString file = f.path(name);
    QVERIFY(makeFile(file, w, h));

    QVERIFY(OPEN_FILE(f.e, file));
    QCOMPARE(int(f.e.doc.IconWidth), w);
    QCOMPARE(int(f.e.doc.IconHeight), h);
    QCOMPARE(int(f.e.doc.CellWidth), cellW);
    QCOMPARE(f.e.doc.picReal.width(), w);
    if (!name.endsWith("jpeg")) { // lossy
        // The top right corner holds the transparent colour in the test picture. The X11 cursor
        // stores that pixel with alpha 0, so for it this also checks that clear pixels come back
        // as the marker colour.
        QCOMPARE(f.e.doc.picReal.pixel(w - 1, 0), Transparent);
        QCOMPARE(f.e.doc.picReal.toImage(), picture(w, h));
    }
    // Brackets mark a picture that Save cannot write back: the document stays Untitled and the
    // name is merely proposed. mid(1) and chopped(1) strip them, so "(w.cur)" becomes "w.cur".
    if (documentName.startsWith('(')) {
        QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled"));
        QCOMPARE(f.e.file.caption, QStringLiteral("Untitled - Pixelvane"));
        QCOMPARE(f.e.file.proposedName, documentName.mid(1).chopped(1));
    } else {
        QCOMPARE(f.e.file.lblPath, f.path(documentName));
        QCOMPARE(f.e.file.caption, documentName + " - Pixelvane");
    }
    // Messages 2 and 3 label the two sizes: a 24 x 12 picture reads " m2 =24 ; m3 = 12".
    QCOMPARE(sizeText(f.e), QStringLiteral(" m2 =%1 ; m3 = %2").arg(w).arg(h));
    QVERIFY(f.e.tool.pixelDraw());
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1)); // the history starts afresh
    QCOMPARE(f.e.file.RecentFileList.at(0), file);               // the file as opened
    QVERIFY(f.d.messages.empty());
}

// The target is the size the import is asked to produce. For bitmaps each side is limited to 64 on
// its own, so 300 x 200 gives 64 x 64 and 100 x 40 gives 64 x 40.
void TestOpen::largePictureGoesThroughImport_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bitmap 300x200") << "a.bmp" << QSize(300, 200) << QSize(64, 64) << true;
    QTest::newRow("bitmap 100x40: its height stays")
        << "a.bmp" << QSize(100, 40) << QSize(64, 40) << true;
    // The same 100 x 40 as the bitmap above, yet the target is the full square: the kind of file
    // decides, not just the size.
    QTest::newRow("png 100x40") << "a.png" << QSize(100, 40) << QSize(64, 64) << true;
    QTest::newRow("X11 cursor 96x96") << "big" << QSize(96, 96) << QSize(64, 64) << true;
    QTest::newRow("refused") << "a.bmp" << QSize(300, 200) << QSize(64, 64) << false;
}

void TestOpen::largePictureGoesThroughImport() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(bool, accepted);
    Fixture f;
    const Snapshot before(f.e);
    QVERIFY(makeFile(f.path(name), size.width(), size.height()));
    // Leaving the script empty stands for a user who cancels the import. The cells of 16 x 10 are
    // unequal on purpose of the check: a size worked out from a 64 wide picture would be 5, so
    // finding them proves they came from the dialog.
    if (accepted)
        f.d.imports.push_back(
            Dialogs::ImportResult{picture(target.width(), target.height()), 16, 10});

    QCOMPARE(OPEN_FILE(f.e, f.path(name)), accepted);
    // The import is asked for once whether it is then accepted or refused.
    QCOMPARE(f.d.importRequests.size(), std::size_t(1));
    const Dialogs::ImportRequest& asked = f.d.importRequests.front();
    QCOMPARE(QSize(asked.IconWidth, asked.IconHeight), target);
    // The dialog receives the picture at its full size; nothing has shrunk it to the target
    // beforehand.
    QCOMPARE(asked.picture.size(), size);
    QCOMPARE(asked.TransparentColor, Transparent);
    QVERIFY(!asked.ImportForPaste);
    if (accepted) {
        QCOMPARE(QSize(f.e.doc.IconWidth, f.e.doc.IconHeight), target);
        QCOMPARE(QSize(f.e.doc.CellWidth, f.e.doc.CellHeight), QSize(16, 10)); // the import's cells
        QCOMPARE(f.e.doc.picReal.toImage(), picture(target.width(), target.height()));
        QCOMPARE(f.e.file.RecentFileList.at(0), f.path(name));
    } else {
        // Refusing is a choice, not a failure: the document is unchanged, the file does not enter
        // the recent list and no error is shown.
        QVERIFY(before.same(f.e));
        QCOMPARE(f.e.file.RecentFileList.at(0), QString());
        QVERIFY(f.d.messages.empty());
    }
}

// A null array and an empty one differ here: the test writes a file unless the content is null, so
// the first row leaves the name without a file.
void TestOpen::failuresLeaveTheDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::newRow("missing file") << "gone.ico" << QByteArray();
    QTest::newRow("not a picture") << "text.bmp" << QByteArray("plain words, no pixels");
    // The length is passed because the text contains zero bytes. The six byte header announces one
    // icon, but only 4 of its 16 byte directory entry follow, beginning with 16 x 16.
    QTest::newRow("damaged icon") << "bad.ico" << QByteArray("\0\0\1\0\1\0\20\20\0\0", 10);
    const QByteArray xcursor = xcursorOf(picture(32, 32));
    // Losing the last 100 bytes leaves the header and the table at the front whole, so the reader
    // has to notice that the data they point to is short.
    QTest::newRow("X11 cursor cut off") << "cut" << xcursor.left(xcursor.size() - 100);
    QByteArray huge = xcursor;
    // The file header takes 16 bytes and the table 3 x 12, so the first image starts at 52. Its
    // width and height follow 16 bytes further on, as two little-endian numbers: a0 86 01 00 is
    // 0x186a0, or 100000. The pixels stay as they were, so the size claims far more than the file
    // holds.
    huge.replace(52 + 16, 8, QByteArray::fromHex("a0860100a0860100")); // 100000 x 100000
    QTest::newRow("X11 cursor of 100000 x 100000") << "huge" << huge;
}

void TestOpen::failuresLeaveTheDocument() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    Fixture f;
    if (!content.isNull()) QVERIFY(writeBytes(f.path(name), content));
    const Snapshot before(f.e);

    QVERIFY(!OPEN_FILE(f.e, f.path(name)));
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    // The message must open with the full path and then carry a reason of some length, so a bare
    // prefix fails the size check below.
    const QString lead = "Error: " + f.path(name) + ": ";
    QVERIFY2(f.d.messages.at(0).text.startsWith(lead), qPrintable(f.d.messages.at(0).text));
    QVERIFY(f.d.messages.at(0).text.size() > lead.size());
    QCOMPARE(f.d.messages.at(0).icon, Dialogs::Icon::Exclamation);
    QVERIFY(before.same(f.e));
    // Snapshot does not cover the recent list, hence the separate check that a failed file is not
    // put there.
    QCOMPARE(f.e.file.RecentFileList.at(0), QString());
}

// The path is put in front unless the reason already contains it in full. The last row shows that
// the bare file name is not enough: the user would not learn which folder is meant.
void TestOpen::loadErrorNamesTheFile_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("reason without the path")
        << "the icon directory is truncated" << "Error: /home/x/a.ico: the icon directory is truncated";
    QTest::newRow("reason naming the path")
        << "cannot write /home/x/a.ico: disk full" << "Error: cannot write /home/x/a.ico: disk full";
    QTest::newRow("reason naming only the file name")
        << "a.ico is damaged" << "Error: /home/x/a.ico: a.ico is damaged";
}

void TestOpen::loadErrorNamesTheFile() {
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(loadErrorText(QStringLiteral("/home/x/a.ico"), reason), text);
}

// The first row scripts a file as well, so if Cancel were ignored the file would open and the test
// would fail. Answer No means going on without saving.
void TestOpen::openCommand_data() {
    QTest::addColumn<Dialogs::Answer>("saveAnswer");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancelled save question") << Dialogs::Answer::Cancel << true << false;
    QTest::newRow("cancelled file dialog") << Dialogs::Answer::No << false << false;
    QTest::newRow("opened") << Dialogs::Answer::No << true << true;
}

// The history is reset only once a file has been chosen and loaded.
void TestOpen::openCommand() {
    QFETCH(Dialogs::Answer, saveAnswer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, opened);
    Fixture f;
    const QString file = f.path("o.ico");
    QVERIFY(makeFile(file, 16, 16));
    // Answers and files are queued before the command runs, and the scripted dialogs hand them out
    // when asked. With no file queued the file dialog counts as cancelled.
    f.d.answers.push_back(saveAnswer);
    if (fileChosen) f.d.files.push_back(Choice{file, 2});
    const Snapshot before(f.e);

    mnuOpen_Click(f.e);
    // The fixture is unsaved, so the save question, message 24, comes first in all three rows,
    // before a file is asked for.
    QCOMPARE(f.d.messages.at(0).text, QStringLiteral("m24"));
    if (!opened) {
        QVERIFY(before.same(f.e));
        QVERIFY(f.e.history.canUndo());
        return;
    }
    QCOMPARE(f.d.fileRequests.at(0).filter, openFilter(f.e));
    QVERIFY(f.d.fileRequests.at(0).mustExist);
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(!f.e.view.cmdUndoVisible); // the Undo button's rule
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(int(f.e.doc.IconWidth), 16);
    // The folder is remembered with a trailing slash, and the filter index as the dialog returned
    // it: 2 from the queued choice.
    QCOMPARE(f.s.read(DialogSection, OpenDirKey), f.dir.path() + '/');
    QCOMPARE(f.s.read(DialogSection, OpenIndexKey), QStringLiteral("2"));
}

// The first filter shows every kind the later ones show, named from the
// language file.
void TestOpen::allSupportedComesFirst() {
    Fixture f;
    // The filter string alternates names and patterns between bars. Four filters give 8 parts:
    // names at 0, 2, 4, 6 and patterns at 1, 3, 5, 7, which is why the loop starts at 3 and steps
    // by 2.
    const QStringList parts = openFilter(f.e).split('|');
    QCOMPARE(parts.size(), 8);
    QVERIFY(parts.at(0).startsWith("m42 ("));
    const QStringList all = parts.at(1).split(';');
    for (int i = 3; i < parts.size(); i += 2)
        for (const QString& pattern : parts.at(i).split(';'))
            QVERIFY2(all.contains(pattern), qPrintable(pattern));
    // Only the first name comes from the language table; the later ones are fixed English text,
    // compared here in full together with their order.
    QCOMPARE(parts.mid(2).join('|'),
             QStringLiteral("Icons (*.ico;*.cur;*.ani)|*.ico;*.cur;*.ani|Images (*.bmp)|*.bmp|"
                            "Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.wmf)|"
                            "*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.wmf"));
}

// Indexes count from 1. With "all supported" placed in front, each older filter moved down by one,
// so a stored 1 for icons must now be asked for as 2.
void TestOpen::storedOpenIndexIsShiftedOnce_data() {
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<int>("asked");
    QTest::newRow("nothing stored") << QString() << 1;
    QTest::newRow("icons") << "1" << 2;
    QTest::newRow("bitmaps") << "2" << 3;
    QTest::newRow("pictures") << "3" << 4;
}

// A user's earlier filter choice still names the same filter; the choice made
// in the new list is not moved again.
void TestOpen::storedOpenIndexIsShiftedOnce() {
    QFETCH(QString, stored);
    QFETCH(int, asked);
    Fixture f;
    // With nothing unsaved the open command goes straight to the file dialog, so the requests can
    // be counted without scripting answers.
    f.e.file.Modified = false;
    f.s.write(DialogSection, OpenDirKey, f.dir.path() + '/');
    if (!stored.isEmpty()) f.s.write(DialogSection, OpenIndexKey, stored);
    mnuOpen_Click(f.e); // cancelled
    QCOMPARE(f.d.fileRequests.at(0).filterIndex, stored.isEmpty() ? 1 : asked);
    // The file does not exist, so loading fails, yet the filter picked in the dialog is
    // remembered. It is 1, and the third request must ask for 1 again, not for 2.
    f.d.files.push_back(Choice{f.path("gone.ico"), 1});
    mnuOpen_Click(f.e);
    mnuOpen_Click(f.e);
    // The second request repeats the first one's index: cancelling the dialog in between has not
    // shifted the stored value a second time.
    QCOMPARE(f.d.fileRequests.at(1).filterIndex, stored.isEmpty() ? 1 : asked);
    QCOMPARE(f.d.fileRequests.at(2).filterIndex, 1);
}

// Drops open pictures and extract anything else; unsaved work is asked
// about first, as the history goes with the old document. Recent items open
// through the same road.
void TestOpen::dropAndRecent() {
    Fixture f;
    const QString icon = f.path("d.ico");
    const QString text = f.path("notes.txt");
    QVERIFY(makeFile(icon, 24, 24));
    QVERIFY(writeBytes(text, "hello\n"));

    // Cancel keeps the start-up document, still 32 wide, and the question is the one message so
    // far.
    f.d.answers.push_back(Dialogs::Answer::Cancel);
    dropFile(f.e, icon);
    QCOMPARE(int(f.e.doc.IconWidth), 32);
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    f.d.answers.push_back(Dialogs::Answer::No);
    dropFile(f.e, icon);
    QCOMPARE(int(f.e.doc.IconWidth), 24);
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1));

    // The document just opened is unmodified, so this drop asks nothing and the message count
    // stays at 2 below. The text file is no picture, so its icon is extracted at 32 x 32 and
    // offered under its base name.
    dropFile(f.e, text);
    QCOMPARE(int(f.e.doc.IconWidth), 32);
    QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled"));
    QCOMPARE(f.e.file.proposedName, QStringLiteral("notes.ico"));
    // The newest file comes first, and extracted files are listed as well as opened ones.
    QCOMPARE(f.e.file.RecentFileList.at(0), text);
    QCOMPARE(f.e.file.RecentFileList.at(1), icon);
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(!f.e.view.cmdUndoVisible);
    QCOMPARE(f.d.messages.size(), std::size_t(2));
    f.d.messages.clear();

    // Item 1 is the icon again: opened, not extracted, and listed once.
    mnuRecentFiles_Click(f.e, 1);
    // Choosing item 1 moves it to the front and pushes the text file to 1; a second entry for the
    // icon would show up here.
    QCOMPARE(int(f.e.doc.IconWidth), 24);
    QCOMPARE(f.e.file.RecentFileList.at(0), icon);
    QCOMPARE(f.e.file.RecentFileList.at(1), text);

    // A dropped file that has gone: the extraction's error, nothing changed.
    const Snapshot before(f.e);
    // The extension is not one of a picture, so the missing file takes the extraction road, whose
    // error has the same "Error: path: " lead as a failed open.
    dropFile(f.e, f.path("gone.exe"));
    QVERIFY(before.same(f.e));
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    QVERIFY(f.d.messages.at(0).text.startsWith("Error: " + f.path("gone.exe") + ": "));
}

// Dropped, or named on the command line: its first frame, not the desktop's
// icon for the file.
void TestOpen::anAnimatedCursorIsOpenedNotExtracted() {
    Fixture f;
    const QString ani = f.path("walk.ANI");
    QVERIFY(makeFile(ani, 24, 24));
    f.d.answers.push_back(Dialogs::Answer::No); // the fixture's unsaved change
    dropFile(f.e, ani);
    QCOMPARE(f.e.doc.picReal.toImage(), picture(24, 24));
    // The single message is the question about unsaved work; opening the cursor adds none.
    QCOMPARE(f.d.messages.size(), std::size_t(1));

    // A second editor, because the first already shows this picture and could not prove that the
    // command line loaded it.
    Fixture started;
    startUpDocument(started.e, QStringList{ani});
    QCOMPARE(started.e.doc.picReal.toImage(), picture(24, 24));
    // Not a file Save can write back: the first Save asks.
    QCOMPARE(started.e.file.caption, QStringLiteral("Untitled - Pixelvane"));
}

// The road is a key that the test turns into a different entry point; the checks after it are
// shared, so the five must end in the same state.
void TestOpen::anX11CursorOpensAsACursor_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("Open") << "open";
    QTest::newRow("drop") << "drop";
    QTest::newRow("Recent Files") << "recent";
    QTest::newRow("command line") << "start";
    QTest::newRow("second start") << "handed";
}

// Every road in reads the content, not the name (it has none to go by): the
// cursor's 32 image, and the first Save offers a cursor at its hotspot.
void TestOpen::anX11CursorOpensAsACursor() {
    QFETCH(QString, road);
    Fixture f;
    const QString file = f.path("left_ptr");
    QVERIFY(makeFile(file, 32, 32));
    f.d.answers.push_back(Dialogs::Answer::No); // the fixture's unsaved change
    if (road == "open") {
        f.d.files.push_back(Choice{file, 1});
        mnuOpen_Click(f.e);
    } else if (road == "drop") {
        dropFile(f.e, file);
    } else if (road == "recent") {
        // The list is filled by hand, as nothing has been opened yet, and then item 0 is chosen
        // like a menu entry.
        f.e.file.RecentFileList[0] = file;
        mnuRecentFiles_Click(f.e, 0);
    } else if (road == "start") {
        startUpDocument(f.e, QStringList{file});
    } else {
        openHandedOver(f.e, QStringList{file});
    }
    QCOMPARE(f.e.doc.picReal.toImage(), picture(32, 32));
    // (2, 3) belongs to the first frame of nominal size 32. Finding (1, 1) or (4, 4) would mean
    // that the smaller image or the second frame was read.
    QCOMPARE(f.e.file.hotspot, std::optional<QPoint>(QPoint(2, 3)));
    QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled"));
    QCOMPARE(f.e.file.proposedName, QStringLiteral("left_ptr.cur"));
    QCOMPARE(f.e.file.RecentFileList.at(0), file);
    QVERIFY(!f.e.file.Modified);

    // A broken one is refused with the reader's reason, not extracted.
    const QString broken = f.path("broken");
    // The images start at byte 52, so 60 bytes keep the table but only 8 bytes of the first image.
    // That is why the message below speaks of image 0.
    QVERIFY(writeBytes(broken, xcursorOf(picture(32, 32)).left(60)));
    const Snapshot before(f.e);
    f.d.messages.clear();
    loadGivenFile(f.e, broken);
    QVERIFY(before.same(f.e));
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    // The reader's reason names just the file, not its path, so the path is put in front, as in
    // the last row of loadErrorNamesTheFile.
    QCOMPARE(f.d.messages.at(0).text,
             "Error: " + broken + ": broken is not a readable X11 cursor: image 0 is cut off");
}

void TestOpen::extractCommand() {
    Fixture f;
    const QString text = f.path("lib.so");
    // Despite its name the file is plain text. Extraction must still succeed and give a 32 x 32
    // picture.
    QVERIFY(writeBytes(text, "not a program"));
    QVERIFY(makeFile(f.path("big.ico"), 48, 48));
    // Starting from 48 x 48, whose cells are 7, makes the later 32 and 10 visible as a change; the
    // fixture's own document is already 32 wide.
    QVERIFY(OPEN_FILE(f.e, f.path("big.ico")));
    f.e.file.Modified = true;

    // Cancelled dialog: nothing changes.
    f.d.answers.push_back(Dialogs::Answer::No);
    const Snapshot before(f.e);
    mnuExtract_Click(f.e);
    QVERIFY(before.same(f.e));
    QCOMPARE(f.d.fileRequests.at(0).filter, QString::fromLatin1(ExtractFilter));
    QCOMPARE(f.d.fileRequests.at(0).title, QStringLiteral("m43"));

    // The cancelled attempt left the document unsaved, so the question comes again and needs a
    // second answer.
    f.d.answers.push_back(Dialogs::Answer::No);
    f.d.files.push_back(Choice{text, 1});
    mnuExtract_Click(f.e);
    QCOMPARE(int(f.e.doc.IconWidth), 32);
    QCOMPARE(int(f.e.doc.CellWidth), 10);
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled")); // Save asks, offering lib.ico
    QCOMPARE(f.e.file.proposedName, QStringLiteral("lib.ico"));
    QCOMPARE(f.e.file.caption, QStringLiteral("Untitled - Pixelvane"));
    QCOMPARE(f.e.file.RecentFileList.at(0), text);
    QCOMPARE(f.s.read(DialogSection, ExtractIndexKey), QStringLiteral("1"));
}

// The generated moc file is included below because a class with Q_OBJECT is defined in this source
// file rather than in a header.
QTEST_MAIN(TestOpen)
#include "tst_open.moc"
