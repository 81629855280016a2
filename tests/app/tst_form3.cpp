// The hotspot writer on bytes made by the icon encoder, the wiring of the
// hotspot dialog (clicks write the cursor, OK needs a hotspot, the test pad),
// and the bit-depth dialog that goes before it.

#include "app/form2.h"
#include "app/form3.h"
#include "app/form_kit.h"
#include "formats/ico_codec.h"
#include "support/bytes.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pv;
using pv::test::readAll;
using pv::test::u16;
using pv::test::u32;
using pv::test::writeBytes;

namespace {

// The transparent colour handed to encodeIcon. 197 is 0xC5, so it equals the C5C5C5 pixel that
// iconBytes sets, while the red fill differs from it.
const Colour T = RGB(197, 197, 197);

// Builds an icon in memory: a red square whose top-left pixel alone has the colour T. The tests
// write these bytes out as the scratch icon or alter them first to get a bad one.
QByteArray iconBytes(int depth, int size = 32) {
    QImage im(size, size, QImage::Format_RGB32);
    im.fill(qRgb(200, 0, 0));
    im.setPixel(0, 0, 0xFF000000u | 0xC5C5C5u);
    return encodeIcon(im, T, depth);
}

QStringList shownTexts(const test::ScriptedDialogs& dialogs) {
    QStringList texts;
    for (const auto& m : dialogs.messages) texts << m.text;
    return texts;
}

// A widget without the property gives an empty string, so a comparison with a skin name fails. The
// widget itself must exist.
QString skinOf(QWidget* w) { return w->property("skinStyle").toString(); }

} // namespace

// QtTest runs each private slot as a test, and pairs a slot with the one of the same name plus
// _data, running it once per row. The suffix must therefore stay in step with the test's name.
class TestForm3 : public QObject {
    Q_OBJECT
  private slots:
    void writesTheCursor_data();
    void writesTheCursor();
    void refusesBadScratchIcons_data();
    void refusesBadScratchIcons();
    void dialogWiring();
    void cancelAndCloseBox();
    void depthDialog_data();
    void depthDialog();
};

void TestForm3::writesTheCursor_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QPoint>("hotspot");
    QTest::newRow("top-left") << 24 << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("bottom-right") << 24 << QPoint(31, 31) << QPoint(31, 31);
    QTest::newRow("1 bit") << 1 << QPoint(5, 6) << QPoint(5, 6);
    // The icon is 32 pixels wide and high, so positions run from 0 to 31: x 40 is held to 31 and y
    // -3 to 0.
    QTest::newRow("dragged past the edge") << 1 << QPoint(40, -3) << QPoint(31, 0);
}

// Over a longer old file, the cursor is exactly 22 + dwBytesInRes bytes:
// the icon's directory with type 2 and the hotspot, then its block.
void TestForm3::writesTheCursor() {
    QFETCH(int, depth);
    QFETCH(QPoint, click);
    QFETCH(QPoint, hotspot);
    QTemporaryDir dir;
    const QByteArray icon = iconBytes(depth);
    const QString temp = dir.filePath("temp.ico"), target = dir.filePath("c.cur");
    QVERIFY(writeBytes(temp, icon + QByteArray(7, 'x'))); // trailing bytes are not carried
    // Longer than the cursor to come, so the size check below fails if any of the old file's tail
    // is left behind.
    QVERIFY(writeBytes(target, QByteArray(20000, 'z')));

    HotspotWriter w;
    QVERIFY(w.load(temp));
    QCOMPARE(w.iconWidth(), 32);
    QVERIFY(w.writeCursor(target, click.x(), click.y()));
    const QByteArray cur = readAll(target);
    // 22 is the 6-byte header plus one 16-byte directory entry; the number at offset 14 is the
    // length of the image block that follows.
    QCOMPARE(qsizetype(cur.size()), qsizetype(22 + u32(icon, 14)));
    QCOMPARE(u16(cur, 2), 2);
    // In a cursor's directory entry offsets 10 and 12 hold the hotspot, where an icon has its
    // planes and bit count. These four bytes may differ from the icon, so the comparison with it
    // below resumes at 14.
    QCOMPARE(u16(cur, 10), hotspot.x());
    QCOMPARE(u16(cur, 12), hotspot.y());
    QCOMPARE(cur.at(8), icon.at(8)); // bColorCount: 0 at 1 bit, not 2
    QCOMPARE(cur.mid(14), icon.mid(14, cur.size() - 14));
    // The writer reports the position as held to the icon's edges, not the raw click.
    QCOMPARE(w.hotspot(), hotspot);
}

void TestForm3::refusesBadScratchIcons_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = iconBytes(8);
    QByteArray two = good;
    // The low byte of the image count, at offset 4 of the header; the rest still describes one
    // image.
    two[4] = 2;
    QTest::newRow("missing") << QByteArray();
    // The directory still promises the full block, which now ends one byte past the end of the
    // file.
    QTest::newRow("block cut short") << good.left(good.size() - 1);
    QTest::newRow("two images") << two;
    QTest::newRow("a cursor already") << encodeCursor(good, 1, 1);
}

void TestForm3::refusesBadScratchIcons() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico");
    // The "missing" row carries a null array, so no file is made and load meets a path that does
    // not exist.
    if (!bytes.isNull()) QVERIFY(writeBytes(temp, bytes));
    HotspotWriter w;
    QString error;
    QVERIFY(!w.load(temp, &error));
    QVERIFY(!error.isEmpty());
    // After a failed load the writer must refuse to write and must not leave even an empty target.
    QVERIFY(!w.writeCursor(dir.filePath("c.cur"), 0, 0));
    QVERIFY(!QFile::exists(dir.filePath("c.cur")));
}

