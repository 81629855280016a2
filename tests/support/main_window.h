#pragma once
// The main window over an editor, answered by scripted dialogs, as the tests
// of the window build it. Only the app tests may include this.

#include "app/form1.h"
#include "document/clipboard.h"
#include "document/settings_store.h"
#include "support/scripted_dialogs.h"

namespace pv::test {

struct MainWindow {
    ScriptedDialogs dialogs;
    MemoryClipboard clipboard;
    FormKit kit;
    Editor editor;
    Form1 form;
    explicit MainWindow(SettingsStore& settings)
        : editor(dialogs, settings, clipboard), form(editor, dialogs, kit) {
        kit.messages = &editor.lang;
    }
};

} // namespace pv::test
