// The canvas grid at every image size, where a unit may be less than a screen
// pixel (48 x 48 has 336 units over 320 pixels): the far grid lines, the
// picker on a grid line, and strokes that leave the grid lines alone.

#include "document/canvas.h"
#include "support/editor_fixture.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <QTest>
#include <algorithm>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// A colour of its own for every image pixel, none of them the grid colour.
Colour pixelColour(int x, int y) {
    return RGB(x * 3 + 1, y * 3 + 1, 77);
}

void fillDistinct(Editor& e) {
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x) e.doc.picReal.setPixel(x, y, pixelColour(x, y));
}

// The canvas column (row) where the grid line before image column (row) k lies.
int gridColumn(const Editor& e, int k) {
    return e.view.picContainer.toPixelX(double(k) * e.doc.CellWidth);
}
int gridRow(const Editor& e, int k) {
    return e.view.picContainer.toPixelY(double(k) * e.doc.CellHeight);
}

// The units of a pointer event at canvas pixel p, as the canvas widget gives them.
double unitsX(const Editor& e, int p) {
    return p * e.view.picContainer.scaleWidth() / CanvasSpan;
}
double unitsY(const Editor& e, int p) {
    return p * e.view.picContainer.scaleHeight() / CanvasSpan;
}

QString sizeName(int w, int h) {
    return QStringLiteral("%1 x %2").arg(w).arg(h);
}

} // namespace

class TestCanvasGrid : public QObject {
    Q_OBJECT
    static void everySize();

  private slots:
    void farGridLinesReachTheCorner_data() { everySize(); }
    void farGridLinesReachTheCorner();
    void pickerOnAGridLineTakesTheNextCell_data() { everySize(); }
    void pickerOnAGridLineTakesTheNextCell();
    void strokePaintsWhatTheRedrawShows_data() { everySize(); }
    void strokePaintsWhatTheRedrawShows();
    void oliveImagePixelIsPickedAsItself();
    void largeImages_data();
    void largeImages();
};

// Every square size a document can have, and some that are not square.
void TestCanvasGrid::everySize() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int n = 4; n <= 64; ++n) QTest::newRow(qPrintable(sizeName(n, n))) << n << n;
    for (QSize s : {QSize(48, 16), QSize(16, 48), QSize(64, 4), QSize(4, 64), QSize(20, 37)})
        QTest::newRow(qPrintable(sizeName(s.width(), s.height()))) << s.width() << s.height();
}

void TestCanvasGrid::farGridLinesReachTheCorner() {
    QFETCH(int, width);
    QFETCH(int, height);
    EditorFixture f(cmdPencil_Click, width, height);
    const Surface& c = f.editor.view.picContainer;
    const int farX = gridColumn(f.editor, width), farY = gridRow(f.editor, height);
    QCOMPARE(farX, CanvasSpan);
    QCOMPARE(farY, CanvasSpan);
    for (int p = 0; p <= CanvasSpan; ++p) {
        QCOMPARE(c.pixel(farX, p), GridOlive);
        QCOMPARE(c.pixel(p, farY), GridOlive);
        QCOMPARE(c.pixel(0, p), GridOlive);
        QCOMPARE(c.pixel(p, 0), GridOlive);
    }
}

// On every grid line, both ways and at every crossing, the picker takes the
// cell to the right of, below, or to the lower right of the line.
void TestCanvasGrid::pickerOnAGridLineTakesTheNextCell() {
    QFETCH(int, width);
    QFETCH(int, height);
    EditorFixture f(cmdPicker_Click, width, height);
    Editor& e = f.editor;
    fillDistinct(e);
    MyPaint(e);
    auto pickAt = [&](int px, int py) {
        e.tool.PicMseColor = RGB(1, 1, 1);
        picContainer_MouseDown(e, 1, 0, unitsX(e, px), unitsY(e, py));
        return e.tool.PicMseColor;
    };
    for (int k = 0; k < width; ++k) {
        for (int j = 0; j < height; ++j) {
            const int lineX = gridColumn(e, k), lineY = gridRow(e, j);
            const int insideX = lineX + 2, insideY = lineY + 2; // a pixel inside cell (k, j)
            const Colour want = pixelColour(k, j);
            if (pickAt(lineX, insideY) != want || pickAt(insideX, lineY) != want ||
                pickAt(lineX, lineY) != want || pickAt(insideX, insideY) != want)
                QFAIL(qPrintable(QStringLiteral("cell %1, %2 not picked from its grid lines").arg(k).arg(j)));
        }
    }
    // The far grid lines have no cell beyond them: nothing is picked.
    QCOMPARE(pickAt(CanvasSpan, 5), RGB(1, 1, 1));
    QCOMPARE(pickAt(5, CanvasSpan), RGB(1, 1, 1));
}

