// The hotspot writer on bytes made by the icon encoder, the wiring of the
// hotspot dialog (clicks write the cursor, OK needs a hotspot, the test pad,
// Cancel puts the target back),
// and the bit-depth dialog that goes before it.

#include "app/save_depth_dialog.h"
#include "app/hotspot_dialog.h"
#include "app/form_kit.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "support/bytes.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::readAll;
using pv::test::u16;
using pv::test::u32;
using pv::test::writeBytes;

namespace {

QByteArray iconBytes(int depth, int size = 32) {
    QImage im(size, size, QImage::Format_RGB32);
    im.fill(qRgb(200, 0, 0));
    im.setPixel(0, 0, toQRgb(Transparent));
    return encodeIcon(im, Transparent, depth);
}

QStringList shownTexts(const test::ScriptedDialogs& dialogs) {
    QStringList texts;
    for (const auto& m : dialogs.messages) texts << m.text;
    return texts;
}

QString skinOf(QWidget* w) { return w->property("skinStyle").toString(); }

} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
  private slots:
    void writesTheCursor_data();
    void writesTheCursor();
    void refusesBadScratchIcons_data();
    void refusesBadScratchIcons();
    void opaqueMagentaIsNotClear();
    void magnifiedPicture_data();
    void magnifiedPicture();
    void clickMapsToItsPixel_data();
    void clickMapsToItsPixel();
    void dialogWiring();
    void cancelLeavesTheTarget_data();
    void cancelLeavesTheTarget();
    void preselectedHotspot();
    void unreadableScratchIcon();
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
    QVERIFY(writeBytes(target, QByteArray(20000, 'z')));

    HotspotWriter w;
    QVERIFY(w.load(temp));
    QCOMPARE(w.iconWidth(), 32);
    QVERIFY(w.writeCursor(target, click.x(), click.y()));
    const QByteArray cur = readAll(target);
    QCOMPARE(qsizetype(cur.size()), qsizetype(22 + u32(icon, 14)));
    QCOMPARE(u16(cur, 2), 2);
    QCOMPARE(u16(cur, 10), hotspot.x());
    QCOMPARE(u16(cur, 12), hotspot.y());
    QCOMPARE(cur.at(8), icon.at(8)); // bColorCount: 0 at 1 bit, not 2
    QCOMPARE(cur.mid(14), icon.mid(14, cur.size() - 14));
    QCOMPARE(w.hotspot(), hotspot);
}

void TestForm3::refusesBadScratchIcons_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = iconBytes(8);
    QByteArray two = good;
    two[4] = 2;
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("block cut short") << good.left(good.size() - 1);
    QTest::newRow("two images") << two;
    QTest::newRow("a cursor already") << encodeCursor(good, 1, 1);
}

void TestForm3::refusesBadScratchIcons() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico");
    if (!bytes.isNull()) QVERIFY(writeBytes(temp, bytes));
    HotspotWriter w;
    QString error;
    QVERIFY(!w.load(temp, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!w.writeCursor(dir.filePath("c.cur"), 0, 0));
    QVERIFY(!QFile::exists(dir.filePath("c.cur")));
}

// The scratch icon's opaque magenta is a colour like any other; only what
// the mask clears is clear, in the window and in the pointer.
void TestForm3::opaqueMagentaIsNotClear() {
    QImage im(8, 8, QImage::Format_RGB32);
    im.fill(qRgb(255, 0, 255));
    im.setPixel(2, 3, toQRgb(Transparent)); // the transparent colour
    for (int depth : {1, 24}) {
        QTemporaryDir dir;
        const QString temp = dir.filePath("temp.ico");
        const QByteArray bytes = encodeIcon(im, Transparent, depth);
        QVERIFY(writeBytes(temp, bytes));
        HotspotWriter w;
        QVERIFY(w.load(temp));
        const QRgb opaque = decodeIcon(bytes, Transparent).image.pixel(0, 0); // 1 bit has no magenta
        QCOMPARE(opaque == qRgb(255, 0, 255), depth == 24);
        QCOMPARE(w.picture().pixel(0, 0), opaque);
        QCOMPARE(qAlpha(w.picture().pixel(2, 3)), 0);
        QVERIFY(w.writeCursor(dir.filePath("c.cur"), 1, 1));
        QCOMPARE(w.pointerPicture().pixel(7, 7), opaque);
        QCOMPARE(qAlpha(w.pointerPicture().pixel(2, 3)), 0);
    }
}

