// Toolbar clicks and hot keys reaching their commands.

#include "app/commands.h"
#include "support/editor_fixture.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <QTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// Hooks that write down what ran; every condition reads `enabled`.
struct RecordingHooks {
    QStringList ran;
    QSet<QString> disabled;
    CommandHooks hooks;

    RecordingHooks() {
        auto action = [this](const char* name) { return [this, name] { ran << name; }; };
        auto condition = [this](const char* name) {
            return [this, name] { return !disabled.contains(name); };
        };
        hooks.cmdInverse = action("Inverse");
        hooks.cmdGray = action("Gray");
        hooks.cmdSharp = action("Sharp");
        hooks.cmdBlur = action("Blur");
        hooks.cmdMoveU = action("MoveU");
        hooks.cmdMoveD = action("MoveD");
        hooks.cmdMoveR = action("MoveR");
        hooks.cmdMoveL = action("MoveL");
        hooks.mnuNew = action("New");
        hooks.mnuOpen = action("Open");
        hooks.mnuNormalSave = action("Save");
        hooks.mnuHelpContent = action("Help");
        hooks.editCut = action("Cut");
        hooks.editCopy = action("Copy");
        hooks.editPaste = action("Paste");
        hooks.editDelete = action("Delete");
        hooks.editCancelSelect = action("CancelSelect");
        hooks.mnuNewEnabled = condition("New");
        hooks.mnuOpenEnabled = condition("Open");
        hooks.mnuSaveEnabled = condition("Save");
        hooks.editCutEnabled = condition("Cut");
        hooks.editCopyEnabled = condition("Copy");
        hooks.editPasteEnabled = condition("Paste");
        hooks.editDeleteEnabled = condition("Delete");
    }
};

// What a key or a click did: the armed tool or the hooks that ran.
QString outcome(const Editor& e, const RecordingHooks& r) {
    if (!r.ran.isEmpty()) return r.ran.join(',');
    return e.view.armedTool == QLatin1String("Start") ? QString() : e.view.armedTool;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
  private slots:
    void hotKeys_data();
    void hotKeys();
    void toolbar_data();
    void toolbar();
    void disabledButtonIgnoresClicks();
    void undoRedoButtonsFollowHistory();
    void emptyHooksDoNothing();
    void keyConversion_data();
    void keyConversion();
};

void TestCommands::hotKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("result");
    const int Shift = 1, Ctrl = 2, Alt = 4;
    QTest::newRow("P") << int('P') << 0 << "Pencil";
    QTest::newRow("Shift+P") << int('P') << Shift << "Picker";
    QTest::newRow("Ctrl+P") << int('P') << Ctrl << "";
    QTest::newRow("Ctrl+Shift+P") << int('P') << Shift + Ctrl << "";
    QTest::newRow("E") << int('E') << 0 << "Eraser";
    QTest::newRow("Shift+E") << int('E') << Shift << "";
    QTest::newRow("F") << int('F') << 0 << "Flood";
    QTest::newRow("R") << int('R') << 0 << "Rect";
    QTest::newRow("Shift+R") << int('R') << Shift << "FilledRect";
    QTest::newRow("C") << int('C') << 0 << "Ellipse";
    QTest::newRow("Shift+C") << int('C') << Shift << "FilledEllipse";
    QTest::newRow("Alt+C") << int('C') << Alt << "";
    QTest::newRow("L") << int('L') << 0 << "Line";
    QTest::newRow("T") << int('T') << 0 << "Text";
    QTest::newRow("G") << int('G') << 0 << "Changer";
    QTest::newRow("I") << int('I') << 0 << "Region";
    QTest::newRow("Y") << int('Y') << 0 << "Gray";
    QTest::newRow("S") << int('S') << 0 << "Inverse";
    QTest::newRow("Ctrl+S is the menu's") << int('S') << Ctrl << "";
    QTest::newRow("B") << int('B') << 0 << "Blur";
    QTest::newRow("H") << int('H') << 0 << "Sharp";
    QTest::newRow("Shift+H") << int('H') << Shift << "";
    QTest::newRow("other letter") << int('Q') << 0 << "";
    QTest::newRow("Escape") << 27 << 0 << "CancelSelect";
    QTest::newRow("Shift+Escape") << 27 << Shift << "CancelSelect";
    QTest::newRow("Ctrl+Escape") << 27 << Ctrl << "CancelSelect";
    QTest::newRow("Ctrl+Right") << 39 << Ctrl << "MoveR";
    QTest::newRow("Ctrl+Left") << 37 << Ctrl << "MoveL";
    QTest::newRow("Ctrl+Up") << 38 << Ctrl << "MoveU";
    QTest::newRow("Ctrl+Down") << 40 << Ctrl << "MoveD";
    QTest::newRow("Right") << 39 << 0 << "";
    QTest::newRow("Shift+Right") << 39 << Shift << "";
    QTest::newRow("Ctrl+Shift+Right") << 39 << Ctrl + Shift << "";
}

