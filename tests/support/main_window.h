#pragma once
// The main window over an editor, and the parts other windows take, answered
// by scripted dialogs, as the tests of the windows build them. Only the app
// tests may include this.

#include "app/main_window.h"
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

// An editor and the kit its windows share, answered by scripted dialogs, for
// the tests that show other windows than the main one.
struct WindowParts {
    ScriptedDialogs dialogs;
    MemorySettings settings;
    MemoryClipboard clipboard;
    Editor editor{dialogs, settings, clipboard};
    FormKit kit;
};

} // namespace pv::test
