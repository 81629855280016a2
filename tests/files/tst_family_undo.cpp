// Undo and Redo of changes to the family's list: each command that adds,
// removes, makes or re-stores images comes back exactly, in order with the
// canvas image's own steps.

#include "document/family_history.h"
#include "document/history.h"
#include "edit/family_commands.h"
#include "edit/family_sizes.h"
#include "edit/image_depth.h"
#include "files/image_from_file.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "support/family_fixture.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::fourImages;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

enum class Change { AddImage, AddToClassic, RemoveImage, EverySize, FromFile, Depth };

// Everything of the family Save and the strip read.
struct Look {
    int count = 0, current = -1, depth = 0;
    QImage canvas;
    QList<IconImage> images;
};

struct Fixture : test::FamilyFixture {
    Look look() const {
        Look l{e.family.count(), e.family.current, e.file.depth, canvasImage(e), {}};
        for (int i = 0; i < e.family.count(); ++i) l.images << familyImageNow(e, i);
        return l;
    }
    void run(Change change) {
        switch (change) {
        case Change::AddImage:
        case Change::AddToClassic:
            d.newImages.push_back(Dialogs::NewImage{QSize(20, 20), true});
            return mnuAddImage_Click(e);
        case Change::RemoveImage:
            d.answers.push_back(Dialogs::Answer::Yes);
            return mnuRemoveImage_Click(e);
        case Change::EverySize:
            d.everySizes.push_back(QList<int>{20, 32}); // 32 is there: replaced
            d.answers.push_back(Dialogs::Answer::Yes);
            return mnuEverySize_Click(e);
        case Change::FromFile:
            d.files.push_back(Dialogs::FileChoice{path("four.ico"), 1});
            return mnuAddImageFromFile_Click(e);
        case Change::Depth:
            d.imageDepths.push_back(Dialogs::ImageDepth{8, false, true});
            return mnuImageDepth_Click(e);
        }
    }
};

void compareLooks(const Look& now, const Look& wanted) {
    QCOMPARE(now.count, wanted.count);
    QCOMPARE(now.current, wanted.current);
    QCOMPARE(now.depth, wanted.depth);
    QCOMPARE(now.canvas, wanted.canvas);
    for (int i = 0; i < wanted.images.size(); ++i) {
        QCOMPARE(now.images.at(i).pixels, wanted.images.at(i).pixels);
        QCOMPARE(now.images.at(i).depth, wanted.images.at(i).depth);
        QCOMPARE(now.images.at(i).png, wanted.images.at(i).png);
        QCOMPARE(now.images.at(i).hotspot, wanted.images.at(i).hotspot);
    }
}

} // namespace

class TestFamilyUndo : public QObject {
    Q_OBJECT
  private slots:
    void undoAndRedoEachChange_data();
    void undoAndRedoEachChange();
    void undoFollowsTheOrderOfSteps();
    void anEditAfterUndoEndsTheRedo();
    void saveAfterUndoWritesTheFamilyBack();
};

void TestFamilyUndo::undoAndRedoEachChange_data() {
    QTest::addColumn<int>("which");
    QTest::newRow("add image") << int(Change::AddImage);
    QTest::newRow("add to a classic image") << int(Change::AddToClassic);
    QTest::newRow("remove image") << int(Change::RemoveImage);
    QTest::newRow("make every size, one replaced") << int(Change::EverySize);
    QTest::newRow("add from file") << int(Change::FromFile);
    QTest::newRow("depth of every image") << int(Change::Depth);
}

