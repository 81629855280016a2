// The drawn pictures (button icons, canvas cursors) and the skin loading.

#include "app/artwork.h"
#include "app/skin.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace pv;

namespace {

// Checks the drawn artwork pixel by pixel and then the skin as it appears on real widgets. The
// icon tests take their names from toolIconNames(), so a new button is covered without a new row,
// though the fixed count has to be raised. The cursor tests use isInk() and isHalo() to sort
// pixels into opaque black and opaque white. The skin tests work on the application's style, which
// all widgets share.
bool isInk(QRgb p) {
    return qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
}
bool isHalo(QRgb p) {
    return qAlpha(p) == 255 && p == qRgb(255, 255, 255);
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

  private slots:
    void iconForEveryButton_data();
    void iconForEveryButton();
    void iconsAreDistinctAndUnknownNamesHaveNone();
    void cursorGeometry_data();
    void cursorGeometry();
    void missingSkinKeepsDefaultLook();
    void skinStylesApply();
};

void TestArtwork::iconForEveryButton_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : toolIconNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestArtwork::iconForEveryButton() {
    QFETCH(QString, name);
    const QIcon icon = toolIcon(name);
    QVERIFY(!icon.isNull());
    const QImage normal = icon.pixmap(24, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(24, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(24, 24));
    QCOMPARE(disabled.size(), QSize(24, 24));
    QVERIFY(normal != disabled);
    // The build's pictures at the buttons' size, and the ones painted at any
    // other size, are the drawings themselves.
    for (const int side : {ToolIconSide, 2 * ToolIconSide})
        QCOMPARE(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawToolIcon(name, side));

    // Something is drawn, and the disabled form is paler and more transparent.
    int opaque = 0;
    qint64 normalAlpha = 0, disabledAlpha = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const QRgb n = normal.pixel(x, y);
            const QRgb d = disabled.pixel(x, y);
            opaque += qAlpha(n) >= 128;
            normalAlpha += qAlpha(n);
            disabledAlpha += qAlpha(d);
            // Grey means that the three channels are equal; a difference of 1 is allowed for
            // rounding.
            QVERIFY2(qAbs(qRed(d) - qGreen(d)) <= 1 && qAbs(qGreen(d) - qBlue(d)) <= 1,
                     "disabled pixels are grey");
        }
    // At least 24 of the 576 pixels have to be half opaque or more.
    QVERIFY2(opaque >= 24, "a visible picture");
    // Whole-number form of "under 60 percent": a normal total of 50000 needs a disabled total
    // below 30000.
    QVERIFY(disabledAlpha < normalAlpha * 6 / 10);
}

void TestArtwork::iconsAreDistinctAndUnknownNamesHaveNone() {
    QSet<QByteArray> seen;
    for (const QString& name : toolIconNames()) {
        const QImage img =
            toolIcon(name).pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
        // The constructor copies the pixels, which is needed because the image is gone after this
        // round while the set keeps the bytes. The 32-bit format has no padding at the row ends,
        // so equal bytes mean equal pictures.
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        QVERIFY2(!seen.contains(bytes), qPrintable(name + " looks like another button"));
        seen.insert(bytes);
    }
    // The main window's accessibility test counts the same number of tool buttons.
    QCOMPARE(toolIconNames().size(), 30);
    QVERIFY(toolIcon(QString()).isNull());
    QVERIFY(toolIcon("pencil").isNull()); // names are case-sensitive
    QVERIFY(toolIcon("cmdPencil").isNull());
}

// The hot spot is half the side in every row but the hand's, where a side of 32 goes with 17
// instead of 16.
void TestArtwork::cursorGeometry_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::newRow("0 target") << 0 << 32 << QPoint(16, 16);
    QTest::newRow("1 eraser ring") << 1 << 24 << QPoint(12, 12);
    QTest::newRow("2 thin cross") << 2 << 16 << QPoint(8, 8);
    QTest::newRow("3 arrow") << 3 << 16 << QPoint(8, 8);
    QTest::newRow("4 I-beam") << 4 << 32 << QPoint(16, 16);
    QTest::newRow("5 hand") << HandCursor << 32 << QPoint(17, 17);
}

