// Speed of the whole-image edits on the largest image (64 x 64): each
// transform and each colour filter as the user runs it, that is the pixel
// rule, the history step and the full canvas redraw.

#include "document/canvas.h"
#include "bench_support.h"
#include "document/history.h"
#include "document/settings_store.h"
#include "edit/filters.h"
#include "edit/transforms.h"
#include "tools/tool_state.h"

#include <benchmark/benchmark.h>

using namespace pv;

namespace {

// Dialogs are never asked by the commands measured here.

// The shared editor at 64 x 64, with a picture in every pixel.
struct Bench : pv::bench::EditorBench {
    Bench() : EditorBench(64) {
        // A picture with no even blocks and some transparent pixels.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                e.doc.picReal.setPixel(x, y, (x * y) % 11 == 0 ? e.doc.TransparentColor
                                                               : RGB(4 * x, 4 * y, (x + y) % 256));
        MyPaint(e);
        RecordStep(e);
        cmdPencil_Click(e);
    }
};

void runCommand(benchmark::State& state, void (*command)(Editor&)) {
    Bench b;
    for (auto _ : state) {
        command(b.e);
        // Keeps the history from growing over many iterations.
        b.e.history.UndoSteps.pop_back();
        benchmark::DoNotOptimize(b.e.doc.picReal.rgbRow(0));
    }
}

} // namespace

BENCHMARK_CAPTURE(runCommand, FlipHorizontally, mnuHorz_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, FlipVertically, mnuVert_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, RotateLeft, mnuRotateLeft_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, RotateRight, mnuRotateRight_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, ShiftUp, cmdMoveU_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, ShiftDown, cmdMoveD_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, ShiftLeft, cmdMoveL_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, ShiftRight, cmdMoveR_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, GrayLevel, cmdGray_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, Inverse, cmdInverse_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, Blur, cmdBlur_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCommand, Sharp, cmdSharp_Click)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
