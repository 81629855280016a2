// The import's rules without a window: dragging an area over the picture,
// the two previews, the selector's layout and what Import delivers.

#include "document/surface.h"
#include "import/import_rules.h"
#include "support/test_pictures.h"

#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

const QRgb Red = qRgb(255, 0, 0), Blue = qRgb(0, 0, 255);

// Left half red, right half blue: the halves stay apart in any fitting.
QImage halves(int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Red);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            im.setPixel(x, y, Blue);
    return im;
}

void drag(ImportRules& r, QPointF from, QPointF to) {
    r.mouseDown(from);
    r.mouseMove(to);
    r.mouseUp();
}

// Rows (or columns) from `first` on hold only the transparent colour.
bool transparentFrom(const QImage& im, int firstColumn, int firstRow) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const bool strip = x >= firstColumn || y >= firstRow;
            if (strip != (fromQRgb(im.pixel(x, y)) == Transparent)) return false;
        }
    return true;
}

} // namespace

class TestImportRules : public QObject {
    Q_OBJECT
  private slots:
    void wholePictureBothPreviews();
    void narrowArea();
    void sizes_data();
    void sizes();
    void dragOutline_data();
    void dragOutline();
    void clicksAndTinyDragsChangeNothing();
    void onePixelWidePicture();
    void position_data();
    void position();
    void layout_data();
    void layout();
};

void TestImportRules::wholePictureBothPreviews() {
    ImportRules r(halves(300, 200), 32, 32, Transparent);
    QVERIFY(!r.ImportSelected);
    QVERIFY(!r.result(false, false));
    r.doubleClick();
    QVERIFY(r.ImportSelected);
    QCOMPARE(r.clip(), QRect(0, 0, 300, 200));
    QCOMPARE(r.boxSize(), QSize(32, 32));

    // Fill: the whole box, the halves side by side.
    const QImage fill = r.fillPreview();
    QCOMPARE(fill.size(), QSize(32, 32));
    QCOMPARE(fill.pixel(0, 31), Red);
    QCOMPARE(fill.pixel(31, 31), Blue);
    QVERIFY(transparentFrom(fill, 32, 32));

    // Aspect Ratio: 32 x 21.33 from the top-left; the lower strip stays
    // transparent, not one blended row.
    const QImage ratio = r.ratioPreview();
    QCOMPARE(ratio.size(), QSize(32, 32));
    QCOMPARE(ratio.pixel(0, 20), Red);
    QCOMPARE(ratio.pixel(31, 20), Blue);
    QVERIFY(transparentFrom(ratio, 32, 21));

    // A file: the whole image is the chosen preview; a paste: the preview.
    const auto file = r.result(true, false);
    QVERIFY(file);
    QCOMPARE(file->picture, ratio);
    QCOMPARE(QSize(file->CellWidth, file->CellHeight), QSize(10, 10));
    const auto paste = r.result(false, true);
    QCOMPARE(paste->picture, fill);
    QCOMPARE(QSize(paste->CellWidth, paste->CellHeight), QSize(0, 0));
}

void TestImportRules::narrowArea() {
    ImportRules r(halves(300, 200), 32, 32, Transparent);
    drag(r, {140, 60}, {160, 110}); // 20 x 50 across the two halves
    QCOMPARE(r.clip(), QRect(140, 60, 20, 50));
    QCOMPARE(r.boxSize(), QSize(20, 32));
    QCOMPARE(r.fillPreview().size(), QSize(20, 32));
    QVERIFY(transparentFrom(r.fillPreview(), 20, 32));
    // Higher than the box in proportion: its height fills it, 20 x 32 / 50 = 12.8 wide.
    QVERIFY(transparentFrom(r.ratioPreview(), 13, 32));
    QCOMPARE(r.ratioPreview().pixel(0, 31), Red);

    // From a file: the image keeps its 32 x 32, the preview at its top-left
    // over the transparent colour, cells of 320 / 20 and 320 / 32 units.
    for (bool aspect : {false, true}) {
        const auto file = r.result(aspect, false);
        QCOMPARE(file->picture.size(), QSize(32, 32));
        QVERIFY(transparentFrom(file->picture, aspect ? 13 : 20, 32));
        QCOMPARE(file->picture.copy(0, 0, 20, 32), aspect ? r.ratioPreview() : r.fillPreview());
        QCOMPARE(QSize(file->CellWidth, file->CellHeight), QSize(16, 10));
        // A paste takes the preview's own size.
        QCOMPARE(r.result(aspect, true)->picture.size(), QSize(20, 32));
    }
}

