// The icon files under resources/icons are the program's pixel art, written
// by our own icon writer: a change of the art without running
// scripts/make_program_icon.cpp shows here.

#include "app/program_icon.h"
#include "formats/ico_reader.h"
#include "services/app_paths.h"

#include <QFile>
#include <QtTest>

using namespace pv;

namespace {

// QImage equality also compares the pixel format, and a PNG may load in a different one from the
// art, so file pictures are brought to ARGB32 first.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QString iconsFolder() { return dataFolder() + "/icons"; }

} // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    // One row per theme size, named by the size, so a failure tells which picture is stale.
    void themePicturesAreTheArt_data() {
        QTest::addColumn<int>("size");
        for (int size : iconThemeSizes()) QTest::addRow("%d", size) << size;
    }
    void themePicturesAreTheArt() {
        QFETCH(int, size);
        const QString folder = iconsFolder() + QStringLiteral("/hicolor/%1x%1/").arg(size);
        const QImage app(folder + "apps/pixelvane.png");
        const QImage document(folder + "mimetypes/image-vnd.microsoft.icon.png");
        // A file that is missing or unreadable loads as a null image of size 0x0 and stops the
        // test here, before any pixel is read from it.
        QCOMPARE(app.size(), QSize(size, size));
        QCOMPARE(argb(app), programIconImage(size));
        QCOMPARE(argb(document), documentIconImage(size));
        // Every size has see-through corners and an opaque middle.
        QCOMPARE(qAlpha(app.pixel(size - 1, 0)), 0);
        // Integer division: for a size of 48 this reads pixel (16, 16), for 16 it reads (5, 5).
        QCOMPARE(qAlpha(app.pixel(size / 3, size / 3)), 255);
    }

    // A size the art cannot be drawn at gives a null image, not a scaled or blurred one. The
    // program's icon must also carry as many sizes as the theme list has.
    void onlyWholeEnlargements() {
        QVERIFY(programIconImage(40).isNull());
        QVERIFY(documentIconImage(0).isNull());
        QCOMPARE(programIcon().availableSizes().size(), iconThemeSizes().size());
    }

    // The desktop's menu entry names the icon the theme folders hold.
    void desktopEntryNamesTheIcon() {
        QFile f(dataFolder() + "/pixelvane.desktop");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        // The list is searched for a whole line, so a longer icon name or a trailing carriage
        // return would not match.
        QVERIFY(lines.contains("Icon=pixelvane"));
        for (int size : iconThemeSizes())
            QVERIFY(QFile::exists(iconsFolder() + QStringLiteral("/hicolor/%1x%1/apps/pixelvane.png").arg(size)));
    }

    // Reads the directory first, for the order of the entries, then decodes the picture and
    // compares it with the 32 pixel art.
    void icoFileHoldsTheArt() {
        QFile f(iconsFolder() + "/pixelvane.ico");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const IconDirInfo dir = readIconDirectory(bytes);
        QVERIFY2(dir.ok(), qPrintable(dir.error));
        // In the ICO format type 1 marks an icon; a cursor has 2.
        QCOMPARE(dir.type, 1);
        QCOMPARE(dir.entries.size(), 3);
        QCOMPARE(dir.entries[0].width, 32); // the one an editor opens
        QCOMPARE(dir.entries[1].width, 16);
        QCOMPARE(dir.entries[2].width, 48);

        // The decoder is handed this colour for see-through pixels, so they can be told from
        // painted ones in the result.
        const Colour key = RGB(1, 2, 3);
        const DecodedIcon icon = decodeIcon(bytes, key);
        QVERIFY2(icon.ok(), qPrintable(icon.error));
        const QImage art = programIconImage(32);
        QCOMPARE(icon.image.size(), art.size());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb want = art.pixel(x, y);
                // Only red, green and blue are compared, so the alpha byte is masked off on both
                // sides: qRgb(1, 2, 3) is 0xFF010203 and becomes 0x010203.
                const QRgb got = icon.image.pixel(x, y) & 0xFFFFFF;
                if (qAlpha(want) == 0) QCOMPARE(got, qRgb(1, 2, 3) & 0xFFFFFF); // the transparent colour
                else QCOMPARE(got, want & 0xFFFFFF);
            }
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_program_icon.moc"
