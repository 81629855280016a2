// Save As, Save and the save-changes prompt, run on an editor with scripted
// dialogs: what lands on disk, what the document shows afterwards, and what
// the title, recent files and remembered folder say.

#include "document/recent_files.h"
#include "files/hotspot.h"
#include "files/save_commands.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "support/bytes.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace pv;
using test::ScriptedDialogs;
using Choice = Dialogs::FileChoice;
using pv::test::readAll;
using pv::test::u16;
using pv::test::writeBytes;

namespace {

// Builds 40 numbered messages, so a test can tell from the text which entry was shown: "m18" is
// entry 18. Entry 10 is overwritten because the fixture takes the untitled name from it.
QStringList messageTable() {
    QStringList t;
    for (int i = 0; i < 40; ++i)
        t << QStringLiteral("m%1").arg(i);
    t[10] = QStringLiteral("Untitled");
    return t;
}

// Members are built in declaration order, and the editor is handed the dialogs, settings and
// clipboard, so those three stand before it. The constructor body runs once the temporary folder
// exists and may build paths in it.
struct Fixture {
    ScriptedDialogs d;
    MemorySettings s;
    MemoryClipboard c;
    Editor e{d, s, c};
    QTemporaryDir dir;
    Fixture() {
        e.lang.MessageTable = messageTable();
        e.file.lblPath = e.lang.msg(10);
        // Nothing in the fixture creates the scratch folder; cursorBranch reads the temporary icon
        // back from there, so the save has to make the folder itself.
        e.file.tempIconPath = dir.filePath(QStringLiteral("scratch/temp.ico"));
        // A drawing with a transparent corner, black, white and a colour that
        // the 16-colour table cannot hold.
        e.doc.picReal.setPixel(0, 0, e.doc.TransparentColor);
        e.doc.picReal.setPixel(1, 0, RGB(0, 0, 0));
        e.doc.picReal.setPixel(2, 0, RGB(255, 255, 255));
        e.doc.picReal.setPixel(3, 0, RGB(200, 30, 60));
        e.doc.picReal.setPixel(31, 31, RGB(10, 120, 250));
        e.file.Modified = true;
        // Does the file work of the hotspot dialog with the real writer: the temporary icon is
        // loaded, then written to the target with the chosen point. If the load fails, the &&
        // stops before the target is written and false comes back.
        d.writeCursor = [](const QString& temp, const QString& target, QPoint p) {
            HotspotWriter w;
            return w.load(temp) && w.writeCursor(target, p.x(), p.y());
        };
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Take this before saving: after Save As at a low depth the canvas holds the reduced picture,
    // not the drawn one.
    QImage drawing() const { return e.doc.picReal.toImage(); }
};

} // namespace

// Each test function builds its own Fixture, so queued answers, settings and files do not carry
// over between rows.
class TestSave : public QObject {
    Q_OBJECT
  private slots:
    void saveAsIconAtEachDepth_data();
    void saveAsIconAtEachDepth();
    void offeredNameFollowsRestoredFilter_data();
    void offeredNameFollowsRestoredFilter();
    void formatFollowsName_data();
    void formatFollowsName();
    void cursorBranch_data();
    void cursorBranch();
    void cancelledStepsChangeNothing_data();
    void cancelledStepsChangeNothing();
    void saveDispatchesOnName_data();
    void saveDispatchesOnName();
    void confirmSaveChanges_data();
    void confirmSaveChanges();
    void unwritableTarget_data();
    void unwritableTarget();
};

void TestSave::saveAsIconAtEachDepth_data() {
    QTest::addColumn<int>("depth");
    QTest::newRow("1 bit") << 1;
    QTest::newRow("4 bits") << 4;
    QTest::newRow("8 bits") << 8;
    QTest::newRow("24 bits") << 24;
}

// The whole road: draw, Save As, file equals the encoder's bytes, the canvas
// shows what the file holds.
void TestSave::saveAsIconAtEachDepth() {
    QFETCH(int, depth);
    Fixture f;
    // An older entry in slot 0 lets the test see the saved file put in front of it and the old one
    // moved to slot 1.
    f.s.write(RecentSection, QStringLiteral("0"), QStringLiteral("older"));
    const QString target = f.path(QStringLiteral("x.ico"));
    const QImage drawn = f.drawing();
    f.d.files.push_back(Choice{target, 1});
    f.d.depths.push_back(depth);

    QVERIFY(mnuSave_Click(f.e));

    const QByteArray bytes = readAll(target);
    QCOMPARE(bytes, encodeIcon(drawn, f.e.doc.TransparentColor, depth));
    // The canvas is compared with the decoded file rather than with the drawing, because below 24
    // bits colours change on the way: the pixel drawn as 200, 30, 60 comes back as another colour.
    const QImage expected = decodeIcon(bytes, f.e.doc.TransparentColor).image;
    QCOMPARE(f.e.doc.picReal.toImage(), expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(f.e.doc.picReal.pixel(0, 0), f.e.doc.TransparentColor);
    QCOMPARE(f.e.doc.picReal.pixel(1, 0), RGB(0, 0, 0));
    // Only true colour keeps an odd colour as drawn.
    QCOMPARE(f.e.doc.picReal.pixel(3, 0) == RGB(200, 30, 60), depth == 24);

    QCOMPARE(f.e.file.SaveDepth, depth);
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.file.lblPath, target);
    QCOMPARE(f.e.file.caption, QStringLiteral("x.ico - Pixelvane"));
    QCOMPARE(f.e.file.txtTitle, QStringLiteral("x.ico"));
    QCOMPARE(f.e.file.RecentFileList.at(0), target);
    QCOMPARE(f.e.file.RecentFileList.at(1), QStringLiteral("older"));
    QCOMPARE(f.s.read(DialogSection, SaveAsDirKey), f.dir.path() + '/');
    QCOMPARE(f.s.read(DialogSection, SaveAsIndexKey), QStringLiteral("1"));
    QCOMPARE(f.d.fileRequests.at(0).filter,
             QStringLiteral("Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|Cursors (*.cur)|*.cur"));
    QCOMPARE(f.d.fileRequests.at(0).fileName, QString()); // untitled: no name offered
    QVERIFY(f.d.messages.empty());
}

// The stored number picks the ending that replaces the one in doc.ico: 2 gives doc.bmp and 3 gives
// doc.cur. With nothing stored, or with 9 where the list has three filters, icons are the
// fallback.
void TestSave::offeredNameFollowsRestoredFilter_data() {
    QTest::addColumn<QString>("storedIndex"); // empty: nothing remembered
    QTest::addColumn<QString>("offered");
    QTest::newRow("nothing remembered") << QString() << "doc.ico";
    QTest::newRow("icons") << "1" << "doc.ico";
    QTest::newRow("bitmaps") << "2" << "doc.bmp";
    QTest::newRow("cursors") << "3" << "doc.cur";
    QTest::newRow("an index past the list") << "9" << "doc.ico";
}

// A document without a file of its own (here one extracted from doc.exe) is
// offered its name ending as the filter the dialog restores does.
void TestSave::offeredNameFollowsRestoredFilter() {
    QFETCH(QString, storedIndex);
    QFETCH(QString, offered);
    Fixture f;
    f.e.file.proposedName = QStringLiteral("doc.ico");
    if (!storedIndex.isEmpty()) {
        f.s.write(DialogSection, SaveAsDirKey, f.dir.path() + '/');
        f.s.write(DialogSection, SaveAsIndexKey, storedIndex);
    }
    // No file choice was queued, so the scripted dialog reports a cancel after recording the name
    // it was offered.
    QVERIFY(!mnuSave_Click(f.e)); // cancelled
    QCOMPARE(f.d.fileRequests.at(0).fileName, offered);
    QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled"));
}

// The name's extension decides the format even when the filter disagrees: a.bmp under filter 1 is
// written as a bitmap and a.ico under filter 2 as an icon.
void TestSave::formatFollowsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("icon filter, bmp name") << "a.bmp" << 1 << QByteArray("BM");
    QTest::newRow("bitmap filter") << "a.bmp" << 2 << QByteArray("BM");
    // The length is given because the bytes hold zeros. Without it the array would end at the
    // first one and be empty, and startsWith would then accept whatever was written.
    QTest::newRow("bitmap filter, ico name") << "a.ico" << 2 << QByteArray("\0\0\1\0", 4);
}