// A stroke paints each cell as the full redraw will show it, so the grid
// lines stay whole until the release redraws everything.
void TestCanvasGrid::strokePaintsWhatTheRedrawShows() {
    QFETCH(int, width);
    QFETCH(int, height);
    EditorFixture f(cmdPencil_Click, width, height);
    Editor& e = f.editor;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            e.tool.freehand.penColor = pixelColour(x, y);
            stampBrush(e, x, y);
        }
    const std::vector<Colour> painted = e.view.picContainer.pixels();
    MyPaint(e);
    if (painted != e.view.picContainer.pixels()) {
        for (int y = 0; y < CanvasPixels; ++y)
            for (int x = 0; x < CanvasPixels; ++x)
                if (painted[std::size_t(y * CanvasPixels + x)] != e.view.picContainer.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("canvas pixel %1, %2 differs from the redraw").arg(x).arg(y)));
    }
    // Stamps beyond the image leave the canvas alone, the far grid line too.
    e.tool.freehand.penColor = RGB(250, 1, 1);
    for (int k = -2; k <= std::max(width, height) + 1; ++k) {
        stampBrush(e, width, k);
        stampBrush(e, k, height);
        stampBrush(e, -1, k);
    }
    QVERIFY(painted == e.view.picContainer.pixels());
}

// Only a grid line is stepped off: an image pixel of the grid's own colour is
// picked as itself.
void TestCanvasGrid::oliveImagePixelIsPickedAsItself() {
    EditorFixture f(cmdPicker_Click, 48, 48);
    Editor& e = f.editor;
    e.doc.picReal.setPixel(3, 3, GridOlive);
    e.doc.picReal.setPixel(4, 4, RGB(9, 9, 9));
    MyPaint(e);
    const int x = gridColumn(e, 3) + 3, y = gridRow(e, 3) + 3;
    picContainer_MouseDown(e, 2, 0, unitsX(e, x), unitsY(e, y));
    QCOMPARE(e.tool.PicMseColorR, GridOlive);
}

void TestCanvasGrid::largeImages_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::newRow("96 x 96") << 96 << 96 << 3 << 3;
    QTest::newRow("128 x 128") << 128 << 128 << 2 << 2;
    QTest::newRow("256 x 256") << 256 << 256 << 1 << 1;
    QTest::newRow("256 x 128") << 256 << 128 << 1 << 2;
}

// The large images of an icon family on the same canvas: a cell of less than
// four screen pixels has no room for a grid line, so there is none; the picker
// finds every image pixel and a stroke paints what the redraw shows.
void TestCanvasGrid::largeImages() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    EditorFixture f(cmdPicker_Click, width, height);
    Editor& e = f.editor;
    QCOMPARE(int(e.doc.CellWidth), cellWidth);
    QCOMPARE(int(e.doc.CellHeight), cellHeight);
    const auto colour = [](int x, int y) { return RGB(x, y, 77); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) e.doc.picReal.setPixel(x, y, colour(x, y));
    MyPaint(e);
    const std::vector<Colour> canvas = e.view.picContainer.pixels();
    QCOMPARE(std::count(canvas.begin(), canvas.end(), GridOlive), 0);

    for (int j = 0; j < height; ++j)
        for (int k = 0; k < width; ++k) {
            e.tool.PicMseColor = RGB(1, 1, 1);
            picContainer_MouseDown(e, 1, 0, unitsX(e, gridColumn(e, k)), unitsY(e, gridRow(e, j)));
            if (e.tool.PicMseColor != colour(k, j))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 not picked").arg(k).arg(j)));
        }

    cmdPencil_Click(e);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            e.tool.freehand.penColor = RGB(255 - x, 255 - y, 9);
            stampBrush(e, x, y);
        }
    const std::vector<Colour> painted = e.view.picContainer.pixels();
    MyPaint(e);
    QVERIFY(painted == e.view.picContainer.pixels());
}

QTEST_GUILESS_MAIN(TestCanvasGrid)
#include "tst_canvas_grid.moc"
