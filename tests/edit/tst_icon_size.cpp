// Icon Size: the dialog's rules (square options, the custom checks in their
// order, leading-number reading, rounding), and the size change itself with
// its cells, its history step and its Undo.

#include "document/canvas.h"
#include "document/history.h"
#include "edit/icon_size.h"
#include "support/editor_fixture.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

// Checks the size command at two levels. The first tests drive an IconSizeChoice alone: an option
// number and two text fields go in, and cmdOK_Click hands back a verdict with a size or a message
// number. The later ones queue answers in the fixture's dialogs, run mnuSize_Click on a whole
// editor and look at the image, cells, canvas and history. Qt Test pairs a _data slot with the
// test of the same name and runs that test once per row, and the tests share no state because each
// builds its own objects.
class TestIconSize : public QObject {
    Q_OBJECT
  private slots:
    void startsAtThirtyTwo();
    void squareOptions();
    void custom_data();
    void custom();
    void applied_data();
    void applied();
    void shrinkThenUndo();
    void cancelledOrOutOfLimitsChangesNothing();
};

void TestIconSize::startsAtThirtyTwo() {
    IconSizeChoice choice;
    // Options count from 0, so 2 is the third entry of 16, 24, 32, 48, 64.
    QCOMPARE(choice.option(), 2);
    QVERIFY(!choice.customFieldsEnabled());
    QCOMPARE(choice.cmdOK_Click().size, QSize(32, 32));
    QCOMPARE(choice.widthText, QStringLiteral("32"));
    QCOMPARE(choice.heightText, QStringLiteral("32"));
}

void TestIconSize::squareOptions() {
    IconSizeChoice choice;
    // Read as a custom width this would be refused with message 35, so an accepted verdict below
    // proves that the fields were ignored.
    choice.widthText = QStringLiteral("abc"); // the fields count only for Custom
    const int sides[5] = {16, 24, 32, 48, 64};
    for (int i = 0; i < 5; ++i) {
        choice.optSize_Click(i);
        QVERIFY(!choice.customFieldsEnabled());
        const auto verdict = choice.cmdOK_Click();
        QVERIFY(verdict.accepted());
        QCOMPARE(verdict.size, QSize(sides[i], sides[i]));
    }
    choice.optSize_Click(5);
    QVERIFY(choice.customFieldsEnabled());
    // An index outside 0 to 5 must leave the earlier choice standing, hence option 5 afterwards.
    choice.optSize_Click(6); // no such option
    choice.optSize_Click(-1);
    QCOMPARE(choice.option(), 5);
}

// The rows fix the order of the checks: below 4 gives 35, then above 64 gives 36, then a width
// that is not a multiple of 4 gives 37. The limits apply to both sides, the multiple of 4 only to
// the width, which is why 12 x 7 passes.
void TestIconSize::custom_data() {
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QSize>("size");   // when accepted
    QTest::addColumn<int>("message"); // when refused
    QTest::newRow("4 x 4") << "4" << "4" << QSize(4, 4) << 0;
    QTest::newRow("12 x 7, any height") << "12" << "7" << QSize(12, 7) << 0;
    QTest::newRow("64 x 64") << "64" << "64" << QSize(64, 64) << 0;
    QTest::newRow("10 x 10 not a multiple of 4") << "10" << "10" << QSize() << 37;
    QTest::newRow("3 x 40 too small") << "3" << "40" << QSize() << 35;
    QTest::newRow("68 x 20 too large") << "68" << "20" << QSize() << 36;
    // Both limits are broken here, the width below 4 and the height above 64. Message 35 shows
    // that the lower limit is tested first.
    QTest::newRow("2 x 100: small tested first") << "2" << "100" << QSize() << 35;
    // Halves round to the even neighbour: 12.5 goes down to 12 and 7.5 goes up to 8. Rounding 12.5
    // up to 13 would break the multiple of 4 and refuse the size.
    QTest::newRow("12.5 to even") << "12.5" << "7.5" << QSize(12, 8) << 0;
    QTest::newRow("63.6 rounds to 64") << "63.6" << "4" << QSize(64, 4) << 0;
    QTest::newRow("letters read as 0") << "abc" << "16" << QSize() << 35;
    QTest::newRow("height letters") << "16" << "x" << QSize() << 35;
    QTest::newRow("empty") << "" << "16" << QSize() << 35;
    QTest::newRow("negative") << "-4" << "16" << QSize() << 35;
    QTest::newRow("1e9") << "1e9" << "16" << QSize() << 36;
    // The limits are compared with the number as read. 64.4 would round to an allowed 64 but is
    // refused first; 3.9 two rows below fails in the same way at the lower limit.
    QTest::newRow("64.4 above before rounding") << "64.4" << "16" << QSize() << 36;
    QTest::newRow("leading number with a tail") << " 16px" << "20 pixels" << QSize(16, 20) << 0;
    QTest::newRow("height just below 4") << "8" << "3.9" << QSize() << 35;
    // The text overflows a double and must still count as too large, not as an unreadable 0, which
    // would give 35.
    QTest::newRow("1e999 beyond double") << "8" << "1e999" << QSize() << 36;
}

