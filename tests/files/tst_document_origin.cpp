// The document remembers the file it came from, and Save writes back what
// was opened: same file, kind, depth and hotspot. A document that has no icon
// or cursor file of its own asks where to go. Every road in starts the
// history afresh.

#include "document/history.h"
#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/extract_command.h"
#include "files/hotspot.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/icon_info.h"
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
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// Files made by the encoders are brought in through the editor's own commands, edited, saved and
// decoded again, to check which file was written and in which kind, depth and hotspot. Dialog
// answers are queued before a command runs, and the requests it made are inspected afterwards, so
// an empty request list proves that nothing was asked. The fixture begins as an untitled document
// with a used history, which lets the tests see whether a load replaces both. Its edit step
// changes one pixel, records it and marks the document modified, as Save needs to be tested on
// changed work.
QByteArray cursorBytes(int depth, QPoint hotspot) {
    return encodeCursor(encodeIcon(picture(32, 32), Transparent, depth), hotspot.x(), hotspot.y());
}

// The editor is constructed from the dialogs, settings and clipboard, so these are declared before
// it: they are then built first and destroyed last.
struct Fixture {
    test::ScriptedDialogs d;
    MemorySettings s;
    MemoryClipboard c;
    Editor e{d, s, c};
    QTemporaryDir dir;
    Fixture() {
        // The indexes run from 0 to 46, and each text names its own index. The tests recognise the
        // question about unsaved work as m24 and the message about further files as m46.
        for (int i = 0; i <= 46; ++i)
            e.lang.MessageTable << QStringLiteral("m%1").arg(i);
        e.lang.MessageTable[10] = QStringLiteral("Untitled");
        e.file.lblPath = e.lang.msg(10);
        // Temporary files go into a subfolder, so a listing of the files in dir shows just the
        // documents.
        e.file.tempIconPath = dir.filePath(QStringLiteral("scratch/temp.ico"));
        // Stands in for the dialogs' cursor writer with the real one: the temporary icon is loaded
        // and written to the target with the chosen hotspot. If loading fails, nothing is written
        // and the result is false.
        d.writeCursor = [](const QString& temp, const QString& target, QPoint p) {
            HotspotWriter w;
            return w.load(temp) && w.writeCursor(target, p.x(), p.y());
        };
        // A history of three steps, the last one undone.
        for (int i = 0; i < 3; ++i) {
            e.doc.picReal.setPixel(i, 4, RGB(1, 2, 3));
            RecordStep(e);
        }
        // Leaves a step to redo as well as steps to undo, so a load has both lists to clear.
        UndoStep(e);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    void edit() {
        // The pixel is set directly in the picture, so the step and the modified mark have to be
        // added by hand. Pictures need to be at least 8 pixels on each side.
        e.doc.picReal.setPixel(7, 7, RGB(255, 255, 255));
        RecordStep(e);
        e.file.Modified = true;
    }
    IconImageInfo info(const QString& name) const {
        const auto images = describeIcon(readAll(path(name)));
        // A file with no readable image or with several gives a default value, so the checks on
        // depth and hotspot speak of a file with exactly one image.
        return images.size() == 1 ? images.front() : IconImageInfo{};
    }
};

} // namespace

class TestDocumentOrigin : public QObject {
    Q_OBJECT
  private slots:
    void noFileOfItsOwnAsks_data();
    void noFileOfItsOwnAsks();
    void saveWritesBackWhatWasOpened_data();
    void saveWritesBackWhatWasOpened();
    void saveAsStartsFromTheFile_data();
    void saveAsStartsFromTheFile();
    void typedExtensionDecidesTheKind_data();
    void typedExtensionDecidesTheKind();
    void everyLoadStartsTheHistoryAfresh_data();
    void everyLoadStartsTheHistoryAfresh();
    void handedOverPathAsksAsOpenDoes();
    void severalFilesOpenTheFirst();
    void recentFilesCompareCanonicalPaths();
    void untitledInAnotherLanguageAsks();
};

