// File > Export as X11 Cursor with scripted dialogs: the file written through
// the hotspot window, and the document left exactly as it was.

#include "document/surface.h"
#include "files/hotspot.h"
#include "files/xcursor_export.h"
#include "formats/xcursor_codec.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using Choice = Dialogs::FileChoice;

namespace {

// The dialogs, settings and clipboard must stay declared above the editor that is built on them.
// Unlike an untitled drawing, this document has a name from the start, so the export has something
// to derive its own from.
struct Fixture {
    test::ScriptedDialogs d;
    MemorySettings s;
    MemoryClipboard c;
    Editor e{d, s, c};
    QTemporaryDir dir;
    Fixture() {
        QStringList messages;
        for (int i = 0; i < 46; ++i)
            messages << QStringLiteral("m%1").arg(i);
        e.lang.MessageTable = messages;
        // The art folder is never created. The export may use only the name in the label, arrow
        // without its extension, and must take the picture from the canvas.
        e.file.lblPath = dir.filePath("art/arrow.ico");
        e.file.Modified = true;
        e.file.tempIconPath = dir.filePath("scratch/temp.ico");
        e.doc.picReal.setPixel(1, 0, RGB(0, 0, 0));
        e.doc.picReal.setPixel(2, 0, RGB(250, 20, 99));
        e.doc.picReal.setPixel(31, 31, RGB(255, 255, 255));
        // Runs the real writer on the scratch icon. A false from either step reaches the export as
        // a failed write.
        d.writeCursor = [](const QString& temp, const QString& target, QPoint p) {
            HotspotWriter w;
            return w.load(temp) && w.writeCursor(target, p.x(), p.y());
        };
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Everything but the target in the scratch folder: the temporary icon only.
    QStringList scratch() const { return QDir(path("scratch")).entryList(QDir::Files); }
};

// Gives an empty array when the file cannot be opened, so a missing export shows up as a decoding
// error in the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestXcursorExport : public QObject {
    Q_OBJECT

  private slots:
    void exportWritesTheDocumentWithItsHotspot() {
        Fixture f;
        // Taken before the export, both to check the written pixels and to show at the end that
        // the canvas did not change.
        const QImage drawing = f.e.doc.picReal.toImage();
        const QString target = f.path("left_ptr");
        f.d.files.push_back(Choice{target, 1});
        f.d.hotspots.push_back(QPoint(5, 7));

        QVERIFY(mnuExportXcursor_Click(f.e));
        QCOMPARE(f.d.fileRequests.at(0).filter, QString::fromLatin1(XcursorFilter));
        QCOMPARE(f.d.fileRequests.at(0).fileName, QStringLiteral("arrow"));
        QVERIFY(f.d.messages.empty());
        const XcursorFile x = decodeXcursor(readAll(target));
        QVERIFY2(x.ok(), qPrintable(x.error));
        QCOMPARE(x.frames.size(), 1);
        // The nominal size follows the 32-pixel canvas.
        QCOMPARE(x.frames[0].nominalSize, 32);
        QCOMPARE(x.frames[0].hotspot, QPoint(5, 7));
        // 24 bits: every colour exact, the transparent colour clear.
        const QRgb clear = toQRgb(f.e.doc.TransparentColor) | 0xFF000000u;
        // Alpha is forced to opaque on the drawn side so that only colours are compared. RGB(250,
        // 20, 99) at (2, 0) must come back as 0xFFFA1463, while a pixel of the transparent colour
        // must come back as 0, with no colour left under the zero alpha.
        for (int y = 0; y < 32; ++y)
            for (int x0 = 0; x0 < 32; ++x0) {
                const QRgb drawn = drawing.pixel(x0, y) | 0xFF000000u;
                QCOMPARE(x.frames[0].image.pixel(x0, y), drawn == clear ? 0u : drawn);
            }
        // A copy: the document keeps its name, its changes and its history of files.
        QCOMPARE(f.e.file.lblPath, f.path("art/arrow.ico"));
        QVERIFY(f.e.file.Modified);
        QVERIFY(!f.e.file.RecentFileList.contains(target));
        QCOMPARE(f.e.doc.picReal.toImage(), drawing);
        // The cursor made on the way, export.cur, has to be gone again; only the scratch icon may
        // stay.
        QCOMPARE(f.scratch(), QStringList{"temp.ico"});
    }

    // An empty queue cancels its dialog. Without a file the export stops at once; with one it goes
    // on to the hotspot window and stops there.
    void cancellingWritesNothing_data() {
        QTest::addColumn<bool>("fileChosen");
        QTest::newRow("file dialog") << false;
        QTest::newRow("hotspot window") << true;
    }
    void cancellingWritesNothing() {
        QFETCH(bool, fileChosen);
        Fixture f;
        const QString target = f.path("left_ptr");
        if (fileChosen) f.d.files.push_back(Choice{target, 1});
        QVERIFY(!mnuExportXcursor_Click(f.e));
        QVERIFY(!QFile::exists(target));
        // Checked by name and not as a full listing, because whether temp.ico exists depends on
        // how far the export got.
        QVERIFY(!f.scratch().contains("export.cur"));
        // Cancelling is not an error, so nothing is reported.
        QVERIFY(f.d.messages.empty());
    }

    void unwritableTargetIsReported() {
        Fixture f;
        f.d.files.push_back(Choice{f.path("no such folder/left_ptr"), 1});
        // With the hotspot answered too, the missing folder is the only thing left that can stop
        // the export.
        f.d.hotspots.push_back(QPoint(0, 0));
        QVERIFY(!mnuExportXcursor_Click(f.e));
        QCOMPARE(f.d.messages.size(), std::size_t(1));
        QVERIFY2(f.d.messages[0].text.startsWith("Error # 75"), qPrintable(f.d.messages[0].text));
        QVERIFY(f.e.file.Modified);
    }
};

// No window is opened, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestXcursorExport)
#include "tst_xcursor_export.moc"
