// Gray Level, Inverse, Blur and Sharp: every worked example, the XR rule, the
// block grid cut to the work area, the work area, the edges of odd-sized
// images and selections, and the frame every filter shares.

#include "document/canvas.h"
#include "document/history.h"
#include "edit/filters.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pasted_picture.h"
#include "tools/tool_state.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

using Command = void (*)(Editor&);
// Runs the four filters on small images whose results can be worked out by hand. Most tests fill
// the image, set a selection directly in the editor state where one is needed, run the command and
// compare pixels. Gray Level and Inverse treat each pixel alone, while Blur and Sharp work on 2 x
// 2 blocks that start at the work area's corner and are cut at its far edges. Further tests cover
// how the work area is chosen and what the filters share: one undo step, a repaint, and a floating
// picture stamped first.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(PixelArea)

namespace {

// Gives the image one colour and records it as a step, so that Undo after a filter has this state
// to return to. The canvas is not repainted here.
void fill(Editor& e, Colour c) {
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x)
            e.doc.picReal.setPixel(x, y, c);
    RecordStep(e);
}

// Every pixel its own colour, and no 2 x 2 block of equal pixels.
void fillDistinct(Editor& e) {
    // The factor 8 keeps the channels within a byte up to 32 x 32 (31 * 8 = 248). Neighbours
    // differ by 8 in red or green, enough for a block's average to differ from its pixels.
    for (int y = 0; y < e.doc.IconHeight; ++y)
        for (int x = 0; x < e.doc.IconWidth; ++x)
            e.doc.picReal.setPixel(x, y, RGB(8 * x, 8 * y, 7));
    RecordStep(e);
}

// Writes the selection state straight into the editor, without a drag. The corners are pixels,
// both inclusive, and nothing is clamped, so a test can also set a rectangle that reaches beyond
// the image.
void select(Editor& e, int x0, int y0, int x1, int y1) {
    e.view.shRect.visible = true;
    e.view.picMove.visible = true;
    e.sel.xDelLo = x0, e.sel.yDelLo = y0, e.sel.xdelHi = x1, e.sel.ydelHi = y1;
}

} // namespace

// Each test builds its own editor. Slots ending in _data supply the rows for the test of the same
// name.
class TestFilters : public QObject {
    Q_OBJECT
  private slots:
    void xr_data();
    void xr();
    void perPixel_data();
    void perPixel();
    void block_data();
    void block();
    void commonFrame_data();
    void commonFrame();
    void overhangingBlocksOfASelection();
    void uniformStaysUniform_data();
    void uniformStaysUniform();
    void floatingPictureIsDroppedFirst();
    void wholeImageEqualsSelectAll();
    void workArea_data();
    void workArea();
    void bottomEdgeOfOddImage_data();
    void bottomEdgeOfOddImage();
};

// XR brings three channel values into 0..255 together. A negative lowest value is first added to
// all three: -10, 100, 50 becomes 0, 110, 60. If the highest is then above 255, or there was a
// shift, all are scaled to make it 255, so 60 becomes 139. Halves go to the even number: 50 * 255
// / 300 = 42.5 gives 42. Three equal negatives become 0, 0, 0, with nothing left to scale.
void TestFilters::xr_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<Colour>("expected");
    QTest::newRow("in range as it is") << 0 << 128 << 255 << RGB(0, 128, 255);
    QTest::newRow("scaled, 42.5 to even") << 300 << 100 << 50 << RGB(255, 85, 42);
    QTest::newRow("shifted then scaled") << -10 << 100 << 50 << RGB(0, 255, 139);
    QTest::newRow("one negative") << -5 << 0 << 0 << RGB(0, 255, 255);
    QTest::newRow("all equal negative") << -20 << -20 << -20 << RGB(0, 0, 0);
    QTest::newRow("just above") << 256 << 0 << 0 << RGB(255, 0, 0);
    QTest::newRow("Sharp's light pixel") << 275 << 275 << 275 << RGB(255, 255, 255);
}