void TestImportRules::sizes_data() {
    QTest::addColumn<QSize>("clip");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("aspect");
    QTest::newRow("300x200 into 32")
        << QSize(300, 200) << QSize(32, 32) << QSize(32, 32) << QSize(32, 21);
    QTest::newRow("200x300 into 32")
        << QSize(200, 300) << QSize(32, 32) << QSize(32, 32) << QSize(21, 32);
    QTest::newRow("square") << QSize(90, 90) << QSize(64, 64) << QSize(64, 64) << QSize(64, 64);
    QTest::newRow("20x50 into 32")
        << QSize(20, 50) << QSize(32, 32) << QSize(20, 32) << QSize(13, 32);
    // The box wider than high: the area's height decides, not the box width.
    QTest::newRow("101x100 into 32x16")
        << QSize(101, 100) << QSize(32, 16) << QSize(32, 16) << QSize(16, 16);
    QTest::newRow("thin strip") << QSize(1000, 2) << QSize(32, 32) << QSize(32, 2) << QSize(32, 1);
    QTest::newRow("smaller both ways")
        << QSize(10, 8) << QSize(32, 32) << QSize(10, 8) << QSize(10, 8);
}

void TestImportRules::sizes() {
    QFETCH(QSize, clip);
    QFETCH(QSize, icon);
    QFETCH(QSize, box);
    QFETCH(QSize, aspect);
    QCOMPARE(ImportRules::boxSizeFor(clip, icon.width(), icon.height()), box);
    QCOMPARE(ImportRules::aspectSizeFor(clip, box), aspect);
}

void TestImportRules::dragOutline_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("outline");
    QTest::newRow("right and down") << QPointF(10, 20) << QPointF(50, 70) << QRect(10, 20, 40, 50);
    QTest::newRow("right and up") << QPointF(10, 70) << QPointF(50, 20) << QRect(10, 20, 40, 50);
    QTest::newRow("left and up") << QPointF(50, 70) << QPointF(10, 20) << QRect(10, 20, 40, 50);
    QTest::newRow("left and down") << QPointF(50, 20) << QPointF(10, 70) << QRect(10, 20, 40, 50);
    QTest::newRow("past the far edges")
        << QPointF(250, 150) << QPointF(900, 700) << QRect(250, 150, 50, 50);
    QTest::newRow("past the near edges")
        << QPointF(30, 40) << QPointF(-80, -5) << QRect(0, 0, 30, 40);
    QTest::newRow("halves round to even")
        << QPointF(10.5, 11.5) << QPointF(40.5, 31.5) << QRect(10, 12, 30, 20);
}

void TestImportRules::dragOutline() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, outline);
    ImportRules r(halves(300, 200), 32, 32, Transparent);
    QVERIFY(!r.outlineVisible());
    r.mouseDown(from);
    QVERIFY(r.dragging());
    r.mouseMove(to);
    QVERIFY(r.outlineVisible());
    QVERIFY(r.mouseUp());
    QVERIFY(!r.dragging());
    QCOMPARE(r.clip(), outline);
    QVERIFY(QRectF(0, 0, 300, 200).contains(r.outline()));
    QVERIFY(r.ImportSelected);
}

