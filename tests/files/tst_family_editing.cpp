// The images of an icon family in the editor: switching keeps each image's
// edits and alpha, Undo stays with its image, Add and Remove, and Save and
// Save As write every image.

#include "document/history.h"
#include "edit/family_commands.h"
#include "edit/new_image.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/area_resample.h"
#include "formats/ico_codec.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"
#include "support/family_fixture.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::blocksOf;
using pv::test::fourImages;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

struct Fixture : test::FamilyFixture {
    void show(int index) {
        showFamilyImage(e, index);
        QCOMPARE(e.family.current, index);
    }
};

const IconImage& originalImage(int index) {
    static const IconFamily family = decodeIconFamily(encodeIconFamily(fourImages(false))).family;
    return family.images.at(index);
}

} // namespace

class TestFamilyEditing : public QObject {
    Q_OBJECT
  private slots:
    void switchShowsTheImageAtItsSize_data();
    void switchShowsTheImageAtItsSize();
    void switchKeepsEditsAndAlpha();
    void undoStaysWithItsImage();
    void addImage_data();
    void addImage();
    void classicDocumentBecomesAFamily();
    void removeImage_data();
    void removeImage();
    void saveAsWritesEveryImage();
    void saveAsOfOneImageAsksTheDepth();
    void saveToABitmapAsksWhere();
};

void TestFamilyEditing::switchShowsTheImageAtItsSize_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("depth");
    QTest::newRow("16 px") << 0 << 16 << 20 << 8;
    QTest::newRow("32 px") << 1 << 32 << 10 << 24;
    QTest::newRow("48 px") << 2 << 48 << 7 << 32;
    QTest::newRow("256 px") << 3 << 256 << 1 << 32;
}

void TestFamilyEditing::switchShowsTheImageAtItsSize() {
    QFETCH(int, index);
    QFETCH(int, side);
    QFETCH(int, cell);
    QFETCH(int, depth);
    Fixture f;
    f.openFour();
    if (index != 0) f.show(index);
    QCOMPARE(int(f.e.doc.IconWidth), side);
    QCOMPARE(int(f.e.doc.IconHeight), side);
    QCOMPARE(int(f.e.doc.CellWidth), cell);
    QCOMPARE(f.e.file.depth, depth);
    QCOMPARE(f.e.doc.picReal.width(), side);
    QCOMPARE(f.e.family.images.at(index).shown, f.e.family.images.at(index).asRead);
    QVERIFY(!f.e.history.canUndo());
    QVERIFY(!f.e.file.Modified);
}

// Edits on two images survive switching back and forth and go out on Save:
// the edited pixels opaque, the others with their alpha, and the images
// nobody touched byte for byte.
void TestFamilyEditing::switchKeepsEditsAndAlpha() {
    Fixture f;
    f.openFour();
    f.edit({5, 3}, RGB(255, 255, 255));
    f.show(2);
    f.edit({1, 40}, RGB(0, 0, 255));
    f.show(0);
    QCOMPARE(f.e.doc.picReal.pixel(5, 3), RGB(255, 255, 255));
    QCOMPARE(familyImageLabel(f.e, 0), QString::fromUtf8("16×16 · 8 ") + f.e.lang.msg(MsgBits));
    QCOMPARE(familyImageLabel(f.e, 3), QString::fromUtf8("256×256 · PNG"));
    f.show(2);
    QCOMPARE(f.e.doc.picReal.pixel(1, 40), RGB(0, 0, 255));

    QVERIFY(mnuNormalSave_Click(f.e));
    QVERIFY(f.d.fileRequests.empty());
    QCOMPARE(f.e.family.current, 2); // Save stays on the image shown
    QCOMPARE(int(f.e.doc.IconWidth), 48);
    const QByteArray bytes = readAll(f.path("four.ico"));
    const IconFamily saved = decodeIconFamily(bytes).family;
    QCOMPARE(saved.images.size(), 4);
    QImage first = originalImage(0).pixels;
    first.setPixel(5, 3, qRgba(255, 255, 255, 255));
    QCOMPARE(saved.images.at(0).pixels, first);
    QImage third = originalImage(2).pixels;
    third.setPixel(1, 40, qRgba(0, 0, 255, 255));
    QCOMPARE(saved.images.at(2).pixels, third);
    QCOMPARE(blocksOf(bytes).at(1), blocksOf(f.original).at(1));
    QCOMPARE(blocksOf(bytes).at(3), blocksOf(f.original).at(3));
}

