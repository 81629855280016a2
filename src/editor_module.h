#pragma once
// The one entry of the editor module. The command line needs neither widgets
// nor a display, so the program loads the widget library, and everything
// built on it, only when it opens a window.

#include <QStringList>

// Runs the editor: Qt reads its own options from argv; `files` are the file
// names given after "--". Returns the program's exit status.
extern "C" __attribute__((visibility("default"))) int
pixelvane_run_editor(int argc, char** argv, const QStringList* files);

inline constexpr char RunEditorSymbol[] = "pixelvane_run_editor";
using RunEditor = decltype(&pixelvane_run_editor);
