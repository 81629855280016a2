// Speed of the selection gestures on a 64 x 64 image: one step of dragging a
// floating 64 x 64 pasted picture, and the release that makes a selection.

#include "document/canvas.h"
#include "bench_support.h"
#include "document/history.h"
#include "document/settings_store.h"
#include "tools/pasted_picture.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <benchmark/benchmark.h>

using namespace pv;

namespace {

// The region tool asks only when a selection is too small; never here.

// The shared editor at 64 x 64, with a picture in every pixel.
struct Bench : pv::bench::EditorBench {
    Bench() : EditorBench(64) {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) e.doc.picReal.setPixel(x, y, RGB(x * 4, y * 4, 50));
        MyPaint(e);
        RecordStep(e);
        cmdRegion_Click(e);
    }
};

// A 64 x 64 picture with every third pixel transparent, so both halves of
// the mask/sprite combination do work.
QImage pastedPicture(Colour transparent) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, toQRgb((x + y) % 3 ? RGB(200, 30, 30) : transparent));
    return image;
}

void BM_PastedMove64(benchmark::State& state) {
    Bench b;
    floatPastedPicture(b.e, pastedPicture(b.e.doc.TransparentColor));
    picContainer_MouseDown(b.e, 1, 0, 2, 2);
    int i = 0;
    for (auto _ : state) {
        // Each move crosses into another pixel, so each one redraws.
        const double x = 2 + 5 * (i % 40), y = 2 + 5 * ((i / 40) % 40);
        picContainer_MouseMove(b.e, 1, 0, x, y);
        ++i;
    }
}
BENCHMARK(BM_PastedMove64)->Unit(benchmark::kMicrosecond);

void BM_PastedMoveWithinPixel64(benchmark::State& state) {
    Bench b;
    floatPastedPicture(b.e, pastedPicture(b.e.doc.TransparentColor));
    picContainer_MouseDown(b.e, 1, 0, 2, 2);
    int i = 0;
    for (auto _ : state) picContainer_MouseMove(b.e, 1, 0, 1 + (i++ & 1), 2);
}
BENCHMARK(BM_PastedMoveWithinPixel64)->Unit(benchmark::kMicrosecond);

void BM_RegionRelease64(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        cmdRegion_Click(b.e);
        picContainer_MouseDown(b.e, 1, 0, 12, 12);
        picContainer_MouseMove(b.e, 1, 0, 250, 270);
        state.ResumeTiming();
        picContainer_MouseUp(b.e, 1, 0, 250, 270);
    }
}
BENCHMARK(BM_RegionRelease64)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