// Each image has its own history: Undo on one never undoes another's edit,
// and an image's history is there again when it comes back.
void TestFamilyEditing::undoStaysWithItsImage() {
    Fixture f;
    f.openFour();
    const Colour before = f.e.doc.picReal.pixel(5, 3);
    f.edit({5, 3}, RGB(255, 255, 255));
    f.show(1);
    QVERIFY(!f.e.history.canUndo());
    QVERIFY(!f.e.view.cmdUndoVisible);
    const Colour before1 = f.e.doc.picReal.pixel(2, 2);
    f.edit({2, 2}, RGB(255, 0, 0));
    editUndo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(2, 2), before1);
    QVERIFY(!f.e.history.canUndo());
    editUndo(f.e); // nothing left on this image
    QCOMPARE(int(f.e.doc.IconWidth), 32);
    f.show(0);
    QCOMPARE(f.e.doc.picReal.pixel(5, 3), RGB(255, 255, 255));
    QVERIFY(f.e.view.cmdUndoVisible);
    editUndo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(5, 3), before);
    editRedo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(5, 3), RGB(255, 255, 255));
    f.show(1);
    QVERIFY(f.e.history.canRedo()); // the undone edit of image 1
    editRedo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(2, 2), RGB(255, 0, 0));
}

void TestFamilyEditing::addImage_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("fromCurrent");
    QTest::newRow("blank 20") << 20 << false;
    QTest::newRow("blank 256") << 256 << false;
    QTest::newRow("16 from the 48") << 16 << true;
    QTest::newRow("96 from the 48") << 96 << true;
}

// An added image is shown at once and saved with the others; one made from
// the current image is that image resampled by area, alpha-weighted.
void TestFamilyEditing::addImage() {
    QFETCH(int, side);
    QFETCH(bool, fromCurrent);
    Fixture f;
    f.openFour();
    f.show(2);
    f.d.newImages.push_back(Dialogs::NewImage{QSize(side, side), fromCurrent});
    mnuAddImage_Click(f.e);
    QCOMPARE(f.e.family.count(), 5);
    QCOMPARE(f.e.family.current, 4);
    QCOMPARE(int(f.e.doc.IconWidth), side);
    QVERIFY(f.e.file.Modified);
    QVERIFY(!f.e.history.canUndo());

    QVERIFY(mnuNormalSave_Click(f.e));
    const IconFamily saved = f.saved("four.ico");
    QCOMPARE(saved.images.size(), 5);
    const IconImage& added = saved.images.at(4);
    QCOMPARE(added.pixels.size(), QSize(side, side));
    QCOMPARE(added.depth, 32);
    QCOMPARE(added.png, side == 256);
    QImage expected(side, side, QImage::Format_ARGB32);
    expected.fill(0);
    if (fromCurrent) expected = resampleArea(originalImage(2).pixels, QSize(side, side));
    QCOMPARE(added.pixels, expected);
    for (int i = 0; i < 4; ++i) QCOMPARE(blocksOf(readAll(f.path("four.ico"))).at(i), blocksOf(f.original).at(i));
}

// Start-up's image becomes image 0, at the depth Save would write it, when
// an image is added; Save then asks where and writes both, without the depth
// window.
void TestFamilyEditing::classicDocumentBecomesAFamily() {
    Fixture f;
    QVERIFY(f.e.family.isEmpty());
    f.edit({3, 4}, RGB(0, 128, 0));
    f.d.newImages.push_back(Dialogs::NewImage{QSize(16, 16), true});
    mnuAddImage_Click(f.e);
    QCOMPARE(f.e.family.count(), 2);
    QCOMPARE(f.e.family.images.front().depth, f.e.file.SaveDepth);
    QCOMPARE(f.e.family.current, 1);
    f.d.files.push_back(Dialogs::FileChoice{f.path("two.ico"), 1});
    QVERIFY(mnuNormalSave_Click(f.e));
    QVERIFY(f.d.initialDepths.empty());
    const IconFamily saved = f.saved("two.ico");
    QCOMPARE(saved.images.size(), 2);
    QCOMPARE(saved.images.at(0).depth, 8);
    QCOMPARE(saved.images.at(1).depth, 32);
    QCOMPARE(saved.images.at(0).pixels.size(), QSize(32, 32));
    QCOMPARE(saved.images.at(0).pixels.pixel(3, 4), qRgba(0, 128, 0, 255));
    QCOMPARE(qAlpha(saved.images.at(0).pixels.pixel(0, 0)), 0); // the transparent colour
    QCOMPARE(saved.images.at(1).pixels.size(), QSize(16, 16));
    QCOMPARE(f.e.file.lblPath, f.path("two.ico"));
    // New is one classic image again.
    mnuNew_Click(f.e, nullptr);
    QVERIFY(f.e.family.isEmpty());
}

