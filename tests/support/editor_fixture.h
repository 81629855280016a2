#pragma once
// An editor in its start-up state, answered by scripted dialogs: the image
// blank in the transparent colour, the canvas drawn, the first step recorded.

#include "document/editor.h"
#include "document/settings_store.h"
#include "scripted_dialogs.h"

namespace pv::test {

// The document part of start-up at any size: blank image and canvas, MyPaint,
// the first RecordStep.
void startUp(Editor& e, int width = 32, int height = 32);

struct EditorFixture {
    // `armTool` is the start-up tool (pass cmdPencil_Click); a function
    // pointer keeps this support library free of the tool layer.
    explicit EditorFixture(void (*armTool)(Editor&) = nullptr, int width = 32, int height = 32) {
        startUp(editor, width, height);
        if (armTool) armTool(editor);
    }

    ScriptedDialogs dialogs;
    MemorySettings settings;
    MemoryClipboard clipboard;
    Editor editor{dialogs, settings, clipboard};
};

// The image as rows of colours, for comparing whole images in a test.
std::vector<Colour> imagePixels(const Editor& e);

} // namespace pv::test
