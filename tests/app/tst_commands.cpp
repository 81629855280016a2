// Toolbar clicks and hot keys reaching their commands.

#include "app/command_table.h"
#include "app/commands.h"
#include "document/history.h"
#include "edit/clipboard_commands.h"
#include "support/editor_fixture.h"
#include "tools/pasted_picture.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"
#include "tools/view_commands.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// The row a key or a button reaches, by object name; empty when none.
QString rowName(const Command* c) { return c ? QString::fromUtf8(c->name) : QString(); }

} // namespace

// The tests work at two levels. hotKeys, toolbar and keyConversion only ask the lookup functions
// and need no editor; the others build an EditorFixture, go in through HotKeys, skinButtonClicked
// or runCommand, and read the result from the editor or the fixture's fakes. A fixture lives for
// one data row, so nothing drawn, pasted or zoomed carries over to the next.
class TestCommands : public QObject {
    Q_OBJECT
  private slots:
    void hotKeys_data();
    void hotKeys();
    void toolbar_data();
    void toolbar();
    void keysAndButtonsRunTheirRows();
    void disabledButtonIgnoresClicks();
    void undoRedoButtonsFollowHistory();
    void unbuiltCommandsDoNothing();
    void windowRowsAskTheDialogs_data();
    void windowRowsAskTheDialogs();
    void tableIsConsistent();
    void keyConversion_data();
    void keyConversion();
    void keysEndAFloatingPicture_data();
    void keysEndAFloatingPicture();
    void viewRowsFollowTheZoom_data();
    void viewRowsFollowTheZoom();
};

// Letters are given by their upper-case character code, which is also their Windows key code; the
// other keys use the plain numbers, 13 for Enter, 27 for Escape and 37 to 40 for the arrows. An
// empty result means that the combination reaches no row.
void TestCommands::hotKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("result");
    // The modifiers are bits and add up: Shift+Ctrl is 3. The shiftState function checked in
    // keyConversion produces the same numbers.
    const int Shift = 1, Ctrl = 2, Alt = 4;
    QTest::newRow("P") << int('P') << 0 << "cmdPencil";
    QTest::newRow("Shift+P") << int('P') << Shift << "cmdPicker";
    QTest::newRow("Ctrl+P") << int('P') << Ctrl << "";
    QTest::newRow("Ctrl+Shift+P") << int('P') << Shift + Ctrl << "";
    QTest::newRow("E") << int('E') << 0 << "cmdErase";
    // The modifiers have to match exactly. E has a row only for 0, so holding Shift finds nothing
    // instead of falling back to the plain key.
    QTest::newRow("Shift+E") << int('E') << Shift << "";
    QTest::newRow("F") << int('F') << 0 << "cmdFlood";
    QTest::newRow("R") << int('R') << 0 << "cmdRect";
    QTest::newRow("Shift+R") << int('R') << Shift << "cmdFillBox";
    QTest::newRow("C") << int('C') << 0 << "cmdCircleDraw";
    QTest::newRow("Shift+C") << int('C') << Shift << "cmdFillCircleDraw";
    QTest::newRow("Alt+C") << int('C') << Alt << "";
    QTest::newRow("L") << int('L') << 0 << "cmdLine";
    QTest::newRow("T") << int('T') << 0 << "cmdText";
    QTest::newRow("G") << int('G') << 0 << "cmdChanger";
    QTest::newRow("I") << int('I') << 0 << "cmdRegion";
    QTest::newRow("Y") << int('Y') << 0 << "cmdGray";
    QTest::newRow("S") << int('S') << 0 << "cmdInverse";
    QTest::newRow("Ctrl+S is the menu's") << int('S') << Ctrl << "";
    QTest::newRow("B") << int('B') << 0 << "cmdBlur";
    QTest::newRow("H") << int('H') << 0 << "cmdSharp";
    QTest::newRow("Shift+H") << int('H') << Shift << "";
    QTest::newRow("other letter") << int('Q') << 0 << "";
    // Escape is the exception to the exact match: 0, 1 and 2 reach the same row, so a held
    // modifier does not keep a floating picture from being cancelled.
    QTest::newRow("Escape") << 27 << 0 << "MnuEditOpts_9";
    QTest::newRow("Shift+Escape") << 27 << Shift << "MnuEditOpts_9";
    QTest::newRow("Ctrl+Escape") << 27 << Ctrl << "MnuEditOpts_9";
    QTest::newRow("Enter") << 13 << 0 << "dropPastedPicture";
    QTest::newRow("Ctrl+Right") << 39 << Ctrl << "cmdMoveR";
    QTest::newRow("Ctrl+Left") << 37 << Ctrl << "cmdMoveL";
    QTest::newRow("Ctrl+Up") << 38 << Ctrl << "cmdMoveU";
    QTest::newRow("Ctrl+Down") << 40 << Ctrl << "cmdMoveD";
    // An arrow needs Ctrl and nothing else. Plain, with Shift, and with Ctrl+Shift (3) it stays
    // free.
    QTest::newRow("Right") << 39 << 0 << "";
    QTest::newRow("Shift+Right") << 39 << Shift << "";
    QTest::newRow("Ctrl+Shift+Right") << 39 << Ctrl + Shift << "";
}

