// No save loses the old file: when the disk fills up part way through a
// save, the file on disk is the old one, the document keeps its unsaved
// changes, and the user is told.

#include "files/hotspot.h"
#include "files/save_commands.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/file_size_limit.h"

using namespace pv;
using pv::test::FileSizeLimit;
using pv::test::ScriptedDialogs;
using Choice = Dialogs::FileChoice;

namespace {

// Writes past this many bytes fail: the directory fits, little else.
constexpr rlim_t Full = 100;

// As d, s and c are handed to the editor's constructor, they must stay declared above e. The
// document starts untitled and modified, with one coloured pixel.
struct Fixture {
    ScriptedDialogs d;
    MemorySettings s;
    MemoryClipboard c;
    Editor e{d, s, c};
    QTemporaryDir dir;
    // 32 characters repeated 200 times make 6400 bytes, far past the limit of 100. A file that was
    // truncated or partly overwritten cannot compare equal to it.
    QByteArray old = QByteArray("an older file that must survive ").repeated(200);
    Fixture() {
        QStringList table;
        for (int i = 0; i < 40; ++i)
            table << QStringLiteral("m%1").arg(i);
        table[10] = QStringLiteral("Untitled");
        e.lang.MessageTable = table;
        e.file.lblPath = table[10];
        e.file.tempIconPath = dir.filePath(QStringLiteral("scratch/temp.ico"));
        e.doc.picReal.setPixel(3, 0, RGB(200, 30, 60));
        e.file.Modified = true;
    }
    // Call this before any size limit is set, or the old file is cut short itself. An open failure
    // is not reported here; it shows later, when the contents are compared.
    QString oldFile(const QString& name) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(old);
        return file.fileName();
    }
    QByteArray contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
  private slots:
    void diskFullKeepsOldFile_data();
    void diskFullKeepsOldFile();
    void hotspotWriteFailsKeepsOldCursor();
};

void TestSaveFaults::diskFullKeepsOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter"); // 0: Save, else Save As with this filter
    QTest::newRow("Save As icon") << "a.ico" << 1;
    QTest::newRow("Save As bitmap") << "a.bmp" << 2;
    QTest::newRow("Save of an icon") << "a.ico" << 0;
    QTest::newRow("Save of a bitmap") << "a.bmp" << 0;
}

void TestSaveFaults::diskFullKeepsOldFile() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    Fixture f;
    const QString path = f.oldFile(name);
    // Declared outside the block so that the result outlives the limit, which should cover the
    // save and not the checks after it.
    bool saved = true;
    {
        const FileSizeLimit full(Full);
        // Without a limit in force the save would succeed, and the test would fail for a reason
        // that has nothing to do with saving.
        QVERIFY(full.ok());
        if (filter) {
            f.d.files.push_back(Choice{path, filter});
            saved = mnuSave_Click(f.e);
        } else {
            f.e.file.lblPath = path;
            // Takes the place of an earlier Save As. At 24 bits the 32 x 32 icon needs 22 + 40 +
            // 3072 + 128 = 3262 bytes, so the write breaks off well inside the file.
            f.e.file.SaveDepth = 24;
            saved = mnuNormalSave_Click(f.e);
        }
    }
    QVERIFY(!saved);
    QCOMPARE(f.contents(path), f.old);
    QVERIFY(f.e.file.Modified);
    QCOMPARE(f.d.messages.size(), size_t(1));
    QVERIFY2(f.d.messages.front().text.startsWith("Error # 75 - "),
             qPrintable(f.d.messages.front().text));
}

void TestSaveFaults::hotspotWriteFailsKeepsOldCursor() {
    Fixture f;
    const QString path = f.oldFile("a.cur");
    f.d.files.push_back(Choice{path, 3});
    f.d.hotspots.push_back(QPoint(1, 1));
    QString reason;
    // The limit is set only after the scratch icon has been loaded, so the one step that can run
    // into it is the cursor write. reason is captured by reference and must outlive the save call.
    f.d.writeCursor = [&reason](const QString& temp, const QString& target, QPoint p) {
        HotspotWriter w;
        if (!w.load(temp, &reason)) return false;
        const FileSizeLimit full(Full); // the scratch icon was written; the cursor is not
        return w.writeCursor(target, p.x(), p.y(), &reason);
    };
    QVERIFY(!mnuSave_Click(f.e));
    // A cancelled hotspot dialog would also make the save return false. The filled reason proves
    // that the writer ran and failed.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(f.contents(path), f.old);
    QVERIFY(f.e.file.Modified);
}

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_save_faults.moc"
