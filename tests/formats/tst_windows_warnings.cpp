// The warnings of "as Windows shows it": the sizes Windows has to scale from
// another image, a 256 x 256 bitmap, and the colours a reduction merges,
// counted as the writer reduces them.

#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/windows_warnings.h"

#include <QtTest>

using namespace pv;

Q_DECLARE_METATYPE(pv::IconFamily)

namespace {

// A side x side image; its pixels take the colours in turn, row by row.
IconImage image(int side, QList<QRgb> colours = {qRgb(0, 0, 0)}, int depth = 32, bool png = false) {
    IconImage im;
    im.depth = depth;
    im.png = png;
    im.pixels = QImage(side, side, QImage::Format_ARGB32);
    for (int i = 0; i < side * side; ++i) im.pixels.setPixel(i % side, i / side, colours.at(i % colours.size()));
    return im;
}

IconFamily family(QList<IconImage> images, bool cursor = false) {
    IconFamily f;
    f.isCursor = cursor;
    f.images = std::move(images);
    return f;
}

QStringList described(const QList<WindowsWarning>& warnings) {
    QStringList out;
    for (const WindowsWarning& w : warnings) switch (w.kind) {
        case WindowsWarning::Kind::MissingSize: out << QString("no %1").arg(w.side); break;
        case WindowsWarning::Kind::NotPng: out << QString("#%1 not PNG").arg(w.image); break;
        case WindowsWarning::Kind::Merged:
            out << QString("#%1 at %2: %3 -> %4").arg(w.image).arg(w.depth).arg(w.before).arg(w.after);
            break;
        }
    return out;
}

const QList<IconImage> EverySize = {image(16), image(32), image(48), image(256, {qRgb(0, 0, 0)}, 32, true)};

} // namespace

class TestWindowsWarnings : public QObject {
    Q_OBJECT
  private slots:
    void warnings_data() {
        QTest::addColumn<IconFamily>("family");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("every size, nothing to merge") << family(EverySize) << 8 << QStringList();
        QTest::newRow("32 alone") << family({image(32)}) << 8 << QStringList{"no 16", "no 48", "no 256"};
        QTest::newRow("no image at all") << family({}) << 8 << QStringList{"no 16", "no 32", "no 48", "no 256"};
        QTest::newRow("a 256 bitmap")
            << family({image(16), image(32), image(48), image(256, {qRgb(0, 0, 0)}, 32, false)}) << 8
            << QStringList{"#3 not PNG"};
        QTest::newRow("a cursor of 32 needs no other") << family({image(32)}, true) << 8 << QStringList();
        QTest::newRow("a cursor without 32") << family({image(48)}, true) << 8 << QStringList{"no 32"};
        // Three reds become the one red of the 16- and 256-colour tables.
        const IconImage reds = image(16, {qRgb(250, 0, 0), qRgb(240, 5, 5), qRgb(255, 10, 0)});
        QTest::newRow("reds at 4 bits") << family({reds, image(32), image(48), EverySize.at(3)}) << 4
                                        << QStringList{"#0 at 4: 3 -> 1"};
        QTest::newRow("reds at 8 bits") << family({image(32), reds}) << 8
                                        << QStringList{"no 48", "no 256", "#1 at 8: 3 -> 1"};
        // Colours of the table itself merge only where the table is smaller.
        const IconImage plain = image(16, {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)});
        QTest::newRow("table colours at 8 bits") << family({plain, image(32), image(48), EverySize.at(3)}) << 8
                                                 << QStringList();
        QTest::newRow("table colours at 1 bit") << family({plain, image(32), image(48), EverySize.at(3)}) << 1
                                                << QStringList{"#0 at 1: 3 -> 2"};
        // Clear pixels are left out whatever their colour; a half-clear black
        // is blended over the transparent colour (197 grey) into 98 grey, the
        // grey of the opaque pixel beside it.
        const IconImage seeThrough =
            image(16, {qRgba(255, 0, 0, 0), qRgba(0, 0, 255, 127), qRgba(0, 0, 0, 128), qRgb(98, 98, 98),
                       qRgb(120, 120, 120)});
        QTest::newRow("clear left out, half clear blended")
            << family({seeThrough, image(32), image(48), EverySize.at(3)}) << 4 << QStringList{"#0 at 4: 2 -> 1"};
    }
    void warnings() {
        QFETCH(IconFamily, family);
        QFETCH(int, depth);
        QFETCH(QStringList, expected);
        QCOMPARE(described(windowsWarnings(family, depth)), expected);
    }

    // The count agrees with what the writer puts in the file, and the
    // screen-inverting pixels of a bitmap are no colour of it.
    void countAgreesWithTheWriter() {
        IconImage im = image(16, {qRgb(250, 0, 0), qRgb(12, 200, 40), qRgb(13, 201, 41), qRgb(90, 90, 200),
                                  qRgb(255, 255, 255), qRgba(0, 0, 0, 0)}, 24);
        im.inverted = invertedMask(im.pixels.size());
        im.inverted.setPixel(5, 0, 255); // over the transparent black
        im.pixels.setPixel(5, 0, qRgba(255, 255, 255, 0));
        for (const int depth : {1, 4, 8}) {
            IconImage reduced = im;
            reduced.depth = depth;
            const DecodedIconFamily read = decodeIconFamily(encodeIconFamily(family({reduced})));
            QVERIFY(read.ok());
            QSet<QRgb> written;
            const QImage& pixels = read.family.images.front().pixels;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (qAlpha(pixels.pixel(x, y)) == 255) written.insert(pixels.pixel(x, y));
            const ColourCount count = reducedColours(im, depth, RGB(197, 197, 197));
            QCOMPARE(count.before, 5);
            QCOMPARE(count.after, int(written.size()));
        }
    }
};

QTEST_MAIN(TestWindowsWarnings)
#include "tst_windows_warnings.moc"