void TestDocumentOrigin::noFileOfItsOwnAsks_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("content"); // empty: a picture written by Qt
    // The content holds no icons, yet the extraction succeeds and leaves a document without a file
    // of its own.
    QTest::newRow("extracted from a program") << "app.exe" << QByteArray("not a program");
    QTest::newRow("opened bitmap") << "app.bmp" << QByteArray();
    QTest::newRow("opened png") << "app.png" << QByteArray();
    // Writing back one image would lose the other, which cannot be read.
    QTest::newRow("icon of two images, one unreadable")
        << "app2.ico" << QByteArray("\0\0\1\0\2\0", 6);
}

// Save after Extract or a picture never writes beside the source unasked:
// it runs Save As offering "<stem>.ico", and cancelling writes nothing.
void TestDocumentOrigin::noFileOfItsOwnAsks() {
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    Fixture f;
    const QString file = f.path(source);
    if (source.endsWith(".ico")) {
        // Two 16 x 16 entries: a 24-bit image, and one whose block lies
        // beyond the file.
        const QByteArray one = encodeIcon(picture(16, 16), Transparent, 24);
        // The 6-byte header announces two images, and the 16-byte entry of the one-image icon is
        // used for both. That makes 6 + 2 * 16 = 38 bytes before the image data.
        QByteArray two = content + one.mid(6, 16) + one.mid(6, 16);
        for (int entry = 0; entry < 2; ++entry) {
            // The first entry points to byte 38, where the image data begins; the second points
            // far past the end of the file.
            const quint32 offset = entry == 0 ? 6 + 2 * 16 : 0x7fff0000u;
            // The offset is the last field of an entry, 12 bytes in, lowest byte first. For the
            // first entry, 38 is written to bytes 18 to 21 as 26 00 00 00 in hexadecimal.
            for (int b = 0; b < 4; ++b) two[6 + entry * 16 + 12 + b] = char((offset >> (8 * b)) & 0xff);
        }
        // In the one-image icon the data starts after 6 + 16 = 22 bytes.
        QVERIFY(writeBytes(file, two + one.mid(22)));
        QVERIFY(OPEN_FILE(f.e, file));
    } else if (content.isEmpty()) {
        QVERIFY(picture(20, 20).save(file));
        QVERIFY(OPEN_FILE(f.e, file));
    } else {
        QVERIFY(writeBytes(file, content));
        QVERIFY(EXTRACT_FILE(f.e, file));
    }
    const QString stem = QFileInfo(source).completeBaseName();
    const QString beside = f.path(stem + ".ico");
    // What must survive the cancelled Save: the opened icon itself, or else an icon that already
    // lies beside the source under the name that will be offered.
    const QByteArray old = source.endsWith(".ico") ? readAll(file) : QByteArray("the user's own icon");
    if (!source.endsWith(".ico")) QVERIFY(writeBytes(beside, old));
    // The title shows no file name even after a successful open, since Save has no file it may
    // write back to.
    QCOMPARE(f.e.file.caption, QStringLiteral("Untitled - Pixelvane"));
    f.edit();

    QVERIFY(!mnuNormalSave_Click(f.e)); // the Save As dialog is cancelled
    QCOMPARE(f.d.fileRequests.size(), std::size_t(1));
    QCOMPARE(f.d.fileRequests.front().fileName, stem + ".ico");
    // Neither the opened icon nor the one beside the source has been touched by merely offering
    // its name.
    QCOMPARE(readAll(source.endsWith(".ico") ? file : beside), old);
    QVERIFY(f.e.file.Modified);

    // Confirmed, it writes the chosen file and the document is that file's.
    const QString chosen = f.path("chosen.ico");
    // The file and the depth are queued together, because a confirmed Save As of an icon asks for
    // both.
    f.d.files.push_back(Choice{chosen, 1});
    f.d.depths.push_back(4);
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.info("chosen.ico").depth, 4);
    QCOMPARE(f.e.file.caption, QStringLiteral("chosen.ico - Pixelvane"));
    f.edit();
    QVERIFY(mnuNormalSave_Click(f.e));
    // One request was cancelled and one confirmed. The third Save adds none, because the document
    // now belongs to chosen.ico.
    QCOMPARE(f.d.fileRequests.size(), std::size_t(2)); // the second Save asks nothing
}

