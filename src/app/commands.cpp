#include "commands.h"

#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QHash>

namespace pv {

namespace {

using Action = CommandHooks::Action;
using Condition = CommandHooks::Condition;
using Tool = void (*)(Editor&);

void run(const Action& a) {
    if (a) a();
}

void runIf(const Condition& enabled, const Action& a) {
    if (!enabled || enabled()) run(a);
}

Tool toolFor(const QString& name) {
    static const QHash<QString, Tool> tools{
        {QStringLiteral("Pencil"), cmdPencil_Click},
        {QStringLiteral("Eraser"), cmdErase_Click},
        {QStringLiteral("Line"), cmdLine_Click},
        {QStringLiteral("Flood"), cmdFlood_Click},
        {QStringLiteral("FilledRect"), cmdFillBox_Click},
        {QStringLiteral("Rect"), cmdRect_Click},
        {QStringLiteral("FilledEllipse"), cmdFillCircleDraw_Click},
        {QStringLiteral("Ellipse"), cmdCircleDraw_Click},
        {QStringLiteral("Text"), cmdText_Click},
        {QStringLiteral("Region"), cmdRegion_Click},
        {QStringLiteral("Changer"), cmdChanger_Click},
        {QStringLiteral("Picker"), cmdPicker_Click},
    };
    return tools.value(name, nullptr);
}

} // namespace

void skinButtonClicked(Editor& e, const QString& name, const CommandHooks& h) {
    if (!e.isSkinButtonEnabled(name)) return;
    if (auto tool = toolFor(name)) return tool(e);

    const QHash<QString, std::function<void()>> commands{
        {QStringLiteral("Inverse"), [&] { run(h.cmdInverse); }},
        {QStringLiteral("Gray"), [&] { run(h.cmdGray); }},
        {QStringLiteral("Sharp"), [&] { run(h.cmdSharp); }},
        {QStringLiteral("Blur"), [&] { run(h.cmdBlur); }},
        {QStringLiteral("MoveU"), [&] { run(h.cmdMoveU); }},
        {QStringLiteral("MoveD"), [&] { run(h.cmdMoveD); }},
        {QStringLiteral("MoveR"), [&] { run(h.cmdMoveR); }},
        {QStringLiteral("MoveL"), [&] { run(h.cmdMoveL); }},
        {QStringLiteral("New"), [&] { runIf(h.mnuNewEnabled, h.mnuNew); }},
        {QStringLiteral("Open"), [&] { runIf(h.mnuOpenEnabled, h.mnuOpen); }},
        // The button saves, but only while Save As is offered.
        {QStringLiteral("Save"), [&] { runIf(h.mnuSaveEnabled, h.mnuNormalSave); }},
        {QStringLiteral("Cut"), [&] { runIf(h.editCutEnabled, h.editCut); }},
        {QStringLiteral("Copy"), [&] { runIf(h.editCopyEnabled, h.editCopy); }},
        {QStringLiteral("Paste"), [&] { runIf(h.editPasteEnabled, h.editPaste); }},
        {QStringLiteral("Delete"), [&] { runIf(h.editDeleteEnabled, h.editDelete); }},
        {QStringLiteral("Undo"),
         [&] {
             if (e.view.cmdUndoVisible) editUndo(e);
         }},
        {QStringLiteral("Redo"),
         [&] {
             if (e.view.cmdRedoVisible) editRedo(e);
         }},
        {QStringLiteral("Help"), [&] { run(h.mnuHelpContent); }},
    };
    const auto it = commands.constFind(name);
    if (it != commands.constEnd()) (*it)();
}

namespace {

// A letter arms a tool or runs an effect alone; with Shift alone, only the
// three letters that have a second tool do anything.
struct LetterKey {
    char letter;
    Tool plain;
    Tool shifted;
    CommandHooks::Action CommandHooks::*effect;
};

const LetterKey letterKeys[] = {
    {'P', cmdPencil_Click, cmdPicker_Click, nullptr},
    {'E', cmdErase_Click, nullptr, nullptr},
    {'F', cmdFlood_Click, nullptr, nullptr},
    {'R', cmdRect_Click, cmdFillBox_Click, nullptr},
    {'C', cmdCircleDraw_Click, cmdFillCircleDraw_Click, nullptr},
    {'L', cmdLine_Click, nullptr, nullptr},
    {'T', cmdText_Click, nullptr, nullptr},
    {'G', cmdChanger_Click, nullptr, nullptr},
    {'I', cmdRegion_Click, nullptr, nullptr},
    {'Y', nullptr, nullptr, &CommandHooks::cmdGray},
    {'S', nullptr, nullptr, &CommandHooks::cmdInverse},
    {'B', nullptr, nullptr, &CommandHooks::cmdBlur},
    {'H', nullptr, nullptr, &CommandHooks::cmdSharp},
};

// Ctrl + arrow shifts the image one pixel.
const std::pair<int, CommandHooks::Action CommandHooks::*> arrowKeys[] = {
    {37, &CommandHooks::cmdMoveL},
    {38, &CommandHooks::cmdMoveU},
    {39, &CommandHooks::cmdMoveR},
    {40, &CommandHooks::cmdMoveD},
};

} // namespace

void HotKeys(Editor& e, int k, int s, const CommandHooks& h) {
    for (const LetterKey& key : letterKeys) {
        if (k != key.letter) continue;
        if (s == 0 && key.plain) key.plain(e);
        if (s == 0 && key.effect) run(h.*key.effect);
        if (s == 1 && key.shifted) key.shifted(e);
    }
    if (k == 27) run(h.editCancelSelect); // whatever modifiers are held
    if (s == 2)
        for (const auto& [code, move] : arrowKeys)
            if (k == code) run(h.*move);
}

int windowsKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey; // same codes as ASCII
    switch (qtKey) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) + (m.testFlag(Qt::ControlModifier) ? 2 : 0) +
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace pv