// Undo brings the family back as it was, every image and the canvas; Redo
// the family as the command left it; and the canvas image's edit made before
// is still there to undo.
void TestFamilyUndo::undoAndRedoEachChange() {
    QFETCH(int, which);
    const Change change = Change(which);
    Fixture f;
    if (change != Change::AddToClassic) {
        f.openFour();
        f.edit({1, 1}, RGB(10, 20, 30)); // image 0, left with its history
        showFamilyImage(f.e, 2);
    }
    const Colour untouched = f.e.doc.picReal.pixel(4, 4);
    f.edit({4, 4}, RGB(200, 0, 0));
    const Look before = f.look();
    f.run(change);
    const Look after = f.look();
    QVERIFY(after.count != before.count || after.depth != before.depth);
    QVERIFY(f.e.view.cmdUndoVisible);

    editUndo(f.e);
    compareLooks(f.look(), before);
    QVERIFY(f.e.view.cmdRedoVisible);
    QVERIFY(canRedoStep(f.e));
    editRedo(f.e);
    compareLooks(f.look(), after);
    QVERIFY(!canRedoStep(f.e));

    editUndo(f.e);
    editUndo(f.e); // the edit before the change
    QCOMPARE(f.e.doc.picReal.pixel(4, 4), untouched);
    QCOMPARE(f.e.family.count(), before.count);
}

// One order for both kinds of step: the canvas image's edit since the add
// goes first, then the add, even from an image first shown after it; showing
// another image is no step.
void TestFamilyUndo::undoFollowsTheOrderOfSteps() {
    Fixture f;
    f.openFour();
    showFamilyImage(f.e, 2);
    const Colour untouched = f.e.doc.picReal.pixel(4, 4);
    f.edit({4, 4}, RGB(200, 0, 0));
    f.run(Change::AddImage);
    const Colour blank = f.e.doc.picReal.pixel(0, 0);
    f.edit({0, 0}, RGB(0, 0, 200)); // on the added image
    editUndo(f.e);
    QCOMPARE(f.e.family.count(), 5);
    QCOMPARE(f.e.doc.picReal.pixel(0, 0), blank);
    editRedo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(0, 0), RGB(0, 0, 200));
    showFamilyImage(f.e, 1); // never on the canvas before the add
    QVERIFY(canUndoStep(f.e));

    editUndo(f.e);
    QCOMPARE(f.e.family.count(), 4);
    QCOMPARE(f.e.family.current, 2);
    QCOMPARE(f.e.doc.picReal.pixel(4, 4), RGB(200, 0, 0));
    editUndo(f.e);
    QCOMPARE(f.e.doc.picReal.pixel(4, 4), untouched);
    QVERIFY(!canUndoStep(f.e));
    QVERIFY(!f.e.view.cmdUndoVisible);

    editRedo(f.e); // the edit
    QCOMPARE(f.e.family.count(), 4);
    editRedo(f.e); // the add, with the added image's own edit
    QCOMPARE(f.e.family.count(), 5);
    QCOMPARE(f.e.family.current, 1);
    showFamilyImage(f.e, 4);
    QCOMPARE(f.e.doc.picReal.pixel(0, 0), RGB(0, 0, 200));
}

// A new edit, as after a pixel step's undo, ends the list's redo.
void TestFamilyUndo::anEditAfterUndoEndsTheRedo() {
    Fixture f;
    f.openFour();
    f.run(Change::RemoveImage);
    QCOMPARE(f.e.family.count(), 3);
    editUndo(f.e);
    QCOMPARE(f.e.family.count(), 4);
    showFamilyImage(f.e, 1); // switching ends nothing
    QVERIFY(canRedoStep(f.e));
    f.edit({2, 2}, RGB(0, 255, 0));
    QVERIFY(!canRedoStep(f.e));
    QVERIFY(!f.e.view.cmdRedoVisible);
    editRedo(f.e);
    QCOMPARE(f.e.family.count(), 4);
    QCOMPARE(f.e.doc.picReal.pixel(2, 2), RGB(0, 255, 0));
}

// Save writes the family Undo brought back, the images as read byte for byte.
void TestFamilyUndo::saveAfterUndoWritesTheFamilyBack() {
    Fixture f;
    f.openFour();
    const QByteArray original = readAll(f.path("four.ico"));
    showFamilyImage(f.e, 1);
    f.run(Change::RemoveImage);
    f.run(Change::Depth);
    editUndo(f.e);
    editUndo(f.e);
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(readAll(f.path("four.ico")), original);
}

QTEST_MAIN(TestFamilyUndo)
#include "tst_family_undo.moc"