void TestIconSize::custom() {
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QSize, size);
    QFETCH(int, message);
    IconSizeChoice choice;
    choice.optSize_Click(IconSizeChoice::CustomOption);
    choice.widthText = width;
    choice.heightText = height;
    const auto verdict = choice.cmdOK_Click();
    QCOMPARE(verdict.message, message);
    // Refused rows carry an invalid QSize() only to fill the column, so the size is compared only
    // when message is 0.
    if (message == 0) QCOMPARE(verdict.size, size);
}

// The expected cell side is 320 divided by the icon side, rounded to the nearest whole number, and
// the canvas is cell times icon. For 12 x 7: 320 / 12 = 26.7 gives 27 and 320 / 7 = 45.7 gives 46,
// so the canvas is 324 x 322 and not exactly 320.
void TestIconSize::applied_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<QSizeF>("canvas");
    QTest::newRow("4 x 4") << QSize(4, 4) << 80 << 80 << QSizeF(320, 320);
    QTest::newRow("12 x 7") << QSize(12, 7) << 27 << 46 << QSizeF(324, 322);
    QTest::newRow("48 x 48") << QSize(48, 48) << 7 << 7 << QSizeF(336, 336);
    QTest::newRow("24 x 24") << QSize(24, 24) << 13 << 13 << QSizeF(312, 312);
}

void TestIconSize::applied() {
    QFETCH(QSize, size);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(QSizeF, canvas);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // The queued size stands in for the user's answer, so it has to be in place before
    // mnuSize_Click asks for it.
    f.dialogs.iconSizes.push_back(size);
    mnuSize_Click(e);
    QCOMPARE(QSize(e.doc.IconWidth, e.doc.IconHeight), size);
    QCOMPARE(QSize(e.doc.picReal.width(), e.doc.picReal.height()), size);
    QCOMPARE(int(e.doc.CellWidth), cellWidth);
    QCOMPARE(int(e.doc.CellHeight), cellHeight);
    QCOMPARE(QSizeF(e.view.picContainer.scaleWidth(), e.view.picContainer.scaleHeight()), canvas);
    // The flag must be down again once the command has returned.
    QVERIFY(!e.doc.Resize_it);
    QVERIFY(e.view.picContainer.hasPicture()); // the canvas drawing kept
}

void TestIconSize::shrinkThenUndo() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // Four quadrants of 16 x 16, each its own colour.
    const Colour q[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
    // Integer division picks the quadrant: (20, 5) gives 0 * 2 + 1, the green one at top right.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            e.doc.picReal.setPixel(x, y, q[(y / 16) * 2 + x / 16]);
    // The painted image needs a step of its own, since the Undo below returns to the step before
    // the size change.
    RecordStep(e);
    const auto before = e.doc.picReal.pixels();
    const std::size_t steps = e.history.UndoSteps.size();

    f.dialogs.iconSizes.push_back(QSize(16, 16));
    mnuSize_Click(e);

    QCOMPARE(e.doc.picReal.width(), 16);
    QCOMPARE(e.doc.CellWidth, std::int16_t(20));
    QCOMPARE(e.doc.CellHeight, std::int16_t(20));
    // Shrunk, not cut: each quadrant is now 8 x 8.
    QCOMPARE(e.doc.picReal.pixel(0, 0), q[0]);
    // The corners tell scaling from cropping: a crop to the top left 16 x 16 would leave all four
    // of them red.
    QCOMPARE(e.doc.picReal.pixel(15, 0), q[1]);
    QCOMPARE(e.doc.picReal.pixel(0, 15), q[2]);
    QCOMPARE(e.doc.picReal.pixel(15, 15), q[3]);
    QCOMPARE(e.history.UndoSteps.size(), steps + 1);
    QCOMPARE(e.history.UndoSteps.back().width(), std::int16_t(16));
    QVERIFY(!e.file.Modified); // a size change alone is not an unsaved change
    QVERIFY(e.view.cmdUndoVisible);

    // One Undo has to bring back the size, the cells and the canvas scale along with the pixels; a
    // 32-pixel side means cells of 10 and a canvas of 320.
    editUndo(e);
    QCOMPARE(e.doc.IconWidth, std::int16_t(32));
    QCOMPARE(e.doc.IconHeight, std::int16_t(32));
    QCOMPARE(e.doc.CellWidth, std::int16_t(10));
    QCOMPARE(e.doc.picReal.pixels(), before);
    QCOMPARE(e.view.picContainer.scaleWidth(), 320.0);
}

void TestIconSize::cancelledOrOutOfLimitsChangesNothing() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    const std::size_t steps = e.history.UndoSteps.size();
    // In turn a cancelled dialog, a size far too large and one with a zero side. These sizes reach
    // mnuSize_Click without passing through IconSizeChoice, so the command has to hold the limits
    // itself.
    f.dialogs.iconSizes = {std::nullopt, QSize(10000, 10000), QSize(0, 16)};
    for (int i = 0; i < 3; ++i)
        mnuSize_Click(e);
    // Three requests prove that the dialog was opened each time, so the unchanged image is not due
    // to the command stopping early.
    QCOMPARE(f.dialogs.iconSizeRequests, 3);
    QCOMPARE(e.doc.IconWidth, std::int16_t(32));
    QCOMPARE(e.doc.picReal.width(), 32);
    QCOMPARE(e.history.UndoSteps.size(), steps);
}

// Runs on a QCoreApplication, so the tests must not need a display or widgets. The .moc include
// has to follow because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestIconSize)
#include "tst_icon_size.moc"