void TestFilters::xr() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(Colour, expected);
    // XR takes 16-bit values, wide enough for the negative and above-255 results that Sharp
    // produces.
    QCOMPARE(XR(std::int16_t(r), std::int16_t(g), std::int16_t(b)), expected);
}

// Gray is the channel sum divided by 3 and cut down: 230 / 3 gives 76, 764 / 3 gives 254. It has
// no exception for the transparent colour; the default one stays because its channels are equal,
// while magenta becomes 510 / 3 = 170. Inverse does skip transparent pixels, yet an ordinary pixel
// may turn into the transparent colour, as 58 does.
void TestFilters::perPixel_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<Colour>("transparent");
    QTest::addColumn<Colour>("before");
    QTest::addColumn<Colour>("after");
    const Command gray = cmdGray_Click, inv = cmdInverse_Click;
    const Colour magenta = RGB(255, 0, 255);
    QTest::newRow("gray (10,20,200)") << gray << Transparent << RGB(10, 20, 200) << RGB(76, 76, 76);
    QTest::newRow("gray (255,255,254)") << gray << Transparent << RGB(255, 255, 254) << RGB(254, 254, 254);
    QTest::newRow("gray keeps the default transparent") << gray << Transparent << Transparent << Transparent;
    QTest::newRow("gray makes magenta transparent opaque") << gray << magenta << magenta << RGB(170, 170, 170);
    QTest::newRow("inverse (10,20,200)") << inv << Transparent << RGB(10, 20, 200) << RGB(245, 235, 55);
    QTest::newRow("inverse leaves transparent") << inv << Transparent << Transparent << Transparent;
    QTest::newRow("inverse leaves magenta transparent") << inv << magenta << magenta << magenta;
    QTest::newRow("inverse into transparent") << inv << Transparent << RGB(58, 58, 58) << Transparent;
}

void TestFilters::perPixel() {
    QFETCH(Command, command);
    QFETCH(Colour, transparent);
    QFETCH(Colour, before);
    QFETCH(Colour, after);
    EditorFixture f(cmdPencil_Click, 4, 4);
    Editor& e = f.editor;
    e.doc.TransparentColor = transparent;
    fill(e, before);
    command(e);
    // The image is 4 x 4 and of one colour, so all 16 pixels must come out alike.
    QCOMPARE(e.doc.picReal.pixels(), std::vector<Colour>(16, after));
}

// Blur moves each pixel halfway to the block's average, Sharp moves it as far away again. With
// 100, 100, 100, 200 the average is 125: Blur gives 112 and 162, Sharp gives 75 and 275, and XR
// brings 275 to 255. Sharp skips a block with a transparent pixel, while Blur counts that pixel's
// colour like the others: 597 / 4 = 149 gives 124, 173 and 174.
void TestFilters::block_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<std::vector<Colour>>("before"); // (0,0) (1,0) (0,1) (1,1)
    QTest::addColumn<std::vector<Colour>>("after");
    const Colour dark = RGB(100, 100, 100), light = RGB(200, 200, 200), red = RGB(200, 10, 10);
    const std::vector<Colour> threeDarkOneLight{dark, dark, dark, light};
    const std::vector<Colour> equal(4, red);
    const std::vector<Colour> oneTransparent{dark, Transparent, dark, light};
    QTest::newRow("blur, average 125") << Command(cmdBlur_Click) << threeDarkOneLight
                                       << std::vector{RGB(112, 112, 112), RGB(112, 112, 112),
                                                      RGB(112, 112, 112), RGB(162, 162, 162)};
    QTest::newRow("sharp, light through XR") << Command(cmdSharp_Click) << threeDarkOneLight
                                             << std::vector{RGB(75, 75, 75), RGB(75, 75, 75),
                                                            RGB(75, 75, 75), RGB(255, 255, 255)};
    QTest::newRow("sharp leaves a block with a transparent pixel")
        << Command(cmdSharp_Click) << oneTransparent << oneTransparent;
    QTest::newRow("blur blends a transparent pixel")
        << Command(cmdBlur_Click) << oneTransparent
        << std::vector{RGB(124, 124, 124), RGB(173, 173, 173), RGB(124, 124, 124),
                       RGB(174, 174, 174)};
    QTest::newRow("blur keeps an even block") << Command(cmdBlur_Click) << equal << equal;
    QTest::newRow("sharp keeps an even block") << Command(cmdSharp_Click) << equal << equal;
}