void TestCommands::hotKeys() {
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(QString, result);
    EditorFixture f;
    f.editor.view.armedTool = QStringLiteral("Start");
    RecordingHooks r;
    HotKeys(f.editor, key, shift, r.hooks);
    QCOMPARE(outcome(f.editor, r), result);
}

void TestCommands::toolbar_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("disabledMenu");
    QTest::addColumn<QString>("result");
    for (const char* tool : {"Pencil", "Eraser", "Line", "Flood", "FilledRect", "Rect",
                             "FilledEllipse", "Ellipse", "Text", "Region", "Changer", "Picker"})
        QTest::newRow(tool) << tool << "" << tool;
    for (const char* cmd : {"Inverse", "Gray", "Sharp", "Blur", "MoveU", "MoveD", "MoveR", "MoveL",
                            "New", "Open", "Save", "Cut", "Copy", "Paste", "Delete", "Help"})
        QTest::newRow(cmd) << cmd << "" << cmd;
    for (const char* cmd : {"New", "Open", "Save", "Cut", "Copy", "Paste", "Delete"})
        QTest::newRow(qPrintable(QStringLiteral("%1, menu item disabled").arg(cmd)))
            << cmd << cmd << "";
    QTest::newRow("unknown name") << "Zoom"
                                  << ""
                                  << "";
    QTest::newRow("names compare exactly") << "pencil"
                                           << ""
                                           << "";
}

void TestCommands::toolbar() {
    QFETCH(QString, name);
    QFETCH(QString, disabledMenu);
    QFETCH(QString, result);
    EditorFixture f;
    f.editor.view.armedTool = QStringLiteral("Start");
    RecordingHooks r;
    r.disabled.insert(disabledMenu);
    skinButtonClicked(f.editor, name, r.hooks);
    QCOMPARE(outcome(f.editor, r), result);
}

void TestCommands::disabledButtonIgnoresClicks() {
    EditorFixture f;
    RecordingHooks r;
    f.editor.view.armedTool = QStringLiteral("Start");
    f.editor.EnableSkinButt("Paste", false);
    f.editor.EnableSkinButt("Pencil", false);
    skinButtonClicked(f.editor, "Paste", r.hooks); // its menu item is enabled
    skinButtonClicked(f.editor, "Pencil", r.hooks);
    QCOMPARE(outcome(f.editor, r), QString());
    f.editor.EnableSkinButt("Paste", true);
    skinButtonClicked(f.editor, "Paste", r.hooks);
    QCOMPARE(r.ran, QStringList{"Paste"});
}

void TestCommands::undoRedoButtonsFollowHistory() {
    EditorFixture f(cmdPencil_Click);
    Editor& e = f.editor;
    RecordingHooks r;
    const auto blank = e.doc.picReal.pixels();
    picContainer_MouseDown(e, 1, 0, 5, 5);
    picContainer_MouseUp(e, 1, 0, 5, 5);
    const auto drawn = e.doc.picReal.pixels();

    e.view.cmdUndoVisible = false; // as after an extracted icon: hidden whatever the counts
    e.EnableSkinButt("Undo", true);
    skinButtonClicked(e, "Undo", r.hooks);
    QCOMPARE(e.doc.picReal.pixels(), drawn);

    e.view.cmdUndoVisible = true;
    skinButtonClicked(e, "Undo", r.hooks);
    QCOMPARE(e.doc.picReal.pixels(), blank);
    QVERIFY(e.view.cmdRedoVisible);
    skinButtonClicked(e, "Redo", r.hooks);
    QCOMPARE(e.doc.picReal.pixels(), drawn);
    QVERIFY(!e.view.cmdRedoVisible);
    skinButtonClicked(e, "Redo", r.hooks); // the button is disabled now: ignored
    QCOMPARE(e.doc.picReal.pixels(), drawn);
}

void TestCommands::emptyHooksDoNothing() {
    EditorFixture f;
    const CommandHooks none;
    for (const char* name : {"Inverse", "New", "Save", "Paste", "Help", "Undo", "Redo"})
        skinButtonClicked(f.editor, name, none);
    for (int key : {int('Y'), 27})
        HotKeys(f.editor, key, 0, none);
    HotKeys(f.editor, 39, 2, none);
    QCOMPARE(f.editor.history.UndoSteps.size(), std::size_t(1));
}

void TestCommands::keyConversion_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("code");
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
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
    QCOMPARE(shiftState(Qt::KeypadModifier | Qt::ControlModifier), 2);
}

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