void TestCommands::hotKeys() {
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(QString, result);
    // The rows are compared by name, not by pointer: rowName turns a null result into an empty
    // string, which equals the "" in the data, and a failure then prints two readable names.
    QCOMPARE(rowName(commandForHotKey(key, shift)), result);
}

// Button names and row names are separate sets, and they often differ: Eraser reaches cmdErase,
// FilledRect reaches cmdFillBox. Renaming one side in the table has to be repeated here.
void TestCommands::toolbar_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("row");
    const std::pair<const char*, const char*> rows[] = {
        {"Pencil", "cmdPencil"},      {"Eraser", "cmdErase"},
        {"Line", "cmdLine"},          {"Flood", "cmdFlood"},
        {"FilledRect", "cmdFillBox"}, {"Rect", "cmdRect"},
        {"FilledEllipse", "cmdFillCircleDraw"}, {"Ellipse", "cmdCircleDraw"},
        {"Text", "cmdText"},          {"Region", "cmdRegion"},
        {"Changer", "cmdChanger"},    {"Picker", "cmdPicker"},
        {"Inverse", "cmdInverse"},    {"Gray", "cmdGray"},
        {"Sharp", "cmdSharp"},        {"Blur", "cmdBlur"},
        {"MoveU", "cmdMoveU"},        {"MoveD", "cmdMoveD"},
        {"MoveR", "cmdMoveR"},        {"MoveL", "cmdMoveL"},
        {"New", "mnuNew"},            {"Open", "mnuOpen"},
        {"Save", "mnuNormalSave"},    {"Cut", "MnuEditOpts_3"},
        {"Copy", "MnuEditOpts_4"},    {"Paste", "MnuEditOpts_5"},
        {"Delete", "MnuEditOpts_7"},  {"Undo", "cmdUndo"},
        {"Redo", "cmdRedo"},          {"Help", "mnuHelpContent"},
        {"Zoom", ""},                 {"pencil", ""}, // unknown; names compare exactly
    };
    // The button's name also serves as the data tag, so a failing pair is reported by the button
    // it belongs to.
    for (const auto& [name, row] : rows) QTest::newRow(name) << name << row;
}

void TestCommands::toolbar() {
    QFETCH(QString, name);
    QFETCH(QString, row);
    QCOMPARE(rowName(commandForButton(name)), row);
}

// One command arrives by key and one by button, and both are seen through the armed tool. R with
// shift 1 finds cmdFillBox, which arms FilledRect; with shift 0 it would be cmdRect. The click on
// Line then has to replace that tool.
void TestCommands::keysAndButtonsRunTheirRows() {
    EditorFixture f;
    HotKeys(f.editor, 'R', 1);
    QCOMPARE(toolBoxName(f.editor.tool.armed), QString("FilledRect"));
    skinButtonClicked(f.editor, "Line");
    QCOMPARE(toolBoxName(f.editor.tool.armed), QString("Line"));
}