namespace {
// A shown hotspot window over a scratch icon of `size`; the icon's left half is
// clear, its top-left opaque pixel (width / 2, 0) magenta.
struct Shown {
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    FormKit kit;
    std::unique_ptr<Form3> dialog;
    explicit Shown(QSize size) {
        QImage im(size, QImage::Format_RGB32);
        im.fill(qRgb(20, 120, 40));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x) im.setPixel(x, y, toQRgb(Transparent));
        im.setPixel(size.width() / 2, 0, qRgb(255, 0, 255));
        writeBytes(dir.filePath("temp.ico"), encodeIcon(im, Transparent, 24));
        dialog = std::make_unique<Form3>(dir.filePath("temp.ico"), dir.filePath("c.cur"), kit, dialogs);
    }
    QWidget* child(const char* name) const { return dialog->findChild<QWidget*>(name); }
};
} // namespace

void TestForm3::magnifiedPicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scale");
    QTest::newRow("4 x 4") << QSize(4, 4) << 48;
    QTest::newRow("16 x 16") << QSize(16, 16) << 12;
    QTest::newRow("32 x 32") << QSize(32, 32) << 6;
    QTest::newRow("48 x 48") << QSize(48, 48) << 6;
    QTest::newRow("64 x 64") << QSize(64, 64) << 6;
    QTest::newRow("20 x 36") << QSize(20, 36) << 6;
    QTest::newRow("64 x 8") << QSize(64, 8) << 6;
}

// Each icon pixel is a square of at least 6 screen pixels, the picture at
// least 192 across; clear pixels show a checkerboard, magenta shows magenta,
// the chosen pixel is outlined. Nothing covers the picture, and the window
// stays within a 640 x 480 screen.
void TestForm3::magnifiedPicture() {
    QFETCH(QSize, size);
    QFETCH(int, scale);
    Shown s(size);
    QVERIFY(s.dialog->load());
    QCOMPARE(hotspotScale(size), scale);
    QWidget* icon = s.child("picIco");
    QCOMPARE(icon->size(), size * scale);
    QVERIFY(std::max(icon->width(), icon->height()) >= MinHotspotView);
    QVERIFY(s.dialog->width() <= 640 - 8 && s.dialog->height() <= 480 - 40);
    for (QWidget* w : s.dialog->findChildren<QWidget*>()) {
        if (w == icon || w->parentWidget() != s.dialog.get()) continue;
        QVERIFY2(!w->geometry().intersects(icon->geometry()), qPrintable(w->objectName()));
        QVERIFY2(s.dialog->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    s.dialog->setHotspotAt({size.width() - 1, size.height() - 1});
    const QImage shown = icon->grab().toImage();
    // A clear pixel: two shades of the checkerboard within its square.
    QSet<QRgb> clear;
    for (int y = 0; y < scale; ++y)
        for (int x = 0; x < scale; ++x) clear << shown.pixel(x, y);
    QCOMPARE(clear.size(), 2);
    QVERIFY(!clear.contains(Transparent));
    const int mx = size.width() / 2 * scale;
    QCOMPARE(shown.pixel(mx + scale / 2, scale / 2), qRgb(255, 0, 255));
    QCOMPARE(shown.pixel(mx + scale / 2, scale + scale / 2), qRgb(20, 120, 40));
    // The chosen pixel: outlined, its middle still its colour.
    const QPoint corner((size.width() - 1) * scale, (size.height() - 1) * scale);
    QCOMPARE(shown.pixel(corner), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(corner + QPoint(1, scale - 2)), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(corner + QPoint(scale / 2, scale / 2)), qRgb(20, 120, 40));
}

void TestForm3::clickMapsToItsPixel_data() {
    QTest::addColumn<QSize>("size");
    for (int n = 4; n <= 64; ++n) QTest::newRow(qPrintable(QStringLiteral("%1").arg(n))) << QSize(n, n);
    QTest::newRow("12 x 40") << QSize(12, 40);
}

// Both edges of every pixel's screen square give that pixel, in the readouts
// and in the written hotspot.
void TestForm3::clickMapsToItsPixel() {
    QFETCH(QSize, size);
    Shown s(size);
    QVERIFY(s.dialog->load());
    s.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.dialog.get()));
    QWidget* icon = s.child("picIco");
    auto* tx = s.dialog->findChild<QLineEdit*>("txtX");
    auto* ty = s.dialog->findChild<QLineEdit*>("txtY");
    const int scale = hotspotScale(size);
    const int n = std::max(size.width(), size.height());
    for (int i = 0; i < n; ++i) {
        const int px = std::min(i, size.width() - 1), py = std::min(i, size.height() - 1);
        for (int edge : {0, scale - 1}) {
            QTest::mouseMove(icon, QPoint(px * scale + edge, py * scale + scale - 1 - edge));
            if (tx->text() != QString::number(px) || ty->text() != QString::number(py))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 read as %3,%4").arg(px).arg(py).arg(tx->text(), ty->text())));
        }
    }
    for (QPoint p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)}) {
        QTest::mouseClick(icon, Qt::LeftButton, {}, p * scale + QPoint(scale - 1, scale - 1));
        const QByteArray cur = readAll(s.dir.filePath("c.cur"));
        QCOMPARE(QPoint(u16(cur, 10), u16(cur, 12)), p);
    }
}