void TestDocumentOrigin::saveWritesBackWhatWasOpened_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QPoint>("hotspot"); // (-1, -1): an icon
    QTest::newRow("24-bit cursor") << "arrow.cur" << 24 << QPoint(5, 9);
    // The hotspot lies in the last column and the first row of a 32 x 32 image, the edge of what
    // is valid.
    QTest::newRow("1-bit cursor") << "b.cur" << 1 << QPoint(31, 0);
    QTest::newRow("24-bit icon") << "a.ico" << 24 << QPoint(-1, -1);
    QTest::newRow("4-bit icon") << "f.ico" << 4 << QPoint(-1, -1);
}

// The session's last depth (1 bit here) does not touch a file that has its own.
void TestDocumentOrigin::saveWritesBackWhatWasOpened() {
    QFETCH(QString, name);
    QFETCH(int, depth);
    QFETCH(QPoint, hotspot);
    Fixture f;
    const bool cursor = hotspot.x() >= 0;
    const QString file = f.path(name);
    QVERIFY(writeBytes(file, cursor ? cursorBytes(depth, hotspot)
                                    : encodeIcon(picture(32, 32), Transparent, depth)));
    QVERIFY(OPEN_FILE(f.e, file));
    QCOMPARE(f.e.file.lblPath, file);
    QCOMPARE(f.e.file.caption, name + " - Pixelvane");
    // Set to a depth other than the row's, 24 for the 1-bit cursor and 1 for the others, so a Save
    // that took the session's depth would be noticed.
    f.e.file.SaveDepth = depth == 1 ? 24 : 1;
    f.edit();

    QVERIFY(mnuNormalSave_Click(f.e));
    QVERIFY(f.d.fileRequests.empty());
    QVERIFY(f.d.initialHotspots.empty()); // no hotspot window
    QVERIFY(f.d.messages.empty());
    const IconImageInfo written = f.info(name);
    QCOMPARE(written.isCursor, cursor);
    QCOMPARE(written.depth, depth);
    if (cursor) QCOMPARE(written.hotspot, hotspot);
    // Save leaves no extra file beside the document; the listing takes in files only, not the
    // scratch folder.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(f.e.doc.picReal.pixel(7, 7), RGB(255, 255, 255)); // the edit, in the reloaded file
    QVERIFY(!f.e.file.Modified);
}

void TestDocumentOrigin::saveAsStartsFromTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("offered");
    QTest::newRow("cursor") << "p.cur" << cursorBytes(4, {6, 2}) << "p.cur";
    // The frames differ in depth and hotspot, so the checks below show that the first one, with
    // (6, 2), was taken. The offered name changes to .cur, as a single frame is saved as a cursor.
    QTest::newRow("animated cursor: its first frame")
        << "w.ani" << encodeAni({cursorBytes(24, {6, 2}), cursorBytes(1, {1, 1})}, 6) << "w.cur";
}

// Save As starts at the document's kind, depth and hotspot, whatever filter
// the last Save As left remembered.
void TestDocumentOrigin::saveAsStartsFromTheFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, offered);
    Fixture f;
    f.e.settings.write(DialogSection, SaveAsDirKey, f.dir.path() + "/");
    // The remembered filter is the icon one, which must give way to the cursor filter, 3, once a
    // cursor is open.
    f.e.settings.write(DialogSection, SaveAsIndexKey, "1");
    QVERIFY(writeBytes(f.path(name), bytes));
    QVERIFY(OPEN_FILE(f.e, f.path(name)));
    // An explicit empty choice cancels the window, so the first call only shows what it offered.
    f.d.files.push_back(std::nullopt);
    QVERIFY(!mnuSave_Click(f.e));
    QCOMPARE(f.d.fileRequests.back().fileName, offered);
    QCOMPARE(f.d.fileRequests.back().filterIndex, 3);

    // The answers for one complete Save As are queued before the call: the file with its filter, a
    // Yes and the hotspot.
    f.d.files.push_back(Choice{f.path("q.cur"), 3});
    f.d.answers.push_back(Dialogs::Answer::Yes);
    f.d.hotspots.push_back(QPoint(6, 2));
    QVERIFY(mnuSave_Click(f.e));
    // This is the point the hotspot window was opened with, which comes from the document and not
    // from the answer queued for it.
    QCOMPARE(f.d.initialHotspots.back(), std::optional<QPoint>(QPoint(6, 2)));
    QCOMPARE(f.info("q.cur").hotspot, QPoint(6, 2));

    QVERIFY(writeBytes(f.path("f.ico"), encodeIcon(picture(16, 16), Transparent, 4)));
    QVERIFY(OPEN_FILE(f.e, f.path("f.ico")));
    f.d.files.push_back(Choice{f.path("g.ico"), 1});
    QVERIFY(mnuSave_Click(f.e));
    // The depth window opens at the 4 bits of the icon just loaded, although the document before
    // it was a cursor.
    QCOMPARE(f.d.initialDepths.back(), 4);
}

