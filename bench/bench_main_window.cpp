// Pointer moves over the canvas of the real main window, as the program
// builds it: the style sheet, the system clipboard, the language file, the
// window's own resync after each move, and the paints that follow.

#include "app/canvas_widget.h"
#include "app/main_window.h"
#include "app/qt_clipboard.h"
#include "app/skin.h"
#include "document/settings_store.h"
#include "document/startup.h"
#include "services/app_paths.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

struct RealWindow {
    test::ScriptedDialogs dialogs;
    MemorySettings settings;
    QtClipboard clipboard;
    FormKit kit;
    Editor editor{dialogs, settings, clipboard};
    Form1 form{editor, dialogs, kit};
    QWidget* canvas = nullptr;

    explicit RealWindow(int size) {
        kit.messages = &editor.lang;
        form.startUp({});
        canvas = form.findChild<CanvasWidget*>();
        // New at the size, as the program's Icon Size would leave it.
        showBlankDocument(editor, size, size);
        form.syncFromEditor();
        QCoreApplication::processEvents();
    }
};

void send(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent ev(type, at, w.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &ev);
}

// One move (and its paint) over a square image of `size` with the pencil armed;
// `drag` holds the left button down, drawing. The pointer goes on one image
// pixel a move, row after row, as a hand moves it; each pass over the image
// draws in the other colour, so every move changes a pixel.
void moves(benchmark::State& state, bool drag, int size) {
    RealWindow w(size);
    const double cell = w.canvas->width() / double(size);
    const Qt::MouseButtons buttons = drag ? Qt::LeftButton : Qt::NoButton;
    if (drag) send(*w.canvas, QEvent::MouseButtonPress, {cell * 0.5, cell * 0.5}, Qt::LeftButton, buttons);
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        const int pixel = i % (size * size);
        const int row = pixel / size, column = row % 2 ? size - 1 - pixel % size : pixel % size;
        w.editor.tool.PicMseColor = (i / (size * size)) % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255);
        send(*w.canvas, QEvent::MouseMove, {cell * (column + 0.5), cell * (row + 0.5)}, Qt::NoButton, buttons);
        QCoreApplication::processEvents();
        ++i;
    }
    if (drag) send(*w.canvas, QEvent::MouseButtonRelease, {cell, cell}, Qt::LeftButton, Qt::NoButton);
}

void BM_MainWindowHoverMove64(benchmark::State& state) { moves(state, false, 64); }
BENCHMARK(BM_MainWindowHoverMove64)->Unit(benchmark::kMicrosecond);

void BM_MainWindowPencilMove64(benchmark::State& state) { moves(state, true, 64); }
BENCHMARK(BM_MainWindowPencilMove64)->Unit(benchmark::kMicrosecond);

// The largest image of an icon family, one canvas pixel or so a cell.
void BM_MainWindowHoverMove256(benchmark::State& state) { moves(state, false, 256); }
BENCHMARK(BM_MainWindowHoverMove256)->Unit(benchmark::kMicrosecond);

void BM_MainWindowPencilMove256(benchmark::State& state) { moves(state, true, 256); }
BENCHMARK(BM_MainWindowPencilMove256)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The language files and the skin of the build tree, one folder up.
    if (qEnvironmentVariableIsEmpty("PIXELVANE_DATA_DIR"))
        qputenv("PIXELVANE_DATA_DIR", QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath().toLocal8Bit());
    LoadSkin(app, skinFilePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