// Paste is off while the clipboard holds no picture.
void TestCommands::disabledButtonIgnoresClicks() {
    // The pencil is armed first so that an ignored click can be told from one that ran: the tool
    // stays Pencil the first time and becomes Pasted the second.
    EditorFixture f(cmdPencil_Click);
    skinButtonClicked(f.editor, "Paste");
    QCOMPARE(f.editor.tool.armed, Tool::Pencil);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Nothing but the clipboard changes between the two clicks, so the button's state must be
    // worked out at the click and not remembered from the first one.
    f.clipboard.setPicture(picture);
    skinButtonClicked(f.editor, "Paste");
    QCOMPARE(f.editor.tool.armed, Tool::Pasted);
}

void TestCommands::undoRedoButtonsFollowHistory() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // The const auto variables hold copies of the pixels, not references into the document, so
    // they keep their values while undo and redo change the image.
    const auto blank = e.doc.picReal.pixels();
    // A press and a release on the same spot make one whole stroke. At 10 screen pixels a cell,
    // (5, 5) is the middle of image pixel (0, 0), so drawn differs from blank by that dot.
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseUp(e, 1, 0, 5, 5);
    const auto drawn = e.doc.picReal.pixels();

    e.view.cmdUndoVisible = false; // as after an extracted icon: hidden whatever the counts
    skinButtonClicked(e, "Undo");
    QCOMPARE(e.doc.picReal.pixels(), drawn);

    // There was a step to undo all along; with the flag set again the same click now works, which
    // shows that the flag alone held it back.
    e.view.cmdUndoVisible = true;
    skinButtonClicked(e, "Undo");
    QCOMPARE(e.doc.picReal.pixels(), blank);
    // Undo has to bring the Redo button up, or the next click would be ignored like the earlier
    // one on Undo.
    QVERIFY(e.view.cmdRedoVisible);
    skinButtonClicked(e, "Redo");
    QCOMPARE(e.doc.picReal.pixels(), drawn);
    QVERIFY(!e.view.cmdRedoVisible);
    skinButtonClicked(e, "Redo"); // the button is disabled now: ignored
    QCOMPARE(e.doc.picReal.pixels(), drawn);
}

// A command whose feature is missing is shown disabled and never runs.
void TestCommands::unbuiltCommandsDoNothing() {
    // Rows without a run function are tried in three ways: by the enabled test, by their button
    // and by their key. Each entry point has to check for the missing function itself, since
    // calling an empty one would fail.
    EditorFixture f;
    for (const Command& c : commandTable())
        if (!c.run) QVERIFY2(!isCommandEnabled(c, f.editor), c.name);
    for (const Command& c : commandTable())
        if (!c.run && c.button) skinButtonClicked(f.editor, c.button);
    // A row may carry a negative shift, which no real key press can have. The max turns it into 0,
    // so the key is sent as if pressed alone.
    for (const Command& c : commandTable())
        if (!c.run && c.hotKey.key) HotKeys(f.editor, c.hotKey.key, std::max(0, c.hotKey.shift));
    // The history holds one step from the start, so a size of 1 means that none of these clicks
    // and keys recorded an edit.
    QCOMPARE(f.editor.history.UndoSteps.size(), std::size_t(1));
}

// The rows of windows that hand nothing back show them through the dialogs
// seam, each its own window once.
void TestCommands::windowRowsAskTheDialogs_data() {
    // Each row expects 1 for its own window and 0 for the other two, so a row wired to the wrong
    // window fails on two counts.
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("composer");
    QTest::addColumn<int>("viewer");
    QTest::addColumn<int>("about");
    QTest::newRow("Create") << "mnuAni" << 1 << 0 << 0;
    QTest::newRow("View") << "nmuAni" << 0 << 1 << 0;
    QTest::newRow("About") << "mnuHelpAbout" << 0 << 0 << 1;
}