void TestSave::formatFollowsName() {
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    QFETCH(QByteArray, magic);
    Fixture f;
    const QImage drawn = f.drawing();
    // No depth is queued here, yet the icon row must save, so an empty depth queue does not count
    // as a cancel.
    f.d.files.push_back(Choice{f.path(name), filterIndex});
    QVERIFY(mnuSave_Click(f.e));
    const QByteArray bytes = readAll(f.path(name));
    QVERIFY(bytes.startsWith(magic));
    if (magic == "BM") {
        // The bitmap's file header takes 14 bytes and biBitCount lies 14 bytes into the
        // information header, hence offset 28. At 24 bits no colour is reduced, so the picture can
        // be compared with the drawing itself.
        QCOMPARE(u16(bytes, 28), 24); // biBitCount
        QCOMPARE(QImage(f.path(name)).convertToFormat(QImage::Format_RGB32), drawn);
    }
    QCOMPARE(f.e.file.lblPath, f.path(name));
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.file.RecentFileList.at(0), f.path(name));
}

void TestSave::cursorBranch_data() {
    QTest::addColumn<Dialogs::Answer>("trueColour");
    QTest::addColumn<int>("depth");
    QTest::newRow("No: 1 bit") << Dialogs::Answer::No << 1;
    QTest::newRow("Yes: 24 bits") << Dialogs::Answer::Yes << 24;
}

