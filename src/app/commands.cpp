/*
 * Turns a button name or key code into a row of the command table and runs it, provided
 * isCommandEnabled agrees at that moment; the converters translate Qt keys and modifiers into the
 * codes the table uses.
 */
#include "commands.h"

#include "app/command_table.h"

namespace pv {

void runCommand(Editor& e, const Command& c) {
    if (isCommandEnabled(c, e)) c.run(e);
}

void skinButtonClicked(Editor& e, const QString& name) {
    if (const Command* c = commandForButton(name)) runCommand(e, *c);
}

void HotKeys(Editor& e, int keyCode, int shift) {
    if (const Command* c = commandForHotKey(keyCode, shift)) runCommand(e, *c);
}

int windowsKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
        qtKey == Qt::Key_Space)
        return qtKey; // same codes as ASCII
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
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
        // Leads to no command, because commandForHotKey skips rows whose key is 0.
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers m) {
    // Ctrl+Shift gives 1 + 2 = 3, which only an AnyShift row matches.
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) + (m.testFlag(Qt::ControlModifier) ? 2 : 0) +
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace pv