void TestCommands::windowRowsAskTheDialogs() {
    QFETCH(QString, row);
    QFETCH(int, composer);
    QFETCH(int, viewer);
    QFETCH(int, about);
    EditorFixture f;
    const Command* c = commandNamed(row);
    // The pointer is dereferenced below, so a name that is no longer in the table has to stop the
    // test here.
    QVERIFY(c);
    runCommand(f.editor, *c);
    QCOMPARE(f.dialogs.composerShown, composer);
    QCOMPARE(f.dialogs.viewerShown, viewer);
    QCOMPARE(f.dialogs.aboutShown, about);
}

// Names, buttons and keys are each unique, and every bar slot is taken once.
void TestCommands::tableIsConsistent() {
    QSet<QString> names, buttons, keys, places;
    for (const Command& c : commandTable()) {
        const QString name = QString::fromUtf8(c.name);
        // Rows named "-" may occur many times and are left out of the name check; the button and
        // key checks below still apply to them.
        if (name != QLatin1String("-")) {
            QVERIFY2(!names.contains(name), c.name);
            names.insert(name);
        }
        if (c.button) {
            QVERIFY2(!buttons.contains(c.button), c.button);
            buttons.insert(c.button);
            // The slot counts within its bar, so both numbers go into the key. The slash keeps
            // them apart: bar 1 with slot 11 and bar 11 with slot 1 would otherwise both read 111.
            const QString slot = QStringLiteral("%1/%2").arg(int(c.bar)).arg(c.slot);
            QVERIFY2(!places.contains(slot), c.button);
            places.insert(slot);
        }
        if (c.hotKey.key) {
            // The shift is part of the key because one letter may serve two rows: R gives "82/0"
            // for cmdRect and "82/1" for cmdFillBox.
            const QString key = QStringLiteral("%1/%2").arg(c.hotKey.key).arg(c.hotKey.shift);
            QVERIFY2(!keys.contains(key), c.name);
            keys.insert(key);
        }
    }
    // These are the thirty buttons that toolbar_data lists with a row. Adding or removing a button
    // means changing this number and that list together.
    QCOMPARE(places.size(), 30); // 20 in the tool box, 10 in the toolbar
}

// Qt's codes for letters already equal the Windows ones, but those for Escape, Enter and the
// arrows do not and need translating. A key outside the mapping gives 0, which tableIsConsistent
// treats as no key.
void TestCommands::keyConversion_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
    QTest::newRow("Return") << int(Qt::Key_Return) << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("Left") << int(Qt::Key_Left) << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40;
    QTest::newRow("unmapped") << int(Qt::Key_F5) << 0;
}

void TestCommands::keyConversion() {
    QFETCH(int, qtKey);
    QFETCH(int, code);
    QCOMPARE(windowsKeyCode(qtKey), code);
    QCOMPARE(shiftState(Qt::NoModifier), 0);
    QCOMPARE(shiftState(Qt::ShiftModifier), 1);
    QCOMPARE(shiftState(Qt::ControlModifier), 2);
    QCOMPARE(shiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // Qt can report the keypad modifier along with a key, on some platforms for the arrows too. It
    // must add nothing: Ctrl+Right has to come out as 2, because any other value would miss the
    // row for cmdMoveR.
    QCOMPARE(shiftState(Qt::KeypadModifier | Qt::ControlModifier), 2);
}

void TestCommands::keysEndAFloatingPicture_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("Escape takes it away") << 27 << false;
    QTest::newRow("Enter drops it where it shows") << 13 << true;
}