// Save As cursor asks for the depth, the hotspot dialog writes the file; a
// later Save writes the same cursor, depth and hotspot, without asking.
void TestSave::cursorBranch() {
    QFETCH(Dialogs::Answer, trueColour);
    QFETCH(int, depth);
    Fixture f;
    const QImage drawn = f.drawing();
    const QString target = f.path(QStringLiteral("p.cur"));
    f.d.files.push_back(Choice{target, 3});
    f.d.answers.push_back(trueColour);
    f.d.hotspots.push_back(QPoint(5, 7));

    QVERIFY(mnuSave_Click(f.e));
    QCOMPARE(f.d.messages.at(0).text, QStringLiteral("m18"));
    QCOMPARE(f.d.messages.at(0).title, QStringLiteral("m19"));
    QCOMPARE(f.e.file.SaveDepth, depth);
    const QByteArray icon = encodeIcon(drawn, f.e.doc.TransparentColor, depth);
    // The reduced icon goes to the temporary path and is still there after the save. The target
    // has to equal those same bytes passed through encodeCursor with the hotspot 5, 7.
    QCOMPARE(readAll(f.e.file.tempIconPath), icon);
    QCOMPARE(readAll(target), encodeCursor(icon, 5, 7));
    QCOMPARE(f.e.file.lblPath, target);
    QCOMPARE(f.e.file.caption, QStringLiteral("p.cur - Pixelvane"));
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(f.e.file.RecentFileList.at(0), target);

    f.e.file.Modified = true;
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.d.messages.size(), std::size_t(1)); // no second question
    QCOMPARE(f.d.initialHotspots.size(), std::size_t(1)); // nor the hotspot window
    QCOMPARE(readAll(target), encodeCursor(icon, 5, 7));
    QVERIFY(!f.e.file.Modified);
}

void TestSave::cancelledStepsChangeNothing_data() {
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<bool>("fileChosen");
    // The folder is remembered as soon as a file has been chosen, so it is stored even when a
    // later dialog is cancelled; a cancelled file dialog stores nothing.
    QTest::addColumn<bool>("folderStored");
    QTest::newRow("file dialog") << 1 << false << false;
    QTest::newRow("depth dialog") << 1 << true << true;
    QTest::newRow("hotspot dialog") << 3 << true << true;
}

void TestSave::cancelledStepsChangeNothing() {
    QFETCH(int, filterIndex);
    QFETCH(bool, fileChosen);
    QFETCH(bool, folderStored);
    Fixture f;
    const QString target = f.path(QStringLiteral("c.ico"));
    if (fileChosen) f.d.files.push_back(Choice{target, filterIndex});
    // The empty optional is an explicit cancel of the depth dialog. Leaving the queue empty would
    // not do, as the icon would then be saved.
    f.d.depths.push_back(std::nullopt); // hotspots: empty queue cancels

    QVERIFY(!mnuSave_Click(f.e));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(f.e.file.lblPath, QStringLiteral("Untitled"));
    QVERIFY(f.e.file.Modified);
    QCOMPARE(f.e.file.RecentFileList.at(0), QString());
    QCOMPARE(f.s.read(DialogSection, SaveAsDirKey).isEmpty(), !folderStored);
}