void TestFamilyEditing::removeImage_data() {
    QTest::addColumn<bool>("agreed");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Remove asks first, and shows the image that took
// the removed one's place; the last image cannot be removed.
void TestFamilyEditing::removeImage() {
    QFETCH(bool, agreed);
    Fixture f;
    f.openFour();
    f.show(1);
    f.edit({0, 0}, RGB(1, 2, 3));
    f.d.answers.push_back(agreed ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    mnuRemoveImage_Click(f.e);
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    QCOMPARE(f.d.messages.front().text, f.e.lang.msg(MsgRemoveImage));
    if (!agreed) {
        QCOMPARE(f.e.family.count(), 4);
        QCOMPARE(f.e.doc.picReal.pixel(0, 0), RGB(1, 2, 3));
        return;
    }
    QCOMPARE(f.e.family.count(), 3);
    QCOMPARE(f.e.family.current, 1);
    QCOMPARE(int(f.e.doc.IconWidth), 48);
    QVERIFY(!f.e.history.canUndo()); // the removed image's history went with it
    f.d.answers.push_back(Dialogs::Answer::Yes);
    mnuRemoveImage_Click(f.e);
    f.d.answers.push_back(Dialogs::Answer::Yes);
    mnuRemoveImage_Click(f.e);
    QCOMPARE(f.e.family.count(), 1);
    QVERIFY(!canRemoveImage(f.e));
    mnuRemoveImage_Click(f.e);
    QCOMPARE(f.e.family.count(), 1);
    QVERIFY(mnuNormalSave_Click(f.e));
    const IconFamily saved = f.saved("four.ico");
    QCOMPARE(saved.images.size(), 1);
    QCOMPARE(saved.images.front().pixels, originalImage(0).pixels);
}

// Save As of a family writes every image to the new file, the edits of the
// images left and of the one shown; as a cursor, with the hotspot chosen.
void TestFamilyEditing::saveAsWritesEveryImage() {
    Fixture f;
    f.openFour();
    f.edit({4, 4}, RGB(0, 0, 0));
    f.show(3);
    f.edit({200, 10}, RGB(255, 0, 0));
    f.d.files.push_back(Dialogs::FileChoice{f.path("copy.cur"), 3});
    f.d.hotspots.push_back(QPoint(100, 20));
    f.d.writeCursor = [](const QString& icon, const QString& target, QPoint spot) {
        return writeBytes(target, encodeCursor(readAll(icon), spot.x(), spot.y()));
    };
    QVERIFY(mnuSave_Click(f.e));
    QVERIFY(f.d.initialDepths.empty());
    QCOMPARE(f.e.file.lblPath, f.path("copy.cur"));
    const IconFamily saved = f.saved("copy.cur");
    QVERIFY(saved.isCursor);
    QCOMPARE(saved.images.size(), 4);
    QCOMPARE(saved.images.at(3).hotspot, QPoint(100, 20));
    QCOMPARE(saved.images.at(0).pixels.pixel(4, 4), qRgba(0, 0, 0, 255));
    QCOMPARE(saved.images.at(3).pixels.pixel(200, 10), qRgba(255, 0, 0, 255));
    QCOMPARE(saved.images.at(3).pixels.pixel(199, 10), originalImage(3).pixels.pixel(199, 10));
    QCOMPARE(saved.images.at(1).pixels, originalImage(1).pixels);
    QVERIFY(f.e.family.isCursor);
    QCOMPARE(f.e.family.current, 3);
    // Save writes the cursor again, as it is now.
    f.edit({201, 10}, RGB(255, 0, 0));
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.saved("copy.cur").images.at(3).pixels.pixel(201, 10), qRgba(255, 0, 0, 255));
    QCOMPARE(f.saved("copy.cur").images.size(), 4);
}

// A document of one image, a 32-bit one here, is saved as before: the depth
// window decides, and the copy is a one-image document.
void TestFamilyEditing::saveAsOfOneImageAsksTheDepth() {
    Fixture f;
    IconFamily one;
    one.images = {test::iconImage(32, 32, false)};
    QVERIFY(writeBytes(f.path("soft.ico"), encodeIconFamily(one)));
    QVERIFY(OPEN_FILE(f.e, f.path("soft.ico")));
    QCOMPARE(f.e.family.count(), 1);
    f.d.files.push_back(Dialogs::FileChoice{f.path("flat.ico"), 1});
    f.d.depths.push_back(24);
    QVERIFY(mnuSave_Click(f.e));
    QCOMPARE(f.d.initialDepths.size(), std::size_t(1));
    QVERIFY(f.e.family.isEmpty());
    const IconFamily saved = f.saved("flat.ico");
    QCOMPARE(saved.images.size(), 1);
    QCOMPARE(saved.images.front().depth, 24);
}

// Save As a bitmap writes the canvas; the next Save of the family asks where,
// as the bitmap cannot hold the other images.
void TestFamilyEditing::saveToABitmapAsksWhere() {
    Fixture f;
    f.openFour();
    f.d.files.push_back(Dialogs::FileChoice{f.path("one.bmp"), 2});
    QVERIFY(mnuSave_Click(f.e));
    QCOMPARE(f.e.file.lblPath, f.path("one.bmp"));
    QCOMPARE(f.e.family.count(), 4);
    f.edit({1, 1}, RGB(9, 9, 9));
    f.d.files.push_back(Dialogs::FileChoice{f.path("all.ico"), 1});
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.d.fileRequests.size(), std::size_t(2));
    QCOMPARE(f.saved("all.ico").images.size(), 4);
}

QTEST_MAIN(TestFamilyEditing)
#include "tst_family_editing.moc"
