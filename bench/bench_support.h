#pragma once
// What the benchmark programs share: an editor whose dialogs are never asked,
// set up at a given size with the pencil armed, and pointer helpers in
// image pixels.

#include "document/canvas.h"
#include "support/scripted_dialogs.h"
#include "document/history.h"
#include "document/settings_store.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

namespace pv::bench {


struct EditorBench {
    pv::test::ScriptedDialogs dialogs;
    MemorySettings settings;
    MemoryClipboard clipboard;
    Editor e{dialogs, settings, clipboard};

    explicit EditorBench(int size) {
        setIconSize(e, size, size);
        e.doc.picReal.resize(size, size);
        e.doc.picReal.setBackColor(e.doc.TransparentColor);
        e.view.picContainer.setBackColor(e.doc.TransparentColor);
        MyPaint(e);
        RecordStep(e);
        cmdPencil_Click(e);
    }
    // Canvas units of the middle of image pixel (x, y).
    double unitX(int x) const { return x * e.doc.CellWidth + e.doc.CellWidth / 2.0; }
    double unitY(int y) const { return y * e.doc.CellHeight + e.doc.CellHeight / 2.0; }
    // Keeps the history from growing over millions of iterations.
    void dropLastStep() { e.history.UndoSteps.pop_back(); }
};

} // namespace pv::bench
