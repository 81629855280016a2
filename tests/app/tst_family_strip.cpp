// The strip of the family's images in the main window: it sits in free room,
// shows every image with its size and depth, and one click on it puts that
// image on the canvas, where it is edited and saved with the others.

#include "app/canvas_widget.h"
#include "app/family_strip.h"
#include "app/main_window.h"
#include "files/open_commands.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/icon_families.h"
#include "support/main_window.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::blocksOf;
using pv::test::readAll;
using pv::test::writeBytes;

class TestFamilyStrip : public QObject {
    Q_OBJECT
  private slots:
    void startUpShowsTheOneImage();
    void editTheSmallestImageOfFour();
    void labelsFollowTheDepth();
};

void TestFamilyStrip::startUpShowsTheOneImage() {
    MemorySettings settings;
    test::MainWindow w(settings);
    QVERIFY(w.form.startUp({}));
    auto* strip = w.form.findChild<FamilyStrip*>("familyStrip");
    QVERIFY(strip);
    QCOMPARE(strip->cellCount(), 1);
    QVERIFY(strip->cell(0)->isChecked());
    QTest::mouseClick(strip->cell(0), Qt::LeftButton); // the one image stays marked
    QVERIFY(strip->cell(0)->isChecked());
    QVERIFY(w.editor.family.isEmpty());
    QVERIFY(!strip->accessibleName().isEmpty());
    // Free room: the strip covers no other control of the window.
    for (QWidget* other : strip->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == strip || other->isHidden()) continue;
        QVERIFY2(!strip->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
    }
    // The brush width frame and the largest preview of 64 pixels are shown at times.
    for (const char* name : {"frameBW", "Shape3"}) {
        const QWidget* other = w.form.findChild<QWidget*>(name);
        QRect at = other->geometry();
        if (QLatin1String(name) == QLatin1String("Shape3")) at.setSize(QSize(68, 68));
        QVERIFY2(!strip->geometry().intersects(at), name);
    }
    QVERIFY(!w.form.action("mnuRemoveImage")->isEnabled());
    QVERIFY(!w.form.action("mnuNextImage")->isEnabled());
    QVERIFY(w.form.action("mnuAddImage")->isEnabled());
}

// Largest first, as the desktops write them: the 256 px image opens on the
// canvas itself, and the strip takes the user to the 16 px one.
void TestFamilyStrip::editTheSmallestImageOfFour() {
    QTemporaryDir dir;
    IconFamily family = test::fourImages(false);
    std::reverse(family.images.begin(), family.images.end());
    const QByteArray original = encodeIconFamily(family);
    const QString path = dir.filePath("four.ico");
    QVERIFY(writeBytes(path, original));

    MemorySettings settings;
    test::MainWindow w(settings);
    QVERIFY(w.form.startUp({path}));
    QVERIFY(w.dialogs.importRequests.empty());
    QCOMPARE(int(w.editor.doc.IconWidth), 256);
    auto* strip = w.form.findChild<FamilyStrip*>("familyStrip");
    QCOMPARE(strip->cellCount(), 4);
    QCOMPARE(strip->cell(0)->accessibleName(), QString::fromUtf8("256×256 · PNG"));
    QCOMPARE(strip->cell(3)->accessibleName(), QString::fromUtf8("16×16 · 8 bit"));
    QVERIFY(strip->cell(0)->isChecked());
    QVERIFY(w.form.findChild<QWidget*>("picReal")->width() <= 64);

    QTest::mouseClick(strip->cell(3), Qt::LeftButton);
    QCOMPARE(w.editor.family.current, 3);
    QVERIFY(strip->cell(3)->isChecked());
    QVERIFY(!strip->cell(0)->isChecked());
    QCOMPARE(int(w.editor.doc.IconWidth), 16);
    QVERIFY(w.form.action("mnuPreviousImage")->isEnabled());
    QVERIFY(!w.form.action("mnuNextImage")->isEnabled());

    // The pencil on pixel (2, 3): cells of 20 units over as many pixels.
    auto* canvas = w.form.findChild<CanvasWidget*>();
    const Colour pen = w.editor.tool.PicMseColor;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2 * 20 + 10, 3 * 20 + 10));
    QCOMPARE(w.editor.doc.picReal.pixel(2, 3), pen);
    QVERIFY(w.editor.file.Modified);
    w.form.action("mnuNormalSave")->trigger();
    QVERIFY(!w.editor.file.Modified);

    const QByteArray saved = readAll(path);
    const DecodedIconFamily read = decodeIconFamily(saved);
    QVERIFY(read.ok());
    QCOMPARE(read.family.images.size(), 4);
    for (int i = 0; i < 3; ++i) QCOMPARE(blocksOf(saved).at(i), blocksOf(original).at(i));
    QImage expected = decodeIconFamily(original).family.images.at(3).pixels;
    expected.setPixel(2, 3, toQRgb(pen) | 0xff000000u);
    QCOMPARE(read.family.images.at(3).pixels, expected);
}

// Image Depth on every image: each cell says how Save will write it.
void TestFamilyStrip::labelsFollowTheDepth() {
    QTemporaryDir dir;
    const QString path = dir.filePath("four.ico");
    QVERIFY(writeBytes(path, encodeIconFamily(test::fourImages(false))));
    MemorySettings settings;
    test::MainWindow w(settings);
    QVERIFY(w.form.startUp({path}));
    auto* strip = w.form.findChild<FamilyStrip*>("familyStrip");
    QCOMPARE(strip->cellCount(), 4);
    w.dialogs.imageDepths.push_back(Dialogs::ImageDepth{4, false, true});
    w.form.action("mnuImageDepth")->trigger();
    QCOMPARE(strip->cell(0)->accessibleName(), QString::fromUtf8("16×16 · 4 bit"));
    QCOMPARE(strip->cell(3)->accessibleName(), QString::fromUtf8("256×256 · 4 bit"));
    w.dialogs.imageDepths.push_back(Dialogs::ImageDepth{32, true, false});
    w.form.action("mnuImageDepth")->trigger();
    const int current = w.editor.family.current;
    QCOMPARE(strip->cell(current)->accessibleName().section(QString::fromUtf8(" · "), 1), QString("PNG"));
    QCOMPARE(strip->cell((current + 1) % 4)->accessibleName().section(QString::fromUtf8(" · "), 1),
             QString("4 bit"));
}

QTEST_MAIN(TestFamilyStrip)
#include "tst_family_strip.moc"