// Save writes straight to the document's path when its extension is known, in upper or lower case.
// An untitled document or an unknown ending such as a.png goes through the Save As dialog instead.
void TestSave::saveDispatchesOnName_data() {
    QTest::addColumn<QString>("name"); // empty: untitled
    QTest::addColumn<bool>("asksForFile");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("untitled") << QString() << true << QByteArray("\0\0\1\0", 4);
    QTest::newRow("unknown extension") << "a.png" << true << QByteArray("\0\0\1\0", 4);
    QTest::newRow("icon") << "a.ico" << false << QByteArray("\0\0\1\0", 4);
    QTest::newRow("bitmap, any case") << "a.BMP" << false << QByteArray("BM");
}

// An icon saved directly must have 2238 bytes, the size of one 32 x 32 image at 8 bits: 22 bytes
// of directory, 40 of header, 1024 of palette, 1024 of pixels and 128 of mask.
void TestSave::saveDispatchesOnName() {
    QFETCH(QString, name);
    QFETCH(bool, asksForFile);
    QFETCH(QByteArray, magic);
    Fixture f;
    if (!name.isEmpty()) f.e.file.lblPath = f.path(name);
    const QString asked = f.path(QStringLiteral("chosen.ico"));
    f.d.files.push_back(Choice{asked, 1});
    f.d.depths.push_back(4);

    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.d.fileRequests.size(), std::size_t(asksForFile ? 1 : 0));
    const QString written = asksForFile ? asked : f.path(name);
    const QByteArray bytes = readAll(written);
    QVERIFY(bytes.startsWith(magic));
    // Save of an icon before any Save As writes 8 bits.
    if (!asksForFile && magic != "BM") QCOMPARE(bytes.size(), 2238);
    QVERIFY(!f.e.file.Modified);
    // Save itself leaves the recent files alone.
    QCOMPARE(f.e.file.RecentFileList.at(0), asksForFile ? asked : QString());
}

// A true result lets the caller go on: the document was unmodified, it was saved, or the user said
// No. Cancel gives false, and so does a Yes whose Save As is cancelled.
void TestSave::confirmSaveChanges_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("questions");
    QTest::newRow("unmodified") << false << Dialogs::Answer::Yes << false << true << 0;
    QTest::newRow("yes, saved") << true << Dialogs::Answer::Yes << true << true << 1;
    QTest::newRow("yes, save as cancelled") << true << Dialogs::Answer::Yes << false << false << 1;
    QTest::newRow("no") << true << Dialogs::Answer::No << false << true << 1;
    QTest::newRow("cancel") << true << Dialogs::Answer::Cancel << false << false << 1;
}

void TestSave::confirmSaveChanges() {
    QFETCH(bool, modified);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(bool, fileChosen);
    QFETCH(bool, result);
    QFETCH(int, questions);
    Fixture f;
    f.e.file.Modified = modified;
    f.d.answers.push_back(answer);
    if (fileChosen) f.d.files.push_back(Choice{f.path(QStringLiteral("y.ico")), 1});

    QCOMPARE(ConfirmSaveChanges(f.e), result);
    QCOMPARE(int(f.d.messages.size()), questions);
    if (questions) {
        QCOMPARE(f.d.messages.at(0).text, QStringLiteral("m24"));
        QCOMPARE(f.d.messages.at(0).buttons, Dialogs::Buttons::YesNoCancel);
    }
    QCOMPARE(QFile::exists(f.path(QStringLiteral("y.ico"))), fileChosen);
}

void TestSave::unwritableTarget_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("missing folder") << false;
    QTest::newRow("read-only folder") << true;
}

// A failed write reports "Error # 75", keeps the old file and the changes.
void TestSave::unwritableTarget() {
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0) QSKIP("permissions do not bind the superuser");
    Fixture f;
    const QString folder = f.path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = readOnlyFolder ? folder + QStringLiteral("/old.ico")
                                          : f.path(QStringLiteral("missing/new.ico"));
    const QByteArray old("old contents");
    if (readOnlyFolder) {
        QVERIFY(writeBytes(target, old));
        // The folder loses its write bit, not old.ico: entries can still be found and read, but
        // none can be created, replaced or removed in it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    f.e.file.lblPath = target;

    QVERIFY(!mnuNormalSave_Click(f.e));
    // Write access returns before the checks below, because a failing check leaves the function at
    // once and the temporary folder could not then delete old.ico.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    QVERIFY(f.d.messages.at(0).text.startsWith(QStringLiteral("Error # 75 - ")));
    QVERIFY(f.e.file.Modified);
    if (readOnlyFolder)
        QCOMPARE(readAll(target), old);
    else
        QVERIFY(!QFile::exists(target));
}

QTEST_GUILESS_MAIN(TestSave)
#include "tst_save.moc"