void TestFilters::block() {
    QFETCH(Command, command);
    QFETCH(std::vector<Colour>, before);
    QFETCH(std::vector<Colour>, after);
    EditorFixture f(cmdPencil_Click, 4, 4);
    Editor& e = f.editor;
    const Colour rest = RGB(30, 40, 50); // blocks of four equal pixels elsewhere
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            e.doc.picReal.setPixel(x, y, rest);
    // The order must match the vectors in the rows: left to right, then the next row.
    const QPoint at[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        e.doc.picReal.setPixel(at[i].x(), at[i].y(), before[std::size_t(i)]);
    RecordStep(e);
    command(e);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(e.doc.picReal.pixel(at[i].x(), at[i].y()), after[std::size_t(i)]);
    // A pixel of another block must keep its colour, since the tested block may not affect its
    // neighbours.
    QCOMPARE(e.doc.picReal.pixel(3, 3), rest);
}

// Sharp is the exception among the four: it leaves the brush box shown, while the other three hide
// it.
void TestFilters::commonFrame_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("hidesBrushBox");
    QTest::newRow("gray") << Command(cmdGray_Click) << true;
    QTest::newRow("inverse") << Command(cmdInverse_Click) << true;
    QTest::newRow("blur") << Command(cmdBlur_Click) << true;
    QTest::newRow("sharp") << Command(cmdSharp_Click) << false;
}

void TestFilters::commonFrame() {
    QFETCH(Command, command);
    QFETCH(bool, hidesBrushBox);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    fillDistinct(e);
    select(e, 2, 2, 5, 5);
    const std::size_t steps = e.history.UndoSteps.size();
    // Checked first, because the box must be visible before the command for its hiding to mean
    // anything.
    QVERIFY(e.view.frameBWVisible);

    command(e);

    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    // The step recorded is the picture after the filter, not the one before it.
    QCOMPARE(e.history.UndoSteps.back().picture(), e.doc.picReal.pixels());
    QVERIFY(e.file.Modified);
    QCOMPARE(e.view.frameBWVisible, !hidesBrushBox);
    QVERIFY(e.view.shRect.visible); // the selection stays for the next filter
    QVERIFY(!e.view.picMove.visible);
    // Canvas point (25, 25) is the middle of pixel (2, 2) with cells of 10, so this fails if the
    // image was filtered but not repainted.
    QCOMPARE(e.view.picContainer.point(25, 25), e.doc.picReal.pixel(2, 2)); // redrawn
    QCOMPARE(e.doc.picReal.pixel(1, 1), RGB(8, 8, 7)); // outside the selection
}