void TestDocumentOrigin::typedExtensionDecidesTheKind_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    // The third byte is the type, 1 for an icon and 2 for a cursor. The length is given because
    // the strings begin with a zero byte, where a plain conversion would stop.
    const QByteArray icon("\0\0\1\0", 4), cursor("\0\0\2\0", 4);
    QTest::newRow("cursor name, icon filter") << "p.cur" << 1 << "p.cur" << cursor;
    QTest::newRow("bitmap name, icon filter") << "a.bmp" << 1 << "a.bmp" << QByteArray("BM");
    QTest::newRow("icon name, cursor filter") << "a.ico" << 3 << "a.ico" << icon;
    QTest::newRow("icon name, bitmap filter") << "a.ico" << 2 << "a.ico" << icon;
    // Without an extension the filter decides and its extension is added, so "bare" becomes
    // "bare.cur".
    QTest::newRow("bare name, cursor filter") << "bare" << 3 << "bare.cur" << cursor;
    // An extension that is neither icon, cursor nor bitmap stays in the name, while the content
    // follows the filter: a.png holds a cursor.
    QTest::newRow("other extension: the filter's kind") << "a.png" << 3 << "a.png" << cursor;
}

void TestDocumentOrigin::typedExtensionDecidesTheKind() {
    QFETCH(QString, typed);
    QFETCH(int, filterIndex);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    Fixture f;
    f.d.files.push_back(Choice{f.path(typed), filterIndex});
    f.d.hotspots.push_back(QPoint(1, 1));
    QVERIFY(mnuSave_Click(f.e));
    QVERIFY(readAll(f.path(written)).startsWith(magic));
    // The document and the recent files take the name as written, including an added extension.
    QCOMPARE(f.e.file.lblPath, f.path(written));
    QCOMPARE(f.e.file.RecentFileList.at(0), f.path(written));
}

void TestDocumentOrigin::everyLoadStartsTheHistoryAfresh_data() {
    QTest::addColumn<QString>("road");
    for (const char* road : {"Open", "Recent Files", "drop", "command line", "handed over", "Extract"})
        QTest::newRow(road) << road;
}

