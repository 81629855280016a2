// The drawing colours: palette cells, the transparent swatch, More Colors and
// the change of the transparent colour, and the colour readout.

#include "edit/palette.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

// Follows a colour from its source to the places that hold it. Presses on palette cells, the
// transparent swatch and the More Colors button end in tool.PicMseColor or PicMseColorR, depending
// on the mouse button, while cmdChangeTC_Click changes doc.TransparentColor instead. Dialog
// answers are queued in the fixture before the command that asks for them. The readout is checked
// as text, apart from the presses.
class TestPalette : public QObject {
    Q_OBJECT
  private slots:
    void cellLayout_data();
    void cellLayout();
    void paletteAndTransparentPresses_data();
    void paletteAndTransparentPresses();
    void readout_data();
    void readout();
    void moreColors_data();
    void moreColors();
    void changeTransparentColour();
};

// Cells are 22 x 17 in rows of four: x is index % 4 times 22 and y is index / 4 times 17. Index 5
// is column 1 of row 1, so it starts at (22, 17).
void TestPalette::cellLayout_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("0 top left") << 0 << QRect(0, 0, 22, 17) << RGB(0, 0, 0);
    QTest::newRow("3 end of row") << 3 << QRect(66, 0, 22, 17) << RGB(0, 128, 128);
    QTest::newRow("5 second row") << 5 << QRect(22, 17, 22, 17) << RGB(128, 0, 128);
    QTest::newRow("7") << 7 << QRect(66, 17, 22, 17) << RGB(192, 192, 192);
    QTest::newRow("12") << 12 << QRect(0, 51, 22, 17) << RGB(255, 0, 0);
    QTest::newRow("15 bottom right") << 15 << QRect(66, 51, 22, 17) << RGB(255, 255, 255);
}

void TestPalette::cellLayout() {
    QFETCH(int, index);
    QFETCH(QRect, rect);
    QFETCH(Colour, colour);
    QCOMPARE(paletteCellRect(index), rect);
    QCOMPARE(PaletteColours[std::size_t(index)], colour);
    // Indexes on either side of 0 to 15 give an empty rectangle instead of one beyond the palette.
    QVERIFY(paletteCellRect(16).isEmpty() && paletteCellRect(-1).isEmpty());
}

// The fixture starts with red on the left and yellow on the right, so those two values mean
// unchanged. Button 1 sets the left colour; 2 and 4 both set the right one.
void TestPalette::paletteAndTransparentPresses_data() {
    QTest::addColumn<int>("index"); // -1: the transparent swatch
    QTest::addColumn<int>("button");
    QTest::addColumn<Colour>("left");
    QTest::addColumn<Colour>("right");
    QTest::newRow("left on 12") << 12 << 1 << RGB(255, 0, 0) << RGB(255, 255, 0);
    QTest::newRow("right on 1") << 1 << 2 << RGB(255, 0, 0) << RGB(0, 0, 128);
    QTest::newRow("middle on 2 is right") << 2 << 4 << RGB(255, 0, 0) << RGB(0, 128, 0);
    // 16 is one past the last cell, and the press must change neither colour.
    QTest::newRow("outside the palette") << 16 << 1 << RGB(255, 0, 0) << RGB(255, 255, 0);
    QTest::newRow("transparent, right") << -1 << 2 << RGB(255, 0, 0) << Transparent;
    QTest::newRow("transparent, left") << -1 << 1 << Transparent << RGB(255, 255, 0);
}

void TestPalette::paletteAndTransparentPresses() {
    QFETCH(int, index);
    QFETCH(int, button);
    QFETCH(Colour, left);
    QFETCH(Colour, right);
    EditorFixture f;
    if (index < 0)
        picTransparent_MouseDown(f.editor, button);
    else
        picColor_MouseDown(f.editor, index, button);
    QCOMPARE(f.editor.tool.PicMseColor, left);
    QCOMPARE(f.editor.tool.PicMseColorR, right);
}

// The value is the packed colour with red in the lowest byte and blue in the third: pure red is
// 255, and blue 128 is 128 * 65536 = 8388608.
void TestPalette::readout_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("12") << 12 << "R=255\r\nG=0\r\nB=0\r\nValue: 255";
    QTest::newRow("15") << 15 << "R=255\r\nG=255\r\nB=255\r\nValue: 16777215";
    QTest::newRow("0") << 0 << "R=0\r\nG=0\r\nB=0\r\nValue: 0";
    QTest::newRow("1") << 1 << "R=0\r\nG=0\r\nB=128\r\nValue: 8388608";
}

