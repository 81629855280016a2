// The window of "as Windows shows it": every image in each of the three
// rows, its size and depth under it in the window's language, the warnings
// following the chosen reduction, and one device pixel to an image pixel at
// a fractional scale factor. The File menu's row opens it through the seam.

#include "app/command_table.h"
#include "app/commands.h"
#include "app/form_kit.h"
#include "app/windows_look_window.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "support/editor_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

using namespace pv;

namespace {

IconImage image(int side, int depth, bool png = false) {
    IconImage im;
    im.depth = depth;
    im.png = png;
    im.pixels = QImage(side, side, QImage::Format_ARGB32);
    // Columns and rows of one pixel, so that a doubled device pixel shows;
    // many colours, so that a reduction merges some.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            im.pixels.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255 - x * 255 / side, y * 255 / side));
    return im;
}

// As a file holds them: the 1- and 4-bit images in the colours of their tables.
IconFamily threeImages() {
    IconFamily f;
    f.images = {image(16, 1), image(32, 4), image(48, 32, true)};
    return decodeIconFamily(encodeIconFamily(f)).family;
}

FormKit kitFor(const QString& language) {
    FormKit kit;
    kit.language = IniFile(languagesFolder() + "/" + language + ".ini");
    return kit;
}

QStringList textsOf(const QWidget& w, const QString& prefix) {
    QStringList texts;
    for (int n = 0;; ++n) {
        auto* l = w.findChild<QLabel*>(prefix + QString::number(n));
        if (!l) return texts;
        texts << l->text();
    }
}

} // namespace

class TestWindowsLookWindow : public QObject {
    Q_OBJECT
  private slots:
    void showsEveryImage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("firstWarning");
        QTest::newRow("English") << "English" << "As Windows Shows It"
                                 << QStringList{"16 × 16, 1 bit", "32 × 32, 4 bits", "48 × 48, PNG"}
                                 << "No 256 × 256 image: Windows enlarges a smaller one for extra large icons.";
        QTest::newRow("German") << "German" << "So zeigt es Windows"
                                << QStringList{"16 × 16, 1 Bit", "32 × 32, 4 Bit", "48 × 48, PNG"}
                                << "Kein Bild mit 256 × 256: Windows vergrößert für sehr große Symbole ein kleineres.";
    }
    void showsEveryImage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, firstWarning);
        const FormKit kit = kitFor(language);
        WindowsLookWindow w(threeImages(), RGB(197, 197, 197), kit);
        w.show();
        QCOMPARE(w.windowTitle(), title);
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i)
                QVERIFY(w.findChild<QWidget*>(QString("picLook_%1_%2").arg(row).arg(i)));
        QVERIFY(!w.findChild<QWidget*>("picLook_0_3"));
        QCOMPARE(textsOf(w, "lblSize_"), captions);
        for (const char* name : {"lblLight", "lblDark", "lblChecked", "lblDepth", "lblWarnings"})
            QVERIFY2(!w.findChild<QLabel*>(name)->text().isEmpty(), name);

        // At 256 colours only the PNG image has colours to lose; at 2 the
        // 4-bit one too.
        QCOMPARE(w.reductionDepth(), 8);
        QVERIFY(w.findChild<QRadioButton*>("optDepth_2")->isChecked());
        QStringList warnings = textsOf(w, "lblWarning_");
        QCOMPARE(warnings.value(0), firstWarning);
        QCOMPARE(warnings.size(), 2); // no 256, and the PNG image
        w.findChild<QRadioButton*>("optDepth_0")->click();
        QCOMPARE(w.reductionDepth(), 1);
        warnings = textsOf(w, "lblWarning_");
        QCOMPARE(warnings.size(), 3);
        if (language == "English")
            QVERIFY2(warnings.at(1).startsWith("Saved with 2 colors, the 32 × 32 image (4 bits) keeps 2 of its "),
                     qPrintable(warnings.at(1)));
    }

    void noImageSaysSo() {
        const FormKit kit = kitFor("English");
        WindowsLookWindow w(IconFamily{}, RGB(197, 197, 197), kit);
        w.show();
        QVERIFY(w.findChild<QLabel*>("lblNothing")->isVisible());
        QVERIFY(!w.findChild<QWidget*>("picScroll")->isVisible());
        QVERIFY(textsOf(w, "lblSize_").isEmpty());
    }

    // At a scale of 1.5 each image pixel is one screen pixel, on every ground.
    void oneDevicePixelAnImagePixel() {
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        const FormKit kit = kitFor("English");
        IconFamily family;
        family.images = {image(16, 24), image(32, 24)};
        WindowsLookWindow w(family, RGB(197, 197, 197), kit);
        w.show();
        const QImage shot = w.grab().toImage();
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 2; ++i) {
                QWidget* tile = w.findChild<QWidget*>(QString("picLook_%1_%2").arg(row).arg(i));
                const QRect cell(QPointF(tile->mapTo(&w, QPoint(0, 0))).toPoint() * 3 / 2, tile->size() * 3 / 2);
                // The image's corner: the first pixel of its own yellow-red.
                QPoint corner(-1, -1);
                for (int y = cell.top(); y <= cell.bottom() && corner.x() < 0; ++y)
                    for (int x = cell.left(); x <= cell.right() && corner.x() < 0; ++x)
                        if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFFFF00) corner = QPoint(x, y);
                QVERIFY2(corner.x() >= 0, qPrintable(tile->objectName()));
                const QImage& pixels = family.images.at(i).pixels;
                for (int y = 0; y < pixels.height(); ++y)
                    for (int x = 0; x < pixels.width(); ++x)
                        if ((shot.pixel(corner + QPoint(x, y)) & 0xFFFFFF) != (pixels.pixel(x, y) & 0xFFFFFF))
                            QFAIL(qPrintable(QString("%1: pixel %2,%3").arg(tile->objectName()).arg(x).arg(y)));
            }
    }

    void fileMenuRowAsksTheSeam() {
        test::EditorFixture f;
        const Command* row = commandNamed("mnuWindowsLook");
        QVERIFY(row);
        QCOMPARE(QString(row->menu), QString("mnuFileMenu"));
        QVERIFY(isCommandEnabled(*row, f.editor));
        runCommand(f.editor, *row);
        QCOMPARE(f.dialogs.windowsLooks.size(), std::size_t(1));
        QCOMPARE(f.dialogs.windowsLooks.front().images.size(), 1);
        QCOMPARE(f.dialogs.windowsLooks.front().images.front().pixels.size(), QSize(32, 32));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestWindowsLookWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windows_look_window.moc"