void TestArtwork::cursorGeometry() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(QPoint, hotSpot);
    const QImage img = cursorPixmap(index).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), QSize(size, size));
    QCOMPARE(cursorHotSpot(index), hotSpot);
    const QCursor cursor = canvasCursor(index);
    // A bitmap shape means that the drawn picture is in use and not one of the system's cursors.
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), hotSpot);

    // Only black, white and clear; every black pixel is ringed by non-clear
    // pixels, so the shape shows on dark and on light cells.
    int ink = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = img.pixel(x, y);
            QVERIFY(qAlpha(p) == 0 || isInk(p) || isHalo(p));
            if (!isInk(p)) continue;
            ++ink;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint n(x + dx, y + dy);
                    // Neighbours outside the picture are skipped, so black may touch the edge.
                    // Inside, a neighbour may be black or white, as both are opaque.
                    if (img.rect().contains(n)) QVERIFY(qAlpha(img.pixel(n)) == 255);
                }
        }
    QVERIFY(ink >= 8);
}

void TestArtwork::missingSkinKeepsDefaultLook() {
    QTemporaryDir dir;
    QStyle* const plain = qApp->style();
    QVERIFY(!LoadSkin(*qApp, dir.filePath("pixelvane.skin")));
    QVERIFY(!LoadSkin(*qApp, dir.path())); // a folder cannot be read as a skin
    // A skin that fails to load must not replace the style object, so the pointers are compared.
    QCOMPARE(qApp->style(), plain);
}

// Nothing here puts the plain style back, and Qt Test runs the slots in the order they are
// declared. A test added after this one would therefore run with the skin on.
void TestArtwork::skinStylesApply() {
    const QString skin = QFINDTESTDATA("../../resources/pixelvane.skin");
    // QFINDTESTDATA gives an empty string if it finds no such file. Checking that first keeps a
    // wrong path apart from a skin that fails to load.
    QVERIFY(!skin.isEmpty());
    QStyle* const plain = qApp->style();
    QVERIFY(LoadSkin(*qApp, skin));
    QVERIFY(qApp->style() != plain);

    // A style given after the widget was first drawn still takes effect.
    QDialog dialog;
    auto* button = new QPushButton(&dialog);
    button->setGeometry(10, 10, 80, 30);
    dialog.resize(120, 60);
    dialog.show();
    QCoreApplication::processEvents();
    SetSkinStyle("smallForm", &dialog);
    SetSkinStyle("Button", button);
    QCOMPARE(dialog.property("skinStyle").toString(), QString("smallForm"));
    QCOMPARE(button->property("skinStyle").toString(), QString("Button"));
    const QImage shot = dialog.grab().toImage();
    // This point lies above and to the left of the button at (10, 10), so it shows the dialog's
    // own background.
    QCOMPARE(QColor(shot.pixel(3, 3)), QColor(234, 236, 236));
    // This one is 6 pixels inside the button's left edge and halfway down its height: 10 + 15 =
    // 25.
    QCOMPARE(QColor(shot.pixel(16, 25)), QColor(255, 255, 192));

    // The armed tool stands out from its neighbours.
    QWidget box;
    box.setObjectName("picToolBox");
    box.resize(80, 40);
    auto* armed = new QToolButton(&box);
    auto* idle = new QToolButton(&box);
    // Both buttons get the same icon and size, so only the checked state can make their pictures
    // differ.
    for (auto* b : {armed, idle}) {
        b->setCheckable(true);
        b->setIcon(toolIcon("Pencil"));
        b->setIconSize(QSize(24, 24));
        b->resize(34, 34);
    }
    // At 34 pixels wide, the armed button ends 4 pixels before this one starts, so neither covers
    // the other.
    idle->move(38, 0);
    armed->setChecked(true);
    box.show();
    QCoreApplication::processEvents();
    QVERIFY(armed->grab().toImage() != idle->grab().toImage());
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
