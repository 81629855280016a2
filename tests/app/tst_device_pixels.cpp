// At a fractional scale factor the actual-size preview still shows one image
// pixel on one screen pixel.

#include "app/main_window.h"
#include "support/main_window.h"

#include <QApplication>
#include <QtTest>
#include <cmath>

using namespace pv;

class TestDevicePixels : public QObject {
    Q_OBJECT
private slots:
    void previewIsOneToOneAtOneAndAHalf() {
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        MemorySettings settings;
        test::MainWindow w(settings);
        // (The start-up's screen check would refuse the offscreen screen at
        // this scale: it is less than 640 x 480 logical pixels.)
        w.form.show();
        // Columns and rows of one pixel: any doubled device column shows.
        Surface& image = w.editor.doc.picReal;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? RGB(0, 0, 0) : RGB(255, 255, 0));
        QWidget* preview = w.form.findChild<QWidget*>("picReal");
        const QImage shot = w.form.grab().toImage();
        const QPointF corner = QPointF(preview->mapTo(&w.form, QPoint(0, 0))) * 1.5;
        const QPoint at(int(std::ceil(corner.x())), int(std::ceil(corner.y())));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb want = (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 0);
                if ((shot.pixel(at + QPoint(x, y)) & 0xFFFFFF) != (want & 0xFFFFFF))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the preview").arg(x).arg(y)));
            }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestDevicePixels test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_device_pixels.moc"