void TestFilters::overhangingBlocksOfASelection() {
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    fillDistinct(e);
    const auto before = e.doc.picReal.pixels();
    // Three pixels each way, so the 2 x 2 grid does not come out even: one full block, two of two
    // pixels and one of a single pixel.
    select(e, 4, 4, 6, 6);
    cmdBlur_Click(e);
    // Blocks at (4,4), (4,6), (6,4), (6,6), cut to columns and rows 4 .. 6:
    // only selected pixels change, and (6,6), a block of its own, stays.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A block of one pixel has that pixel as its average, so Blur leaves (6, 6) as it is
            // although it is selected.
            const bool inBlocks = x >= 4 && x <= 6 && y >= 4 && y <= 6 && !(x == 6 && y == 6);
            const bool changed = e.doc.picReal.pixel(x, y) != before[std::size_t(y * 32 + x)];
            QVERIFY2(changed == inBlocks, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    // The two-pixel block (6,4), (6,5) is averaged over those two alone.
    const Colour a = before[4 * 32 + 6], b = before[5 * 32 + 6];
    // Worked out: the greens are 32 and 40, their average is 36, and (32 + 36) / 2 gives 34. The
    // red of both pixels is 48, so it stays. A pixel from outside the selection counted in would
    // change these numbers.
    const int avgG = (greenOf(a) + greenOf(b)) / 2;
    QCOMPARE(greenOf(e.doc.picReal.pixel(6, 4)), (greenOf(a) + avgG) / 2);
    QCOMPARE(redOf(e.doc.picReal.pixel(6, 4)), redOf(a));
}

// The sizes and selections leave cut blocks of every kind: 12 x 7 at the bottom, 5 x 4 at the
// right, 5 x 5 on both sides and in the corner. The selection 28..31 x 27..31 has five rows and
// ends at the image's edge, and 3..7 x 3..5 is odd both ways inside it.
void TestFilters::uniformStaysUniform_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<PixelArea>("selected"); // x1 < x0: none
    const PixelArea none{0, 0, -1, -1};
    for (const auto& [name, command] :
         {std::pair{"blur", Command(cmdBlur_Click)}, std::pair{"sharp", Command(cmdSharp_Click)}}) {
        QTest::addRow("%s, 12 x 7", name) << command << 12 << 7 << none;
        QTest::addRow("%s, 5 x 4", name) << command << 5 << 4 << none;
        QTest::addRow("%s, 5 x 5", name) << command << 5 << 5 << none;
        QTest::addRow("%s, selection on the far edges", name)
            << command << 32 << 32 << PixelArea{28, 27, 31, 31};
        QTest::addRow("%s, odd selection inside", name)
            << command << 32 << 32 << PixelArea{3, 3, 7, 5};
    }
}

// Where the block grid overhangs the image or the selection, nothing beyond
// it counts: a uniform picture comes out as it went in.
void TestFilters::uniformStaysUniform() {
    QFETCH(Command, command);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(PixelArea, selected);
    EditorFixture f(cmdRegion_Click, width, height);
    Editor& e = f.editor;
    // Both colours run in the same editor, so the image is filled and the selection set again for
    // the second.
    for (const Colour c : {RGB(100, 100, 100), RGB(255, 0, 0)}) {
        fill(e, c);
        if (selected.x1 >= selected.x0)
            select(e, selected.x0, selected.y0, selected.x1, selected.y1);
        command(e);
        QCOMPARE(e.doc.picReal.pixels(), std::vector<Colour>(std::size_t(width * height), c));
    }
}

// A pasted picture still floating is stamped where it shows, as its own
// step, before the filter runs on the image.
void TestFilters::floatingPictureIsDroppedFirst() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    fill(e, RGB(100, 100, 100));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(toQRgb(RGB(0, 0, 200)));
    floatPastedPicture(e, picture);
    const std::size_t steps = e.history.UndoSteps.size();

    cmdInverse_Click(e);

    QVERIFY(!e.tool.okToMove());
    // The drop and the filter are separate steps, so the Undo below takes back the inversion alone
    // and leaves the stamped blue in the image.
    QCOMPARE(e.history.UndoSteps.size(), steps + 2); // the drop, then the filter
    QCOMPARE(e.doc.picReal.pixel(1, 1), RGB(255, 255, 55));
    // This pixel lies outside the 2 x 2 paste. It is inverted too, so the frame of the floating
    // picture did not limit the filter.
    QCOMPARE(e.doc.picReal.pixel(2, 2), RGB(155, 155, 155)); // the whole image
    UndoStep(e);
    QCOMPARE(e.doc.picReal.pixel(1, 1), RGB(0, 0, 200));
}