void TestPalette::readout() {
    QFETCH(int, index);
    QFETCH(QString, text);
    EditorFixture f;
    // Index 38 has to exist for the label, hence 39 entries.
    f.editor.lang.MessageTable = QStringList(39, QString());
    f.editor.lang.MessageTable[38] = QStringLiteral("Value: ");
    // The move comes first because colourReadoutText takes no index and reads what the move left
    // in the editor.
    picColor_MouseMove(f.editor, index);
    QCOMPARE(colourReadoutText(f.editor), text);
    // NoColour is not split like a real colour. The result agrees with truncating division, where
    // -1 % 256 is -1 and -1 / 256 is 0.
    QCOMPARE(colourReadout(f.editor, NoColour), QStringLiteral("R=-1\r\nG=0\r\nB=0\r\nValue: -1"));
}

// A chosen colour equal to the current transparent one is replaced by RGB(196, 196, 196), so that
// drawing with it does not produce transparent pixels. The comparison uses the present transparent
// colour: the default grey is replaced while it is transparent but kept once magenta has taken its
// place.
void TestPalette::moreColors_data() {
    QTest::addColumn<Colour>("transparent");
    QTest::addColumn<std::optional<Colour>>("chosen");
    QTest::addColumn<int>("button");
    QTest::addColumn<Colour>("left");
    QTest::addColumn<Colour>("right");
    const Colour grey = Transparent, magenta = RGB(255, 0, 255);
    const Colour red = RGB(255, 0, 0), yellow = RGB(255, 255, 0);
    // A typed variable, because the value streamed into a row must have exactly the column's type,
    // and std::nullopt has its own.
    const std::optional<Colour> cancelled;
    QTest::newRow("left") << grey << std::optional(RGB(1, 2, 3)) << 1 << RGB(1, 2, 3) << yellow;
    QTest::newRow("right") << grey << std::optional(RGB(1, 2, 3)) << 2 << red << RGB(1, 2, 3);
    QTest::newRow("the transparent colour")
        << grey << std::optional(grey) << 1 << RGB(196, 196, 196) << yellow;
    QTest::newRow("197 after magenta") << magenta << std::optional(grey) << 1 << grey << yellow;
    // The substitute is the same fixed grey even for magenta, not a neighbour of the chosen
    // colour.
    QTest::newRow("magenta after magenta")
        << magenta << std::optional(magenta) << 2 << red << RGB(196, 196, 196);
    QTest::newRow("cancelled") << grey << cancelled << 1 << red << yellow;
}

void TestPalette::moreColors() {
    QFETCH(Colour, transparent);
    QFETCH(std::optional<Colour>, chosen);
    QFETCH(int, button);
    QFETCH(Colour, left);
    QFETCH(Colour, right);
    EditorFixture f(cmdErase_Click);
    // Set directly, before the dialog answer is used, since the replacement depends on it.
    f.editor.doc.TransparentColor = transparent;
    f.dialogs.colours.push_back(chosen);
    cmdMore_MouseDown(f.editor, button);
    QCOMPARE(f.editor.tool.PicMseColor, left);
    QCOMPARE(f.editor.tool.PicMseColorR, right);
    // The eraser stays armed and still erases with the new colours.
    QVERIFY(f.editor.tool.eraseIt());
    QCOMPARE(toolBoxName(f.editor.tool.armed), QStringLiteral("Eraser"));
    // A colour unlike either transparent colour, so the erasing is visible. With cells of 10 the
    // press at (35, 45) falls on pixel (3, 4).
    f.editor.doc.picReal.setPixel(3, 4, RGB(9, 9, 9));
    picContainer_MouseDown(f.editor, button, 0, 35, 45);
    picContainer_MouseUp(f.editor, button, 0, 35, 45);
    QCOMPARE(f.editor.doc.picReal.pixel(3, 4), transparent);
}

void TestPalette::changeTransparentColour() {
    EditorFixture f;
    Editor& e = f.editor;
    e.lang.MessageTable = QStringList{QStringLiteral("Transparent Color")};
    const auto image = e.doc.picReal.pixels();
    const auto canvas = e.view.picContainer.pixels();

    // An empty optional is a cancelled dialog, which must leave the transparent colour alone.
    f.dialogs.colours.push_back(std::nullopt);
    cmdChangeTC_Click(e);
    QCOMPARE(e.doc.TransparentColor, Transparent);

    f.dialogs.colours.push_back(RGB(255, 0, 255));
    cmdChangeTC_Click(e);
    QCOMPARE(e.doc.TransparentColor, RGB(255, 0, 255));
    QCOMPARE(transparentColourLabel(e), QStringLiteral("Transparent Color - RGB (255, 0, 255)"));
    // Only the setting changes. Pixels already in the image keep their values, the canvas is not
    // repainted, and neither a history step nor an unsaved change results.
    QCOMPARE(e.doc.picReal.pixels(), image);
    QCOMPARE(e.view.picContainer.pixels(), canvas);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
    QVERIFY(!e.file.Modified);
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
