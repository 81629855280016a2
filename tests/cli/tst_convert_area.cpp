// The converter's --area and --aspect: a picture larger than 64 x 64 fitted
// as the import window fits it, and the inputs it refuses.

#include "cli/converter.h"
#include "document/surface.h"
#include "import/import_rules.h"
#include "support/test_pictures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// Red grows with x and green with y, so a shifted or wrongly scaled area changes the colours. In a
// picture 300 wide, x = 150 gives red 150 * 255 / 300 = 127.
QImage photo(int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 40));
    return im;
}

struct Run {
    int code;
    QString err;
};

// Calls the converter inside the test process, with strings in place of the two output streams.
// The args start at the command word, without a program name, and standard output is dropped.
Run convert(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = runConverter(args, o, e);
    return {code, err};
}

// The first row holding only the transparent colour, or the height.
int firstTransparentRow(const QImage& im) {
    for (int y = 0; y < im.height(); ++y) {
        bool all = true;
        for (int x = 0; x < im.width(); ++x)
            all = all && fromQRgb(im.pixel(x, y)) == Transparent;
        if (all) return y;
    }
    // No such row means the picture fills the whole height, so a stretched 64 x 64 result gives
    // 64.
    return im.height();
}

} // namespace

// fitted() runs the converter and then the import window's own rules on the same source, and
// demands equal pictures. refused() checks the exit code, the option blamed and that no target is
// left behind.
class TestConvertArea : public QObject {
    Q_OBJECT
  private slots:
    void fitted_data();
    void fitted();
    void refused_data();
    void refused();
};

void TestConvertArea::fitted_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QRect>("area"); // as the window would take it
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("strip"); // first transparent row
    // A null rectangle stands for the whole picture, which fitted() turns into a double click.
    QTest::newRow("whole, stretched") << QStringList() << QRect() << false << QSize(64, 64) << 64;
    // 300 x 200 scaled to a width of 64 is 200 * 64 / 300 = 42.7 high, so 43 rows are covered and
    // row 43 is the first transparent one.
    QTest::newRow("whole, --aspect")
        << QStringList{"--aspect"} << QRect() << true << QSize(64, 64) << 43;
    // The area is twice as wide as high, so 64 columns go with 32 rows.
    QTest::newRow("--area 10,10,100,50 --aspect")
        << QStringList{"--area", "10,10,100,50", "--aspect"} << QRect(10, 10, 100, 50) << true
        << QSize(64, 64) << 32;
    // An area that already fits is not enlarged: its 20 rows keep their size and the rest stays
    // transparent.
    QTest::newRow("--area 0,0,40,20: smaller than the image")
        << QStringList{"--area", "0,0,40,20"} << QRect(0, 0, 40, 20) << false << QSize(64, 64)
        << 20;
    QTest::newRow("--size 16,16 --area") << QStringList{"--size", "16,16", "--area", "5,5,200,100"}
                                         << QRect(5, 5, 200, 100) << false << QSize(16, 16) << 16;
}

// The source is saved as a PNG, which loses nothing, so the converter reads the same pixels that
// ImportRules is given directly.
void TestConvertArea::fitted() {
    QFETCH(QStringList, options);
    QFETCH(QRect, area);
    QFETCH(bool, aspect);
    QFETCH(QSize, size);
    QFETCH(int, strip);
    QTemporaryDir dir;
    const QImage source = photo(300, 200);
    QVERIFY(source.save(dir.filePath("s.png")));
    const Run r =
        convert(QStringList{"--convert", dir.filePath("s.png"), dir.filePath("t.bmp")} + options);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // QImage's comparison looks at the format as well as the pixels, so the loaded bitmap is
    // brought to one known format first.
    const QImage out = QImage(dir.filePath("t.bmp")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(out.size(), size);
    QCOMPARE(firstTransparentRow(out), strip);

    ImportRules window(source, size.width(), size.height(), Transparent);
    if (area.isNull()) {
        window.doubleClick();
    } else {
        window.mouseDown(area.topLeft());
        // The drag ends at x + width, not at QRect::right(), which is one less. The area
        // 10,10,100,50 is dragged to 110,60.
        window.mouseMove(QPointF(area.x() + area.width(), area.y() + area.height()));
        window.mouseUp();
    }
    QCOMPARE(out, window.result(aspect, false)->picture);
}

void TestConvertArea::refused_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("where");
    // The words are valid but do not suit this picture, since 250 + 60 = 310 passes its width of
    // 300. This is the one row with code 1.
    QTest::newRow("outside the picture")
        << QSize(300, 200) << QStringList{"--area", "250,10,60,20"} << 1 << "--area";
    QTest::newRow("too narrow") << QSize(300, 200) << QStringList{"--area", "0,0,1,20"} << 2
                                << "--area";
    QTest::newRow("not four numbers")
        << QSize(300, 200) << QStringList{"--area", "1,2,3"} << 2 << "--area";
    QTest::newRow("negative") << QSize(300, 200) << QStringList{"--area", "-1,0,20,20"} << 2
                              << "--area";
    // The option is well formed and the command is right. The picture is refused because 40 x 40
    // is not larger than 64 x 64.
    QTest::newRow("a small picture") << QSize(40, 40) << QStringList{"--aspect"} << 2 << "--aspect";
    // refused() recognises this row by its tag and runs --extract instead of --convert, so the tag
    // must be changed in both places.
    QTest::newRow("with --extract")
        << QSize(300, 200) << QStringList{"--area", "0,0,20,20"} << 2 << "--area";
}

void TestConvertArea::refused() {
    QFETCH(QSize, source);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QString, where);
    QTemporaryDir dir;
    QVERIFY(photo(source.width(), source.height()).save(dir.filePath("s.png")));
    const QString mode =
        QTest::currentDataTag() == QLatin1String("with --extract") ? "--extract" : "--convert";
    const Run r =
        convert(QStringList{mode, dir.filePath("s.png"), dir.filePath("t.ico")} + options);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.startsWith("pixelvane: " + where + ": "), qPrintable(r.err));
    QCOMPARE(r.err.count('\n'), 1);
    // A refusal must come before the target is created, or leave none behind.
    QVERIFY(!QFile::exists(dir.filePath("t.ico")));
}

// Unlike the guiless tests beside it, this one creates a GUI application, so it needs a Qt
// platform that can load.
QTEST_MAIN(TestConvertArea)
#include "tst_convert_area.moc"