// With no selection a filter must work on the same area and the same block grid as with everything
// selected. The odd height of 7 brings the cut blocks into the comparison.
void TestFilters::wholeImageEqualsSelectAll() {
    for (Command command : {cmdGray_Click, cmdInverse_Click, cmdBlur_Click, cmdSharp_Click}) {
        EditorFixture plain(cmdPencil_Click, 12, 7), all(cmdRegion_Click, 12, 7);
        fillDistinct(plain.editor);
        fillDistinct(all.editor);
        select(all.editor, 0, 0, 11, 6);
        command(plain.editor);
        command(all.editor);
        QCOMPARE(plain.editor.doc.picReal.pixels(), all.editor.doc.picReal.pixels());
    }
}

// The rectangle counts only while its frame is shown and no paste floats; otherwise the area is
// the whole image. A counted rectangle is clamped to the image: columns -2..40 become 0..31, rows
// 30..33 become 30..31.
void TestFilters::workArea_data() {
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<bool>("pasteFloats");
    QTest::addColumn<PixelArea>("selected");
    QTest::addColumn<PixelArea>("expected");
    const PixelArea whole{0, 0, 31, 31};
    QTest::newRow("no selection") << false << false << PixelArea{3, 3, 7, 5} << whole;
    QTest::newRow("selection") << true << false << PixelArea{3, 3, 7, 5} << PixelArea{3, 3, 7, 5};
    QTest::newRow("kept inside the image") << true << false << PixelArea{-2, 30, 40, 33}
                                           << PixelArea{0, 30, 31, 31};
    QTest::newRow("a floating paste's frame is no selection")
        << true << true << PixelArea{3, 3, 7, 5} << whole;
}

void TestFilters::workArea() {
    QFETCH(bool, frameShown);
    QFETCH(bool, pasteFloats);
    QFETCH(PixelArea, selected);
    QFETCH(PixelArea, expected);
    EditorFixture f(cmdRegion_Click);
    Editor& e = f.editor;
    select(e, selected.x0, selected.y0, selected.x1, selected.y1);
    // Must follow select(), which always shows the frame. With the frame hidden, the corner fields
    // still hold the old rectangle, and the filter area has to ignore it.
    e.view.shRect.visible = frameShown;
    if (pasteFloats) e.tool.armed = Tool::Pasted;
    // Gives the editor a pasted picture whose size differs from the selected rectangle, so neither
    // of the two can be mistaken for the expected area.
    e.sel.picCB = Surface(3, 2, 0);
    QCOMPARE(filterArea(e), expected);
}

void TestFilters::bottomEdgeOfOddImage_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<Colour>("corner"); // pixel (0, 4)
    QTest::addColumn<Colour>("expected");
    const Colour gray = RGB(100, 100, 100);
    // The last row's blocks reach row 5, beyond the image: they are cut to
    // their two pixels in the image, and an even pair stays.
    QTest::newRow("sharp") << Command(cmdSharp_Click) << gray << gray;
    QTest::newRow("blur") << Command(cmdBlur_Click) << gray << gray;
    QTest::newRow("sharp, block with a transparent pixel")
        << Command(cmdSharp_Click) << Transparent << Transparent;
}

// The image has five rows, so row 4 forms blocks of two pixels by itself. The corner pixel is set
// after the fill and recorded again, so that the last step matches the image before the filter
// runs.
void TestFilters::bottomEdgeOfOddImage() {
    QFETCH(Command, command);
    QFETCH(Colour, corner);
    QFETCH(Colour, expected);
    EditorFixture f(cmdPencil_Click, 4, 5);
    Editor& e = f.editor;
    fill(e, RGB(100, 100, 100));
    e.doc.picReal.setPixel(0, 4, corner);
    RecordStep(e);
    command(e);
    QCOMPARE(e.doc.picReal.pixel(0, 4), expected);
    // Row 3 belongs to the block above, so a transparent pixel in row 4 may not change it.
    QCOMPARE(e.doc.picReal.pixel(0, 3), RGB(100, 100, 100)); // an even block above
    QCOMPARE(e.doc.picReal.height(), 5);
}

// Starts the tests with a core application only, which is enough for QImage and the editor state
// used here.
QTEST_GUILESS_MAIN(TestFilters)
#include "tst_filters.moc"