void TestImportRules::clicksAndTinyDragsChangeNothing() {
    ImportRules r(halves(300, 200), 32, 32, Transparent);
    const QImage blank = r.fillPreview();
    QCOMPARE(blank.size(), QSize(32, 32)); // the boxes start at the image size, transparent
    QVERIFY(transparentFrom(blank, 0, 0));

    r.mouseDown({40, 40});
    QVERIFY(!r.mouseUp()); // no movement
    QCOMPARE(r.outline().size(), QSizeF(0, 0));
    QVERIFY(!r.ImportSelected);
    QCOMPARE(r.fillPreview(), blank);

    drag(r, {10, 10}, {100, 60});
    const QImage chosen = r.fillPreview();
    drag(r, {200, 100}, {201, 150}); // 1 pixel wide: a click, not an area
    QCOMPARE(r.clip(), QRect(10, 10, 90, 50));
    QCOMPARE(r.fillPreview(), chosen);
    // A move without a button held only notes the position.
    r.mouseMove({5, 5});
    QCOMPARE(r.outline().size(), QSizeF(1, 50));
    QVERIFY(r.ImportSelected);
}

// A double-click takes the whole picture even where a side is one pixel:
// otherwise such a picture could never be imported.
void TestImportRules::onePixelWidePicture() {
    ImportRules r(halves(1, 1000), 32, 32, Transparent);
    drag(r, {0, 0}, {1, 500});
    QVERIFY(!r.ImportSelected);
    r.doubleClick();
    QVERIFY(r.ImportSelected);
    QCOMPARE(r.boxSize(), QSize(1, 32));
    const auto file = r.result(true, false);
    QCOMPARE(file->picture.size(), QSize(32, 32));
    QCOMPARE(file->CellWidth, std::int16_t(320));
}

void TestImportRules::position_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("expected");
    // View 500 x 300; the picture was last at (7, 9).
    QTest::newRow("smaller: centred") << QSize(101, 81) << QPoint(199, 109);
    QTest::newRow("wider") << QSize(501, 10) << QPoint(0, 0);
    QTest::newRow("higher") << QSize(10, 301) << QPoint(0, 0);
    QTest::newRow("as wide, lower: stays") << QSize(500, 10) << QPoint(7, 9);
}

void TestImportRules::position() {
    QFETCH(QSize, picture);
    QFETCH(QPoint, expected);
    QCOMPARE(ImportRules::picturePosition(QSize(500, 300), picture, QPoint(7, 9)), expected);
}

void TestImportRules::layout_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("hbar");
    QTest::addColumn<bool>("vbar");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<int>("hmax");
    QTest::addColumn<int>("vmax");
    // Area 600 x 400, frame 4 x 4, bars 16 thick.
    QTest::newRow("small: no bars")
        << QSize(100, 80) << false << false << QRect(0, 0, 600, 400) << 496 << 316;
    QTest::newRow("wide") << QSize(2000, 80) << true << false << QRect(0, 0, 600, 384) << -1404
                          << 300;
    QTest::newRow("high") << QSize(100, 3000) << false << true << QRect(0, 0, 584, 400) << 480
                          << -2604;
    // Fits across only while no vertical bar takes its room.
    QTest::newRow("high, then too wide")
        << QSize(590, 3000) << true << true << QRect(0, 0, 584, 384) << -10 << -2620;
}

void TestImportRules::layout() {
    QFETCH(QSize, picture);
    QFETCH(bool, hbar);
    QFETCH(bool, vbar);
    QFETCH(QRect, view);
    QFETCH(int, hmax);
    QFETCH(int, vmax);
    const SelectorLayout l = ImportRules::layoutSelector({600, 400}, {4, 4}, picture, {16, 16});
    QCOMPARE(l.hbarVisible, hbar);
    QCOMPARE(l.vbarVisible, vbar);
    QCOMPARE(l.view, view);
    QCOMPARE(l.hbar, QRect(0, view.height(), view.width(), 16));
    QCOMPARE(l.vbar, QRect(view.width(), 0, 16, view.height()));
    QCOMPARE(l.hRange.min, 0);
    QCOMPARE(l.hRange.max, hmax);
    QCOMPARE(l.vRange.max, vmax);
    QCOMPARE(l.hRange.largeChange, view.width() - 4);
    QCOMPARE(l.vRange.smallChange, int(std::nearbyint((view.height() - 4) / 5.0)));
}

QTEST_GUILESS_MAIN(TestImportRules)
#include "tst_import_rules.moc"
