// The two depth windows: Save As's offers 32 bits with alpha and opens on
// the document's depth; Image Depth's offers PNG only at 32 bits and "every
// image" only when there are others.

#include "app/form_kit.h"
#include "app/image_depth_dialog.h"
#include "app/save_depth_dialog.h"
#include "services/app_paths.h"
#include "services/ini_reader.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace pv;

namespace {

// Builds the object name of a depth's radio button, opt8Bit for 8. Both windows have to keep to
// this pattern, or findChild returns null.
QString optionOf(int depth) { return QStringLiteral("opt%1Bit").arg(depth); }

} // namespace

// Both tests drive a modal window from a queued callback: it checks the opening state, makes its
// clicks and presses OK, and the value returned by ask is compared afterwards.
class TestDepthWindows : public QObject {
    Q_OBJECT
  private slots:
    void saveDepthWindow_data();
    void saveDepthWindow();
    void imageDepthWindow_data();
    void imageDepthWindow();
};

void TestDepthWindows::saveDepthWindow_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("clicked"); // 0: OK as opened
    QTest::newRow("opens on 32") << 32 << 0;
    QTest::newRow("opens on 24") << 24 << 0;
    QTest::newRow("32 chosen") << 8 << 32;
    QTest::newRow("from 32 to 1") << 32 << 1;
}

void TestDepthWindows::saveDepthWindow() {
    QFETCH(int, initial);
    QFETCH(int, clicked);
    FormKit kit;
    // The English texts are loaded because the label of the 32 bit option is compared at the end
    // of the test.
    kit.language = IniFile(languagesFolder() + "/English.ini");
    Form2 form(kit);
    QTimer::singleShot(0, &form, [&] {
        QVERIFY(form.findChild<QRadioButton*>(optionOf(initial))->isChecked());
        if (clicked) form.findChild<QRadioButton*>(optionOf(clicked))->click();
        form.findChild<QPushButton*>("cmdOK")->click();
    });
    // Without a click the expected answer is the depth the window opened on, so OK alone must hand
    // that back.
    QCOMPARE(form.ask(initial), std::optional<int>(clicked ? clicked : initial));
    QCOMPARE(form.findChild<QRadioButton*>("opt32Bit")->text(), QString("32 Bit - True Color + Alpha"));
}

void TestDepthWindows::imageDepthWindow_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<bool>("several");
    QTest::addColumn<int>("clicked"); // 0: none
    QTest::addColumn<bool>("pngBox");   // ticked before OK
    QTest::addColumn<bool>("everyBox"); // likewise
    QTest::addColumn<int>("depth");     // handed back
    QTest::addColumn<bool>("png");
    QTest::addColumn<bool>("every");
    QTest::newRow("32 as PNG, every image") << 8 << true << 32 << true << true << 32 << true << true;
    QTest::newRow("32 as BMP") << 32 << true << 0 << false << false << 32 << false << false;
    // The PNG box is ticked while 32 bits are chosen and then loses its meaning. The answer has to
    // drop it, whatever the box itself still shows.
    QTest::newRow("PNG ticked, then 8 bits") << 32 << true << 8 << true << false << 8 << false << false;
    QTest::newRow("one image only") << 24 << false << 4 << false << true << 4 << false << false;
}

void TestDepthWindows::imageDepthWindow() {
    QFETCH(int, initial);
    QFETCH(bool, several);
    QFETCH(int, clicked);
    QFETCH(bool, pngBox);
    QFETCH(bool, everyBox);
    QFETCH(int, depth);
    QFETCH(bool, png);
    QFETCH(bool, every);
    FormKit kit;
    frmImageDepth form(kit);
    auto* pngCheck = form.findChild<QCheckBox*>("chkPng");
    auto* everyCheck = form.findChild<QCheckBox*>("chkEvery");
    QTimer::singleShot(0, &form, [&] {
        QVERIFY(form.findChild<QRadioButton*>(optionOf(initial))->isChecked());
        QCOMPARE(pngCheck->isEnabled(), initial == 32);
        QCOMPARE(everyCheck->isEnabled(), several);
        // 32 bits are chosen first in every case, because the PNG box is disabled at other depths
        // and would ignore the click. The row's own depth follows only after that.
        form.findChild<QRadioButton*>("opt32Bit")->click();
        if (pngBox) pngCheck->click();
        if (clicked) form.findChild<QRadioButton*>(optionOf(clicked))->click();
        QCOMPARE(pngCheck->isEnabled(), (clicked ? clicked : 32) == 32);
        // Qt ignores click on a disabled button. With one image only the box stays clear, which is
        // why that row asks for the tick and still expects false.
        if (everyBox) everyCheck->click();
        form.findChild<QPushButton*>("cmdOK")->click();
    });
    // Both boxes start clear, so a single click always means ticked.
    const auto chosen = form.ask({initial, false, false}, several);
    QVERIFY(chosen);
    QCOMPARE(chosen->depth, depth);
    QCOMPARE(chosen->png, png);
    QCOMPARE(chosen->everyImage, every);
    // Cancel hands nothing back.
    QTimer::singleShot(0, &form, [&] { form.findChild<QPushButton*>("cmdCancel")->click(); });
    // The same form is asked again. After Cancel the result must be empty, not the choice left
    // over from the first round.
    QVERIFY(!form.ask({initial, false, false}, several));
}

QTEST_MAIN(TestDepthWindows)
#include "tst_depth_windows.moc"