void TestForm3::dialogWiring() {
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico"), target = dir.filePath("c.cur");
    QVERIFY(writeBytes(temp, iconBytes(24, 16)));
    test::ScriptedDialogs dialogs;
    LanguageState lang;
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
    const int scale = hotspotScale({16, 16});
    QCOMPARE(icon->size(), QSize(16, 16) * scale);

    // OK before any click: message 29, the dialog stays.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(shownTexts(dialogs), QStringList{"message 29"});
    QVERIFY(dialog.isVisible());

    QTest::mouseMove(icon, QPoint(3, 9) * scale);
    QCOMPARE(dialog.findChild<QLineEdit*>("txtX")->text(), QStringLiteral("3"));
    QCOMPARE(dialog.findChild<QLineEdit*>("txtY")->text(), QStringLiteral("9"));
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(3, 9) * scale);
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(7, 2) * scale); // the second click wins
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
    QCOMPARE(dialog.testPad().pixel(10, 10), qRgb(255, 255, 255));

    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
}

void TestForm3::cancelLeavesTheTarget_data() {
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("preselect");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("closeBox");
    const QByteArray old = encodeCursor(iconBytes(24, 16), 9, 9);
    const QByteArray huge(17 << 20, 'z'); // too large to keep: a click waits for OK
    for (const auto& [name, before] :
         {std::pair{"no file", QByteArray()}, {"old cursor", old}, {"huge file", huge}})
        for (const auto& [how, preselect, click] : {std::tuple{"preselected", true, false},
                                                    {"clicked", false, true},
                                                    {"preselected, clicked", true, true}})
            for (bool closeBox : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2, %3").arg(name, how, closeBox ? "close box" : "Cancel")))
                    << before << preselect << click << closeBox;
}

// A click writes the cursor at once; Cancel and the close box put back what
// the target held before the window opened, or no file.
void TestForm3::cancelLeavesTheTarget() {
    QFETCH(QByteArray, before);
    QFETCH(bool, preselect);
    QFETCH(bool, click);
    QFETCH(bool, closeBox);
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico"), target = dir.filePath("c.cur");
    QVERIFY(writeBytes(temp, iconBytes(1)));
    if (!before.isNull()) QVERIFY(writeBytes(target, before));
    test::ScriptedDialogs dialogs;
    FormKit kit;
    Form3 dialog(temp, target, kit, dialogs);
    QVERIFY(dialog.load());
    dialog.show();
    if (preselect) dialog.preselect({2, 3});
    QCOMPARE(readAll(target), before);
    if (click) {
        dialog.setHotspotAt({1, 1});
        if (before.size() < (16 << 20))
            QCOMPARE(u16(readAll(target), 10), 1);
        else
            QCOMPARE(readAll(target).size(), before.size());
    }
    if (closeBox)
        dialog.close();
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QFile::exists(target), !before.isNull());
    QVERIFY(readAll(target) == before);
    QCOMPARE(shownTexts(dialogs), QStringList());
}

