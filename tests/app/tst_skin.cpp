// The skin under a dark desktop palette: Qt's own windows stay readable,
// their text and its background from one pair.

#include "app/skin.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <cmath>

using namespace pv;

namespace {

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast of the most different pixel against the most common one (the
// ground), as the readability guidelines count it: 1 (none) to 21.
double textContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), ground = it.key();
    const double g = luminance(ground);
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(it.key());
        best = std::max(best, (std::max(l, g) + 0.05) / (std::min(l, g) + 0.05));
    }
    return best;
}

QPalette darkPalette() {
    QPalette p(QColor(53, 53, 53));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(235, 235, 235));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    return p;
}

} // namespace

class TestSkin : public QObject {
    Q_OBJECT
  private slots:
    void init() { QApplication::setPalette(darkPalette()); }

    void messageBoxIsReadableUnderADarkPalette_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("text") << "qt_msgbox_label";
        QTest::newRow("button") << "button";
    }

    void messageBoxIsReadableUnderADarkPalette() {
        QFETCH(QString, part);
        QVERIFY(LoadSkin(*qApp, QFINDTESTDATA("../../resources/pixelvane.skin")));
        QMessageBox box;
        box.setText(QStringLiteral("The file could not be saved."));
        box.setStandardButtons(QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget* w = part == QLatin1String("button")
                         ? static_cast<QWidget*>(box.button(QMessageBox::Ok))
                         : box.findChild<QLabel*>(part);
        QVERIFY(w);
        // Grabbed from the window, so that the ground behind the text is in the picture.
        const QImage shot = box.grab(QRect(w->mapTo(&box, QPoint(0, 0)), w->size())).toImage();
        QVERIFY2(textContrast(shot) >= 4.5, qPrintable(QString::number(textContrast(shot))));
    }

    // Texts no rule of the sheet colours, as in a file list, take the skin's
    // ink in every state; a light desktop keeps its grounds.
    void textsTakeTheSkinsInk_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("light desktop") << QPalette(QColor(224, 228, 232));
        QTest::newRow("dark desktop") << darkPalette();
    }

    void textsTakeTheSkinsInk() {
        QFETCH(QPalette, desktop);
        QApplication::setPalette(desktop);
        QVERIFY(LoadSkin(*qApp, QFINDTESTDATA("../../resources/pixelvane.skin")));
        QTreeView list;
        list.ensurePolished();
        const QColor ink(0x2d, 0x34, 0x40);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                QCOMPARE(list.palette().color(group, role), ink);
        if (desktop.color(QPalette::Window).lightness() >= 128)
            QCOMPARE(QApplication::palette().color(QPalette::Base), desktop.color(QPalette::Base));
    }

    // The skin file names the colours; a name it leaves out keeps the skin's
    // own, and one the skin does not know is passed over.
    void theFileNamesTheColours() {
        QTemporaryDir dir;
        const QString path = dir.filePath("pixelvane.skin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("/* dialogs: */\nmist: #102030;\nno-such-part: #ffffff;\n");
        file.close();
        QVERIFY(LoadSkin(*qApp, path));
        QDialog dialog;
        auto* button = new QPushButton(&dialog);
        button->setGeometry(10, 10, 80, 30);
        dialog.resize(120, 60);
        SetSkinStyle("smallForm", &dialog);
        SetSkinStyle("Button", button);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        QCOMPARE(QColor(shot.pixel(3, 3)), QColor(0x10, 0x20, 0x30));
        QCOMPARE(QColor(shot.pixel(16, 25)), QColor(0xff, 0xff, 0xc0));
    }

    // The palette follows the skin only while a skin is loaded.
    void missingSkinKeepsTheDesktopPalette() {
        QVERIFY(!LoadSkin(*qApp, QStringLiteral("/nonexistent/pixelvane.skin")));
        QCOMPARE(QApplication::palette().color(QPalette::Window),
                 darkPalette().color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::Text),
                 darkPalette().color(QPalette::Text));
    }
};

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
