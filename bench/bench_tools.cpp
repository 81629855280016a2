// Speed of the canvas tools: one freehand move (a short one and one across the
// whole image), a fill, a shape release and the full canvas redraw, at the
// sizes a user meets.

#include "bench_support.h"

#include <benchmark/benchmark.h>

using namespace pv;
using Bench = pv::bench::EditorBench;

namespace {

void BM_FreehandMove9x9(benchmark::State& state) {
    const int size = int(state.range(0));
    Bench b(size);
    b.e.tool.BrushWidth = 4;
    const double cell = b.e.doc.CellWidth;
    picContainer_MouseDown(b.e, 1, 0, cell * size / 2, cell * size / 2);
    int i = 0;
    for (auto _ : state) {
        const double x = cell * (4 + (i * 7) % (size - 8)) + 2;
        const double y = cell * (4 + (i * 3) % (size - 8)) + 2;
        picContainer_MouseMove(b.e, (i & 1) ? 1 : 2, 0, x, y);
        ++i;
    }
}
BENCHMARK(BM_FreehandMove9x9)->Arg(32)->Arg(64);

// The fastest drag there is: every move crosses the whole image diagonally,
// so a stroke stamps a line of as many brushes as the image is wide.
void BM_FreehandMoveAcross9x9(benchmark::State& state) {
    const int size = int(state.range(0));
    Bench b(size);
    b.e.tool.BrushWidth = 4;
    picContainer_MouseDown(b.e, 1, 0, b.unitX(0), b.unitY(0));
    int i = 0;
    for (auto _ : state) {
        const int to = (i++ & 1) ? 0 : size - 1;
        picContainer_MouseMove(b.e, 1, 0, b.unitX(to), b.unitY(to));
    }
}
BENCHMARK(BM_FreehandMoveAcross9x9)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_Fill64(benchmark::State& state) {
    Bench b(64);
    cmdFlood_Click(b.e);
    int i = 0;
    for (auto _ : state) {
        // The colours alternate, so each press refills all 4096 pixels.
        picContainer_MouseDown(b.e, (i++ & 1) ? 1 : 2, 0, 100, 100);
        b.dropLastStep();
    }
}
BENCHMARK(BM_Fill64)->Unit(benchmark::kMicrosecond);

void BM_FloodFillSurface64(benchmark::State& state) {
    Surface s(64, 64, 0);
    int i = 0;
    for (auto _ : state)
        s.floodFillSurface(10, 10, (i++ & 1) ? 1 : 2);
}
BENCHMARK(BM_FloodFillSurface64)->Unit(benchmark::kMicrosecond);

void BM_EllipseRelease64(benchmark::State& state) {
    Bench b(64);
    cmdCircleDraw_Click(b.e);
    b.e.tool.BrushWidth = 4;
    for (auto _ : state) {
        picContainer_MouseDown(b.e, 1, 0, 160, 160);
        picContainer_MouseMove(b.e, 1, 0, 260, 220);
        picContainer_MouseUp(b.e, 1, 0, 260, 220); // 81 ellipses, RecordStep, MyPaint
        b.dropLastStep();
    }
}
BENCHMARK(BM_EllipseRelease64)->Unit(benchmark::kMicrosecond);

void BM_RectRelease64(benchmark::State& state) {
    Bench b(64);
    cmdRect_Click(b.e);
    b.e.tool.BrushWidth = 4;
    for (auto _ : state) {
        picContainer_MouseDown(b.e, 1, 0, 20, 20);
        picContainer_MouseMove(b.e, 1, 0, 300, 300);
        picContainer_MouseUp(b.e, 1, 0, 300, 300);
        b.dropLastStep();
    }
}
BENCHMARK(BM_RectRelease64)->Unit(benchmark::kMicrosecond);

void BM_MyPaint(benchmark::State& state) {
    Bench b(int(state.range(0)));
    for (auto _ : state)
        MyPaint(b.e);
}
BENCHMARK(BM_MyPaint)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_RecordStep64(benchmark::State& state) {
    Bench b(64);
    for (auto _ : state) {
        RecordStep(b.e);
        b.dropLastStep();
    }
}
BENCHMARK(BM_RecordStep64)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
