// The closest-colour lookup of the fixed tables against a plain search over
// every entry, on the colours where a lookup cell ends or the nearest cube
// level changes (where a wrong shortcut would show first), and on whole
// 8-bit encodes.

#include "formats/bitmap_info_header.h"
#include "formats/ico_codec.h"
#include "formats/palettes.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace pv;

namespace {

int bruteClosest(const std::vector<Colour>& table, int r, int g, int b) {
    int best = 0, bestDist = INT_MAX;
    for (int k = 0; k < int(table.size()); ++k) {
        const Colour c = table[std::size_t(k)];
        const int dr = r - (c & 0xFF), dg = g - ((c >> 8) & 0xFF), db = b - ((c >> 16) & 0xFF);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) bestDist = d, best = k;
    }
    return best;
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT
  private slots:
    void cellEdgesMatchPlainSearch_data() {
        QTest::addColumn<int>("depth");
        QTest::newRow("1 bit") << 1;
        QTest::newRow("4 bits") << 4;
        QTest::newRow("8 bits") << 8;
    }
    void cellEdgesMatchPlainSearch() {
        QFETCH(int, depth);
        const Palette& p = *paletteForDepth(depth);
        // Both ends of every 8-wide cell along each channel, and both sides
        // of every midpoint between two levels of the 8-bit table's cube.
        std::vector<int> values;
        for (int v = 0; v < 256; v += 8) values.insert(values.end(), {v, v + 7});
        for (int level = 0; level < 255; level += 51) values.insert(values.end(), {level + 25, level + 26});
        int wrong = 0;
        for (int r : values)
            for (int g : values)
                for (int b : values)
                    wrong += p.closestRgb(r, g, b) != bruteClosest(p.colours(), r, g, b);
        QCOMPARE(wrong, 0);
    }

    // Whole 8-bit encodes of many-coloured pictures: every pixel's index is
    // the plain search's answer.
    void encodedIndicesMatchPlainSearch() {
        const Palette& p = palette8();
        QRandomGenerator random(5);
        for (int size : {32, 64}) {
            QImage image(size, size, QImage::Format_RGB32);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) image.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
            const QByteArray file = encodeIcon(image, NoColour, 8);
            const auto* bits = reinterpret_cast<const uchar*>(file.constData()) + IconDirectoryBytes +
                               BitmapInfoHeader::Bytes + 256 * 4;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb c = image.pixel(x, y);
                    const int expected = bruteClosest(p.colours(), qRed(c), qGreen(c), qBlue(c));
                    QCOMPARE(int(bits[std::size_t(size - 1 - y) * size + x]), expected);
                }
        }
    }
};

QTEST_GUILESS_MAIN(TestPalettes)
#include "tst_palettes.moc"
