// The text tool: where the text lands, its one colour, the clipping, and the
// inputs a user can give it (32 x 32 image, cells of 10 units).

#include "document/history.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/text_tool.h"
#include "tools/tool_state.h"

#include <QPainter>
#include <QtTest>

using namespace pv;
using pv::test::EditorFixture;
using pv::test::Transparent;

namespace {

constexpr Colour Red = RGB(255, 0, 0), Yellow = RGB(255, 255, 0), Green = RGB(0, 128, 0);

QFont font(int points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"), points);
    f.setBold(bold);
    return f;
}

void pressPixel(Editor& e, int button, QPoint p) {
    picContainer_MouseDown(e, button, 0, p.x() * 10 + 5, p.y() * 10 + 5);
    picContainer_MouseUp(e, button, 0, p.x() * 10 + 5, p.y() * 10 + 5);
}

// The pixels of a w x h image that Qt covers with the text when the top of
// its line is at `corner`, drawn on a larger canvas and cut out, so that the
// parts left of and above the image fall away.
QList<QPoint> expectedGlyphPixels(const QString& text, const QFont& f, QPoint corner, QSize size) {
    const int margin = 100;
    QImage canvas(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    QFont aliased = f;
    aliased.setStyleStrategy(QFont::NoAntialias);
    p.setFont(aliased);
    p.setPen(Qt::white);
    p.drawText(QRect(corner + QPoint(margin, margin), QSize(1000, 1000)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    p.end();
    QList<QPoint> out;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qAlpha(canvas.pixel(x + margin, y + margin)) >= 128) out.append({x, y});
    return out;
}

QList<QPoint> pixelsOf(const Editor& e, Colour c) {
    QList<QPoint> out;
    for (int y = 0; y < e.doc.picReal.height(); ++y)
        for (int x = 0; x < e.doc.picReal.width(); ++x)
            if (e.doc.picReal.pixel(x, y) == c) out.append({x, y});
    return out;
}

} // namespace

class TestTextTool : public QObject {
    Q_OBJECT
  private slots:
    void placement_data();
    void placement();
    void oneColourGlyphPixelsOnly_data();
    void oneColourGlyphPixelsOnly();
    void oneStepOnOkAndOnCancel();
    void inputsEndCleanly_data();
    void inputsEndCleanly();
};

void TestTextTool::placement_data() {
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("(10, 12)") << QPoint(10, 12) << QPoint(9, 10);
    QTest::newRow("(0, 0): cut at the edges") << QPoint(0, 0) << QPoint(-1, -2);
    QTest::newRow("(28, 25): runs off the far edges") << QPoint(28, 25) << QPoint(27, 23);
}

void TestTextTool::placement() {
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, corner);
    EditorFixture f(cmdText_Click);
    Editor& e = f.editor;
    const QString text = QStringLiteral("Hg|");
    f.dialogs.texts.push_back(Dialogs::PlacedText{text, font(14), Red});
    pressPixel(e, 1, pressed);
    QCOMPARE(QPointF(e.tool.TextX, e.tool.TextY), QPointF(pressed));
    const QList<QPoint> expected = expectedGlyphPixels(text, font(14), corner, {32, 32});
    QVERIFY(!expected.isEmpty());
    QCOMPARE(pixelsOf(e, Red), expected);
}

void TestTextTool::oneColourGlyphPixelsOnly_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<Colour>("colour"); // what the dialog hands back
    QTest::newRow("left button") << 1 << Red;
    QTest::newRow("right button") << 2 << Yellow;
    QTest::newRow("the transparent colour") << 2 << Transparent;
}

void TestTextTool::oneColourGlyphPixelsOnly() {
    QFETCH(int, button);
    QFETCH(Colour, colour);
    EditorFixture f(cmdText_Click);
    Editor& e = f.editor;
    e.tool.PicMseColorR = colour;
    e.doc.picReal.fillBox(0, 0, 31, 31, Green);
    e.doc.picReal.keepDrawing();
    // A large bold font: smoothed edges would show here as in-between colours.
    f.dialogs.texts.push_back(Dialogs::PlacedText{QStringLiteral("Wa"), font(20, true), colour});
    pressPixel(e, button, {3, 6});
    QCOMPARE(f.dialogs.textColours, std::vector<Colour>{e.tool.buttonColour(button)});
    int drawn = 0;
    for (Colour c : e.doc.picReal.pixels()) {
        QVERIFY2(c == Green || c == colour, qPrintable(QString::number(c, 16)));
        drawn += c == colour;
    }
    QVERIFY(drawn > 20);
    // The step holds what the image shows.
    QCOMPARE(e.history.UndoSteps.back().picture(), e.doc.picReal.pixels());
}

void TestTextTool::oneStepOnOkAndOnCancel() {
    EditorFixture f(cmdText_Click);
    Editor& e = f.editor;
    pressPixel(e, 1, {4, 4}); // cancelled
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
    QCOMPARE(e.history.UndoSteps[1].picture(), e.history.UndoSteps[0].picture());
    QVERIFY(e.file.Modified);
    f.dialogs.texts.push_back(Dialogs::PlacedText{QStringLiteral("A"), font(12), Red});
    pressPixel(e, 1, {4, 4});
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(3));
    QVERIFY(e.history.UndoSteps[2].picture() != e.history.UndoSteps[1].picture());
}

void TestTextTool::inputsEndCleanly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("draws");
    QFont missing(QStringLiteral("No Such Family Anywhere"), 12);
    QFont zero = font(12);
    zero.setPointSize(0); // refused by QFont: the size stays as it was
    QTest::newRow("empty text") << QString() << font(12) << false;
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('M')) << font(12) << true;
    // A full block: its top is the top of the line, so part of it is in the image.
    QTest::newRow("10000 characters at 2000 points")
        << QString(10000, QChar(0x2588)) << font(2000) << true;
    QTest::newRow("a font that does not exist") << QStringLiteral("Ab") << missing << true;
    QTest::newRow("point size 0") << QStringLiteral("Ab") << zero << true;
    QTest::newRow("point size 2000") << QString(QChar(0x2588)) << font(2000) << true;
}

void TestTextTool::inputsEndCleanly() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(bool, draws);
    EditorFixture f(cmdText_Click);
    Editor& e = f.editor;
    f.dialogs.texts.push_back(Dialogs::PlacedText{text, font, Red});
    pressPixel(e, 1, {2, 3});
    QCOMPARE(!pixelsOf(e, Red).isEmpty(), draws);
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(2));
}

QTEST_MAIN(TestTextTool)
#include "tst_text_tool.moc"
