// The drawing surface, the canvas redraw and the document size rules.

#include "document/canvas.h"
#include "document/editor.h"
#include "support/scripted_dialogs.h"

#include <QtTest>

using namespace pv;

// Tests the drawing surface alone and also through an Editor, where MyPaint draws the document's
// picture, enlarged and with grid lines, onto the canvas. The editor tests begin with
// startLikeStartUp, then change the picture, colour or size and call MyPaint or RESIZE_PIX before
// reading pixels back. Each of them makes its own editor and clipboard, while the dialogs and
// settings are members shared by all. The surface tests need no editor and compare single pixels
// at the edges of what was drawn.
class TestDocument : public QObject {
    Q_OBJECT
    test::ScriptedDialogs dialogs;
    MemorySettings settings;

    // The canvas background has to be set before MyPaint, which picks the grid colour from it.
    void startLikeStartUp(Editor& e, int w, int h) {
        setIconSize(e, w, h);
        e.doc.Resize_it = true;
        e.doc.picReal.setBackColor(e.doc.TransparentColor);
        e.view.picContainer.setBackColor(e.doc.TransparentColor);
        MyPaint(e);
    }

private slots:
    // The cell is 320 / size rounded to the nearest whole number, and the extent is size * cell.
    // So 24 gives 13.33, a cell of 13 and an extent of 312, while 48 gives 6.67, a cell of 7 and
    // an extent of 336, beyond 320.
    void cellSizes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("extent");
        QTest::newRow("16") << 16 << 20 << 320;
        QTest::newRow("24") << 24 << 13 << 312;
        QTest::newRow("32") << 32 << 10 << 320;
        QTest::newRow("48") << 48 << 7 << 336;
        QTest::newRow("64") << 64 << 5 << 320;
        QTest::newRow("custom 4") << 4 << 80 << 320;
    }
    void cellSizes() {
        QFETCH(int, size);
        QFETCH(int, cell);
        QFETCH(int, extent);
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        startLikeStartUp(e, size, size);
        QCOMPARE(int(e.doc.CellWidth), cell);
        QCOMPARE(int(e.view.picContainer.scaleWidth()), extent);
        QCOMPARE(e.doc.picReal.width(), size);
        // The far grid line lies on the last canvas pixel.
        QCOMPARE(e.view.picContainer.pixel(CanvasSpan, 100), GridOlive);
        // Expected at the same canvas pixel for extents of 312, 320 and 336, so scale units and
        // canvas pixels are not the same thing at each size.
        QCOMPARE(e.view.picContainer.pixel(100, CanvasSpan), GridOlive);
    }

    void gridAndCellsAt32() {
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        startLikeStartUp(e, 32, 32);
        e.doc.picReal.setPixel(3, 2, RGB(255, 0, 0));
        MyPaint(e);
        // Row 5 runs through the middle of the first row of cells, so only the vertical lines can
        // give the grid colour here.
        for (int x = 0; x <= 320; x += 10) QCOMPARE(e.view.picContainer.pixel(x, 5), GridOlive);
        // Image pixel (3, 2) fills the cell from 30 to 40 across and 20 to 30 down; this is its
        // middle, and the next check its first pixel inside the grid lines.
        QCOMPARE(e.view.picContainer.pixel(35, 25), RGB(255, 0, 0));
        QCOMPARE(e.view.picContainer.pixel(31, 21), RGB(255, 0, 0));
        // Middle of the neighbouring cell (4, 2), which must not take on the red.
        QCOMPARE(e.view.picContainer.pixel(45, 25), e.doc.TransparentColor);
    }

    void pinkGridOnlyAfterNewBackground() {
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        startLikeStartUp(e, 32, 32);
        e.doc.TransparentColor = GridPink; // changed without a new background
        MyPaint(e);
        // The grid colour follows the canvas background, not the document's TransparentColor, so
        // changing the latter alone leaves it olive.
        QCOMPARE(e.view.picContainer.pixel(10, 5), GridOlive);
        e.view.picContainer.setBackColor(e.doc.TransparentColor); // as New does
        MyPaint(e);
        QCOMPARE(e.view.picContainer.pixel(10, 5), GridPink);
    }

    void resizeShrinksAndEnlargesWithoutCropping() {
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        startLikeStartUp(e, 32, 32);
        // A whole 2 x 2 block is coloured because halving the picture turns pixels 30 and 31 into
        // pixel 15; with all four alike the result does not depend on how they are combined.
        e.doc.picReal.setPixel(31, 31, RGB(0, 0, 255)); // bottom-right corner survives shrinking
        e.doc.picReal.setPixel(30, 31, RGB(0, 0, 255));
        e.doc.picReal.setPixel(31, 30, RGB(0, 0, 255));
        e.doc.picReal.setPixel(30, 30, RGB(0, 0, 255));
        // setIconSize gives the new size and RESIZE_PIX then brings the picture to it, so the
        // calls must come in this order.
        setIconSize(e, 16, 16);
        RESIZE_PIX(e);
        QCOMPARE(e.doc.picReal.width(), 16);
        QCOMPARE(e.doc.picReal.pixel(15, 15), RGB(0, 0, 255));
        setIconSize(e, 32, 32);
        RESIZE_PIX(e);
        // A whole-factor enlargement makes every pixel a block.
        for (int y = 30; y < 32; ++y)
            for (int x = 30; x < 32; ++x) QCOMPARE(e.doc.picReal.pixel(x, y), RGB(0, 0, 255));
        // Comes from pixel (14, 14) of the small picture, just outside the blue block, so it must
        // still be background.
        QCOMPARE(e.doc.picReal.pixel(29, 29), e.doc.TransparentColor);
        QCOMPARE(QSize(e.doc.picReal.width(), e.doc.picReal.height()), QSize(32, 32));
    }

    void sizeTextFormat() {
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        // The two words are taken from entries 2 and 3 of the table.
        e.lang.MessageTable = {"", "", "Width", "Height"};
        setIconSize(e, 48, 48);
        QCOMPARE(sizeText(e), QStringLiteral(" Width =48 ; Height = 48"));
        // With no table both words fall back to a built-in one, compared letter by letter as the
        // program spells it.
        e.lang.MessageTable.clear();
        QCOMPARE(sizeText(e), QStringLiteral(" Defalut =48 ; Defalut = 48"));
        // A language word that holds a place marker is shown as written.
        e.lang.MessageTable = {"", "", "W%1", "H%2%1"};
        // Filling in the words and then the numbers in separate passes would replace the markers
        // inside the words and fail here.
        QCOMPARE(sizeText(e), QStringLiteral(" W%1 =48 ; H%2%1 = 48"));
    }

    void surfaceOperations() {
        Surface s(10, 10, RGB(1, 1, 1));
        // Reading outside the surface gives NoColour; with a width of 10, x = 10 is the first
        // column outside.
        QCOMPARE(s.point(-1, 0), NoColour);
        QCOMPARE(s.point(10, 0), NoColour);
        s.pset(20, 20, 5); // dropped
        s.line(0, 0, 4, 0, 7);
        QCOMPARE(s.pixel(3, 0), 7);
        QCOMPARE(s.pixel(4, 0), RGB(1, 1, 1)); // the end point is not drawn
        s.box(5, 5, 2, 2, 9); // corners in any order, both included
        QCOMPARE(s.pixel(2, 2), 9);
        QCOMPARE(s.pixel(5, 5), 9);
        // The outline runs from 2 to 5 on both axes, so (3, 3) is inside and keeps the background
        // until a solid fill is set.
        QCOMPARE(s.pixel(3, 3), RGB(1, 1, 1)); // transparent fill style
        s.fillStyle = FillStyle::Solid;
        s.fillColor = 4;
        s.box(5, 5, 2, 2, 9);
        QCOMPARE(s.pixel(3, 3), 4);
        // The seed has the background colour, and the fill flows round the box to the opposite
        // corner. The outline in colour 9 stops it, so the inside stays 4.
        s.floodFillSurface(0, 9, 8); // 4-connected region of the background colour
        QCOMPARE(s.pixel(9, 9), 8);
        QCOMPARE(s.pixel(3, 3), 4);
        s.floodFillSurface(10, 0, 3); // seed outside: nothing
        QCOMPARE(s.pixel(9, 0), 8);
    }

    // The image of a surface holds each colour as toQRgb gives it, negative ones too.
    void surfaceToImage() {
        Surface s(3, 2, 0);
        const Colour colours[] = {RGB(1, 2, 3), RGB(255, 0, 128), 0, 0x00FFFFFF, NoColour, -70000};
        for (int i = 0; i < 6; ++i) s.setPixel(i % 3, i / 3, colours[i]);
        const QImage image = s.toImage();
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // One value written out in full, so the loop below is not the only check and an error in
        // toQRgb itself can show.
        QCOMPARE(image.pixel(0, 0), qRgb(1, 2, 3));
        for (int i = 0; i < 6; ++i) QCOMPARE(image.pixel(i % 3, i / 3), toQRgb(colours[i]));
    }

    // Held as the toolkit's opaque pixels; colours go in and come out whole.
    void surfaceHoldsToolkitPixels() {
        Surface s(2, 1, RGB(1, 2, 3));
        s.setPixel(1, 0, RGB(255, 0, 128));
        // The surface's own image has an alpha channel held at 255, unlike the RGB32 copy that
        // toImage returns.
        QCOMPARE(s.image().format(), QImage::Format_ARGB32);
        QCOMPARE(s.image().pixel(0, 0), qRgba(1, 2, 3, 255));
        QCOMPARE(s.image().pixel(1, 0), qRgba(255, 0, 128, 255));
        QCOMPARE(s.pixel(1, 0), RGB(255, 0, 128));
        QCOMPARE(s.pixels(), (std::vector<Colour>{RGB(1, 2, 3), RGB(255, 0, 128)}));
    }

    void ellipseRadii() {
        Surface s(21, 21, 0);
        s.fillStyle = FillStyle::Solid;
        s.fillColor = 1;
        // The outline is colour 2 and the inside colour 1. Across, 10 + 3 puts the edge at 13 and
        // leaves 14 untouched; down, 10 + 1.5 reaches row 11 but not row 12.
        s.ellipse(10, 10, 3, 2, 0.5); // horizontal radius 3, vertical 1.5
        QCOMPARE(s.pixel(13, 10), 2);
        QCOMPARE(s.pixel(14, 10), 0);
        QCOMPARE(s.pixel(10, 11), 2);
        QCOMPARE(s.pixel(10, 12), 0);
        QCOMPARE(s.pixel(10, 10), 1);
        Surface t(21, 21, 0);
        t.ellipse(10, 10, 3, 2, -0.5); // a negative aspect uses its absolute value
        QCOMPARE(t.pixel(10, 11), 2);
    }

    void roundingRules() {
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
        // would give 3 and 4.
        QCOMPARE(int(toInt16(2.5)), 2);
        QCOMPARE(int(toInt16(3.5)), 4);
        QCOMPARE(int(toInt16(-0.5)), 0);
        // These are the results of signed division on -1: the remainder by 256 is -1 and the
        // quotient is 0. Masking with 0xFF could not give a negative red.
        QCOMPARE(redOf(NoColour), -1);
        QCOMPARE(greenOf(NoColour), 0);
        QCOMPARE(blueOf(NoColour), 0);
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