// Undo cannot step back past a load into the old document (or the blank
// start-up image), whichever way the file came in.
void TestDocumentOrigin::everyLoadStartsTheHistoryAfresh() {
    QFETCH(QString, road);
    Fixture f;
    // Extract gets a file without icons, and the other roads a 16 x 16 icon, which is why two
    // widths are expected below.
    const QString file = f.path(road == "Extract" ? "lib.so" : "x.ico");
    QVERIFY(writeBytes(file, road == "Extract" ? QByteArray("not a program")
                                               : encodeIcon(picture(16, 16), Transparent, 24)));
    if (road == "Open") {
        f.d.files.push_back(Choice{file, 1});
        mnuOpen_Click(f.e);
    } else if (road == "Recent Files") {
        // The menu opens an entry by its index, so the file has to be put at the head of the list
        // first.
        addRecentFile(f.e, file);
        mnuRecentFiles_Click(f.e, 0);
    } else if (road == "drop") {
        dropFile(f.e, file);
    } else if (road == "command line") {
        startUpDocument(f.e, QStringList{file});
    } else if (road == "handed over") {
        openHandedOver(f.e, {file});
    } else {
        f.d.files.push_back(Choice{file, 1});
        mnuExtract_Click(f.e);
    }
    // Kept before the undo and redo below, which must both leave the picture as it is.
    const QImage loaded = f.e.doc.picReal.toImage();
    QCOMPARE(loaded.width(), road == "Extract" ? 32 : 16);
    // The loaded picture is itself the one step left, so there is nothing before it to go back to.
    QCOMPARE(f.e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(f.e.history.RedoSteps.empty());
    QVERIFY(!f.e.view.cmdUndoVisible);
    QVERIFY(!f.e.view.cmdRedoVisible);
    QVERIFY(!f.e.file.Modified);
    UndoStep(f.e);
    RedoStep(f.e);
    QCOMPARE(f.e.doc.picReal.toImage(), loaded);
    // The fixture's steps never set the modified mark, so no road had a reason to ask about
    // unsaved work.
    QVERIFY(f.d.messages.empty());
}

// A second start's file is asked about as File > Open asks: Cancel keeps the work.
void TestDocumentOrigin::handedOverPathAsksAsOpenDoes() {
    Fixture f;
    const QString file = f.path("x.ico");
    QVERIFY(writeBytes(file, encodeIcon(picture(16, 16), Transparent, 24)));
    f.edit();
    // A copy of the edited picture, to prove that Cancel kept the work and not just the modified
    // mark.
    const QImage work = f.e.doc.picReal.toImage();
    f.d.answers.push_back(Dialogs::Answer::Cancel);
    openHandedOver(f.e, {file});
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    QCOMPARE(f.d.messages.front().text, QStringLiteral("m24"));
    QCOMPARE(f.e.doc.picReal.toImage(), work);
    QVERIFY(f.e.file.Modified);

    // No gives up the changes, so this time the same file replaces the document.
    f.d.answers.push_back(Dialogs::Answer::No);
    openHandedOver(f.e, {file});
    QCOMPARE(f.e.file.lblPath, file);
}

// Each argument is one path; the first opens, one message names the others.
void TestDocumentOrigin::severalFilesOpenTheFirst() {
    Fixture f;
    // The space in the first name shows that an argument is not split. The other two files are
    // never created, since they are only named in the message.
    const QString a = f.path("a b.ico"), b = f.path("b.cur"), c = f.path("c.ico");
    QVERIFY(writeBytes(a, encodeIcon(picture(16, 16), Transparent, 24)));
    startUpDocument(f.e, QStringList{a, b, c});
    QCOMPARE(f.e.file.lblPath, a);
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    const QString text = f.d.messages.front().text;
    // The message lists the files left out and not the one that was opened.
    QVERIFY2(text.startsWith("m46") && text.contains(b) && text.contains(c) && !text.contains(a),
             qPrintable(text));
}

void TestDocumentOrigin::recentFilesCompareCanonicalPaths() {
    Fixture f;
    // The folder has to exist for the path through "sub/.." below to resolve.
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    const QString file = f.path("a.ico");
    QVERIFY(writeBytes(file, "x"));
    QVERIFY(QFile::link(file, f.path("link.ico")));
    addRecentFile(f.e, file);
    // This file does not exist and so has no canonical path; it is kept as given.
    addRecentFile(f.e, f.path("other.ico"));
    addRecentFile(f.e, f.path("sub/../a.ico"));
    addRecentFile(f.e, f.path("link.ico"));
    // Four additions leave two entries. The detour through sub moves a.ico back to the front, and
    // the link resolves to that same file, so it adds nothing and the third place is still empty.
    QCOMPARE(f.e.file.RecentFileList.mid(0, 3),
             (QStringList{QFileInfo(file).canonicalFilePath(), f.path("other.ico"), QString()}));
}

// Named "Unbenannt.ico" before the language changed: still no file of its
// own, so Save asks rather than write that name into the current folder.
void TestDocumentOrigin::untitledInAnotherLanguageAsks() {
    Fixture f;
    // Neither a full path nor the current language's word for an untitled document, so comparing
    // with that word alone would not recognise it.
    f.e.file.lblPath = QStringLiteral("Unbenannt.ico");
    f.edit();
    QVERIFY(!mnuNormalSave_Click(f.e));
    QCOMPARE(f.d.fileRequests.size(), std::size_t(1));
    // A relative name is looked up in the current folder, where a Save without asking would have
    // put it.
    QVERIFY(!QFile::exists("Unbenannt.ico"));
    // Naming the document afresh brings the title back to the current language.
    setUntitled(f.e);
    QCOMPARE(f.e.file.caption, QStringLiteral("Untitled - Pixelvane"));
}

QTEST_MAIN(TestDocumentOrigin)
#include "tst_document_origin.moc"