// The document's hotspot is chosen as the window opens, the X and Y boxes
// show it while the pointer is off the picture, and nothing is written until
// OK, which writes it without a click; a target that cannot be written says
// why and keeps the window open.
void TestForm3::preselectedHotspot() {
    QTemporaryDir dir;
    const QString temp = dir.filePath("temp.ico"), target = dir.filePath("c.cur");
    QVERIFY(writeBytes(temp, iconBytes(24, 16)));
    QVERIFY(QDir(dir.path()).mkdir("folder.cur"));
    test::ScriptedDialogs dialogs;
    FormKit kit;
    // Read while the window is open, which the last step closes whatever was found.
    bool seen = false, writtenWhileOpen = true;
    QRgb corner = 0;
    QPoint padHotspot;
    QStringList readouts; // as the window opens, then with the pointer off the picture
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Form3*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        writtenWhileOpen = QFile::exists(target);
        auto* tx = dialog->findChild<QLineEdit*>("txtX");
        auto* ty = dialog->findChild<QLineEdit*>("txtY");
        readouts << tx->text() + "," + ty->text();
        QTest::mouseMove(dialog->findChild<QWidget*>("picIco"), QPoint(1, 1));
        QTest::mouseMove(dialog, QPoint(dialog->width() - 2, 2));
        readouts << tx->text() + "," + ty->text();
        corner = dialog->findChild<QWidget*>("picIco")->grab().toImage().pixel(
            QPoint(3, 4) * hotspotScale({16, 16}));
        padHotspot = dialog->findChild<QWidget*>("picTestArea")->cursor().hotSpot();
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    QVERIFY(runForm3(nullptr, temp, target, kit, dialogs, QPoint(3, 4)));
    QVERIFY(seen);
    QVERIFY(!writtenWhileOpen);
    QCOMPARE(readouts, QStringList({"3,4", "3,4"}));
    QCOMPARE(corner, qRgb(0, 0, 0)); // the chosen pixel is outlined
    QCOMPARE(padHotspot, QPoint(3, 4));
    const QByteArray cur = readAll(target);
    QCOMPARE(qsizetype(cur.size()), qsizetype(22 + u32(iconBytes(24, 16), 14)));
    QCOMPARE(QPoint(u16(cur, 10), u16(cur, 12)), QPoint(3, 4));
    QCOMPARE(shownTexts(dialogs), QStringList());

    Form3 dialog(temp, dir.filePath("folder.cur"), kit, dialogs);
    QVERIFY(dialog.load());
    dialog.show();
    dialog.preselect({1, 1});
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QVERIFY(dialogs.messages.front().text.startsWith("Error # 75 - "));
}

void TestForm3::unreadableScratchIcon() {
    // The reason is shown, nothing written.
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    FormKit kit;
    QVERIFY(!runForm3(nullptr, dir.filePath("none.ico"), dir.filePath("d.cur"), kit, dialogs));
    const QStringList shown = shownTexts(dialogs);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.at(0).startsWith("Error # 75 - "));
    QVERIFY(!QFile::exists(dir.filePath("d.cur")));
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
    QTimer::singleShot(0, &form, [&] {
        form.findChild<QRadioButton*>("opt4Bit")->click();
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

QTEST_MAIN(TestForm3)
#include "tst_hotspot_dialog.moc"