void TestForm3::dialogWiring() {
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico"), target = dir.filePath("c.cur");
    // 16 pixels instead of the default 32, so the size checks on picIco and on the pad's cursor
    // show that both follow the icon.
    QVERIFY(writeBytes(temp, iconBytes(24, 16)));
    test::ScriptedDialogs dialogs;
    LanguageState lang;
    // Thirty entries give indexes 0 to 29, just enough for message 29, which OK shows below.
    for (int n = 0; n < 30; ++n) lang.MessageTable << QStringLiteral("message %1").arg(n);
    FormKit kit;
    kit.messages = &lang;
    Form3 dialog(temp, target, kit, dialogs);
    QVERIFY(dialog.load());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(skinOf(&dialog), QString("smallForm"));
    QCOMPARE(skinOf(dialog.findChild<QWidget*>("cmdOK")), QString("Button"));
    QCOMPARE(skinOf(dialog.findChild<QWidget*>("Label3")), QString("Label"));

    auto* ok = dialog.findChild<QPushButton*>("cmdOK");
    auto* icon = dialog.findChild<QWidget*>("picIco");
    auto* pad = dialog.findChild<QWidget*>("picTestArea");
    QCOMPARE(icon->size(), QSize(16, 16));

    // OK before any click: message 29, the dialog stays.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(shownTexts(dialogs), QStringList{"message 29"});
    QVERIFY(dialog.isVisible());

    QTest::mouseMove(icon, QPoint(3, 9));
    QCOMPARE(dialog.findChild<QLineEdit*>("txtX")->text(), QStringLiteral("3"));
    QCOMPARE(dialog.findChild<QLineEdit*>("txtY")->text(), QStringLiteral("9"));
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(3, 9));
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(7, 2)); // the second click wins
    // Read while the dialog is still open: the clicks write the file, without waiting for OK.
    const QByteArray cur = readAll(target);
    QCOMPARE(u16(cur, 10), 7);
    QCOMPARE(u16(cur, 12), 2);
    QCOMPARE(pad->cursor().hotSpot(), QPoint(7, 2));
    QCOMPARE(pad->cursor().pixmap().size(), QSize(16, 16));

    // Drawing on the pad only while a button is held.
    QTest::mouseMove(pad, QPoint(10, 10));
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(pad, QPoint(30, 40));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(30, 40));
    QCOMPARE(dialog.testPad().pixel(30, 40), qRgb(0, 0, 255));
    // The move to (10, 10) came before the press. It stays white, so the stroke does not start
    // from where the pointer was before the button went down.
    QCOMPARE(dialog.testPad().pixel(10, 10), qRgb(255, 255, 255));

    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Still the one message from the early OK: with a hotspot set, the second OK adds none.
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
}

void TestForm3::cancelAndCloseBox() {
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico");
    QVERIFY(writeBytes(temp, iconBytes(1)));
    test::ScriptedDialogs dialogs;
    FormKit kit;
    for (bool closeBox : {false, true}) {
        Form3 dialog(temp, dir.filePath("c.cur"), kit, dialogs);
        QVERIFY(dialog.load());
        dialog.show();
        // Does the work of a click on the icon, file included, so the cursor exists before the
        // dialog is left.
        dialog.setHotspotAt({1, 1});
        if (closeBox)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(QFile::exists(dir.filePath("c.cur"))); // the last click's file stays
    }
    // A scratch icon that cannot be read: the reason is shown, nothing written.
    QVERIFY(!runForm3(nullptr, dir.filePath("none.ico"), dir.filePath("d.cur"), kit, dialogs));
    const QStringList shown = shownTexts(dialogs);
    // Both passes of the loop share this list, so a count of one also shows that cancelling and
    // closing raised no message.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.at(0).startsWith("Error # 75 - "));
}

void TestForm3::depthDialog_data() {
    QTest::addColumn<QString>("how"); // how the dialog is left after choosing 4 bits
    QTest::addColumn<bool>("chosen");
    QTest::newRow("OK") << "cmdOK" << true;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Cancel") << "cmdCancel" << false;
    QTest::newRow("close box") << "close" << false;
}

// OK keeps the choice for the next time; Cancel and the close box give
// nothing and start the next time at 8 bits.
void TestForm3::depthDialog() {
    QFETCH(QString, how);
    QFETCH(bool, chosen);
    FormKit kit;
    Form2 form(kit);
    QCOMPARE(form.depth(), 8);
    // ask() does not return until the dialog is left, so the steps that leave it are queued first
    // and run from its event loop.
    QTimer::singleShot(0, &form, [&] {
        form.findChild<QRadioButton*>("opt4Bit")->click();
        // "enter" and "close" are handled by name; any other value is the object name of the
        // button to click, so those rows must match the form's names.
        if (how == "enter")
            QTest::keyClick(&form, Qt::Key_Return);
        else if (how == "close")
            form.close();
        else
            form.findChild<QPushButton*>(how)->click();
    });
    QCOMPARE(form.ask(), chosen ? std::optional<int>(4) : std::nullopt);
    QCOMPARE(form.depth(), chosen ? 4 : 8);
    QCOMPARE(skinOf(&form), QString("smallForm"));
    QCOMPARE(skinOf(form.findChild<QWidget*>("Frame1")), QString("Frame"));
    QCOMPARE(skinOf(form.findChild<QWidget*>("cmdCancel")), QString("Button"));
}

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