// Two pastes are made. The first is dragged and dropped with the mouse and gives a known edit; the
// second is left floating at the top left corner for the key to end. The pixels at (3, 2) and (0,
// 0) tell the two apart.
void TestCommands::keysEndAFloatingPicture() {
    QFETCH(int, key);
    QFETCH(bool, dropped);
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    // Both colours are taken before the first paste, while (3, 2) is still untouched; blank later
    // stands for any pixel that no picture was dropped on.
    const Colour blank = e.doc.picReal.pixel(3, 2), red = RGB(255, 0, 0);
    const std::size_t steps = e.history.UndoSteps.size();
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(toQRgb(red));
    f.clipboard.setPicture(picture);
    editPaste(e);
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseMove(e, 1, 0, 35, 25); // shows at pixel (3, 2)
    picContainer_MouseUp(e, 1, 0, 35, 25);
    // The release dropped that one; float another and move nothing.
    editPaste(e);
    // The copy is taken while the second picture floats, so it holds the first drop but not the
    // second. Escape has to leave exactly this image.
    const std::vector<Colour> image = e.doc.picReal.pixels();

    HotKeys(e, key, 0);

    // Both keys end the same way, with nothing left to move and the region tool in use, whether or
    // not the picture was kept.
    QVERIFY(!e.tool.okToMove() && e.tool.selRegion());
    QCOMPARE(e.doc.picReal.pixel(3, 2), red);
    QCOMPARE(e.doc.picReal.pixel(0, 0), dropped ? red : blank);
    // The mouse drop added one step. Enter adds a second, and Escape adds none, since a picture
    // that was only floating never became part of the image.
    QCOMPARE(e.history.UndoSteps.size(), steps + (dropped ? 2 : 1));
    if (!dropped) QVERIFY(e.doc.picReal.pixels() == image);
    HotKeys(e, key, 0); // nothing floats now: nothing happens
    QCOMPARE(e.history.UndoSteps.size(), steps + (dropped ? 2 : 1));
}

// Zoom In stops at the largest cell, Zoom Out at the smallest, Fit runs only
// while zoomed; Grid always runs and shows its check mark by the choice.
void TestCommands::viewRowsFollowTheZoom_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("steps"); // rows run first
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    // Each list repeats its row twelve times, enough to reach the end of the zoom range from the
    // sizes used here, 32 inwards and 256 outwards.
    const QStringList in(12, "mnuZoomIn"), out(12, "mnuZoomOut");
    QTest::newRow("Fit at start-up") << 32 << QStringList() << "mnuZoomFit" << false << false;
    QTest::newRow("Fit once zoomed") << 32 << QStringList{"mnuZoomIn"} << "mnuZoomFit" << true << false;
    QTest::newRow("Fit after Fit") << 32 << QStringList{"mnuZoomOut", "mnuZoomFit"} << "mnuZoomFit" << false
                                   << false;
    QTest::newRow("In at start-up") << 32 << QStringList() << "mnuZoomIn" << true << false;
    QTest::newRow("In at the largest") << 32 << in << "mnuZoomIn" << false << false;
    QTest::newRow("Out at the largest") << 32 << in << "mnuZoomOut" << true << false;
    QTest::newRow("Out at the smallest") << 256 << out << "mnuZoomOut" << false << false;
    // The fitted cell is 320 divided by the size: 10 for an image of 32, but 80 for one of 4. That
    // is already the largest, so Zoom In is off before anything has run.
    QTest::newRow("In at 4 x 4 (80 a pixel)") << 4 << QStringList() << "mnuZoomIn" << false << false;
    QTest::newRow("Grid at start-up") << 32 << QStringList() << "mnuGrid" << true << true;
    QTest::newRow("Grid switched off") << 32 << QStringList{"mnuGrid"} << "mnuGrid" << true << false;
    QTest::newRow("Grid without room") << 256 << out << "mnuGrid" << true << true;
}

void TestCommands::viewRowsFollowTheZoom() {
    QFETCH(int, size);
    QFETCH(QStringList, steps);
    QFETCH(QString, row);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    EditorFixture f(cmdPencil_Click, size, size);
    for (const QString& step : steps) runCommand(f.editor, *commandNamed(step));
    const Command* c = commandNamed(row);
    QVERIFY(c);
    QCOMPARE(QString::fromUtf8(c->menu), QStringLiteral("mnuViewMenu"));
    QCOMPARE(isCommandEnabled(*c, f.editor), enabled);
    // The checked function is optional. A row without one counts as unchecked, so the zoom rows
    // expect false and only Grid can give true.
    QCOMPARE(c->checked && c->checked(f.editor), checked);
}

// This main creates no GUI application, so the tests run without a display. QImage works under it,
// but a test that needs a widget does not belong in this class.
QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
