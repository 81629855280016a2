// Which command each menu item and toolbar button of the main window runs.

#include "form1.h"

#include "app/commands.h"
#include "files/extract_command.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "tools/undo_commands.h"

#include <QAction>
#include <QMenu>

namespace pv {

// Looks actions up by object name, so the menus must be built first: the connecting loop passes
// over a name it does not find, leaving that command unwired.
void Form1::buildHooks() {
    m_hooks = std::make_unique<CommandHooks>();
    CommandHooks& h = *m_hooks;
    Editor& e = m_editor;
    h.mnuOpen = [&e] { mnuOpen_Click(e); };
    h.mnuNormalSave = [&e] { mnuNormalSave_Click(e); };
    // Gives back a query, not a value: each call finds the action again and reads its state at
    // that moment, with false for a missing one. The lambda keeps only the name pointer, so pass
    // string literals, which outlive it.
    auto enabled = [this](const char* name) {
        return [this, name] {
            const QAction* a = action(QString::fromUtf8(name));
            return a && a->isEnabled();
        };
    };
    h.mnuNewEnabled = enabled("mnuNew");
    h.mnuOpenEnabled = enabled("mnuOpen");
    h.mnuSaveEnabled = enabled("mnuSave");
    h.editCutEnabled = enabled("MnuEditOpts_3");
    h.editCopyEnabled = enabled("MnuEditOpts_4");
    h.editPasteEnabled = enabled("MnuEditOpts_5");
    h.editDeleteEnabled = enabled("MnuEditOpts_7");

    const std::pair<const char*, std::function<void()>> menuCommands[] = {
        {"mnuOpen", [&e] { mnuOpen_Click(e); }},
        {"mnuExtract", [&e] { mnuExtract_Click(e); }},
        {"mnuNormalSave", [&e] { mnuNormalSave_Click(e); }},
        {"mnuSave", [&e] { mnuSave_Click(e); }},
        {"mnuExit", [this] { close(); }},
        {"MnuEditOpts_0", [&e] { editUndo(e); }},
        {"MnuEditOpts_1", [&e] { editRedo(e); }},
    };
    // The connected lambda holds its own copy of the command, because the table is a local array
    // that is gone when this method returns. The sync afterwards brings the window in line with
    // what the command changed.
    for (const auto& [name, command] : menuCommands)
        if (QAction* a = action(QString::fromUtf8(name)))
            connect(a, &QAction::triggered, this, [this, command] {
                command();
                syncFromEditor();
            });

    // Opening the Edit menu sets Undo and Redo from the history and passes
    // them on to the toolbar.
    if (auto* edit = findChild<QMenu*>(QStringLiteral("MnuEdit")))
        connect(edit, &QMenu::aboutToShow, this, [this] {
            Editor& ed = m_editor;
            action(QStringLiteral("MnuEditOpts_0"))->setEnabled(ed.history.canUndo());
            action(QStringLiteral("MnuEditOpts_1"))->setEnabled(ed.history.canRedo());
            // Menu item and toolbar button take the same history answer, so the two agree while
            // the menu is open.
            ed.EnableSkinButt(QStringLiteral("Undo"), ed.history.canUndo());
            ed.EnableSkinButt(QStringLiteral("Redo"), ed.history.canRedo());
        });
}

} // namespace pv
