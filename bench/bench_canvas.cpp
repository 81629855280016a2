// The canvas widget under a freehand stroke: a mouse move event through the
// pencil to the pixels on the (offscreen) screen, and the full canvas redraw
// a finished operation costs.

#include "app/canvas_widget.h"
#include "bench_support.h"
#include "document/canvas_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

using namespace pv;
using pv::bench::EditorBench;

namespace {

class CountingCanvas : public CanvasWidget {
  public:
    using CanvasWidget::CanvasWidget;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* ev) override {
        ++paints;
        CanvasWidget::paintEvent(ev);
    }
};

void send(QWidget& w, QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent ev(type, pixel, w.mapToGlobal(pixel), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &ev);
}

// Moves with the left button down over a 64 x 64 or 32 x 32 image; `full`
// also asks for a repaint of the whole canvas each time, as a window that
// updates everything on every change does.
void freehand(benchmark::State& state, bool full) {
    const int size = int(state.range(0));
    EditorBench b(size);
    b.e.tool.BrushWidth = std::int16_t(state.range(1));
    CountingCanvas canvas(b.e);
    canvas.show();
    QCoreApplication::processEvents();
    const double cell = CanvasSpan / double(size); // screen pixels per image pixel
    send(canvas, QEvent::MouseButtonPress, {cell * size / 2, cell * size / 2}, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    canvas.paints = 0;
    int i = 0;
    for (auto _ : state) {
        const double x = cell * (4 + (i * 7) % (size - 8) + 0.5);
        const double y = cell * (4 + (i * 3) % (size - 8) + 0.5);
        b.e.tool.PicMseColor = (i & 1) ? RGB(255, 0, 0) : RGB(0, 0, 255);
        send(canvas, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::LeftButton);
        if (full) canvas.update();
        QCoreApplication::processEvents();
        ++i;
    }
    state.counters["paints_per_move"] = double(canvas.paints) / double(state.iterations());
}

void BM_FreehandMoveRepaint(benchmark::State& state) { freehand(state, false); }
BENCHMARK(BM_FreehandMoveRepaint)->Args({64, 0})->Args({64, 4})->Args({32, 4})->ArgNames({"size", "brush"});

void BM_FreehandMoveFullRepaint(benchmark::State& state) { freehand(state, true); }
BENCHMARK(BM_FreehandMoveFullRepaint)->Args({64, 4})->ArgNames({"size", "brush"});

// A finished operation: the whole canvas redrawn and shown.
void BM_MyPaintRepaint64(benchmark::State& state) {
    EditorBench b(64);
    CountingCanvas canvas(b.e);
    canvas.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        MyPaint(b.e);
        canvas.update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MyPaintRepaint64)->Unit(benchmark::kMicrosecond);

// The same at 256 x 256: at Fit, at cell 1 (all of it on the canvas) and
// zoomed to cell 8, scrolled to the middle.
void BM_MyPaintRepaintZoomed(benchmark::State& state) {
    EditorBench b(int(state.range(0)));
    for (int y = 0; y < b.e.doc.IconHeight; ++y)
        for (int x = 0; x < b.e.doc.IconWidth; ++x) b.e.doc.picReal.setPixel(x, y, RGB(x, y, x ^ y));
    setZoom(b.e, int(state.range(1)), {});
    setScroll(b.e, canvasViewport(b.e).largestScroll / 2);
    CountingCanvas canvas(b.e);
    canvas.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        MyPaint(b.e);
        canvas.update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MyPaintRepaintZoomed)
    ->Args({256, 0})
    ->Args({256, 1})
    ->Args({256, 8})
    ->ArgNames({"size", "cell"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
