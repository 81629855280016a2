// Undo history cost at 64 x 64: bytes and time of a brush dab's step, the
// memory of 3000 freehand strokes, and Undo/Redo on a long history. Memory is
// what the program's own allocations hold (operator new is counted here).

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<long long> liveBytes{0};
}

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    liveBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

using namespace pv;
using pv::bench::EditorBench;

namespace {

// A small, fixed pseudo-random sequence: the same strokes in every build.
struct Walk {
    unsigned state = 12345;
    int next(int bound) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % unsigned(bound));
    }
};

void dab(EditorBench& b, int x, int y, Colour c) {
    b.e.tool.PicMseColor = c;
    picContainer_MouseDown(b.e, 1, 0, b.unitX(x), b.unitY(y));
    picContainer_MouseUp(b.e, 1, 0, b.unitX(x), b.unitY(y));
}

// Press, eight moves of up to two pixels each way, release: one step.
void stroke(EditorBench& b, Walk& w) {
    int x = w.next(64), y = w.next(64);
    b.e.tool.PicMseColor = RGB(w.next(256), w.next(256), w.next(256));
    picContainer_MouseDown(b.e, 1, 0, b.unitX(x), b.unitY(y));
    for (int i = 0; i < 8; ++i) {
        x = std::clamp(x + w.next(5) - 2, 0, 63);
        y = std::clamp(y + w.next(5) - 2, 0, 63);
        picContainer_MouseMove(b.e, 1, 0, b.unitX(x), b.unitY(y));
    }
    picContainer_MouseUp(b.e, 1, 0, b.unitX(x), b.unitY(y));
}

// One dab of the widest brush (9 x 9 pixels) a step; the history keeps them all.
void BM_DabStep64(benchmark::State& state) {
    EditorBench b(64);
    b.e.tool.BrushWidth = 4;
    Walk w;
    const long long before = liveBytes;
    for (auto _ : state)
        dab(b, w.next(64), w.next(64), RGB(w.next(256), w.next(256), w.next(256)));
    state.counters["bytes_per_step"] = double(liveBytes - before) / double(state.iterations());
}
BENCHMARK(BM_DabStep64)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_Strokes3000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<EditorBench>(64);
        b->e.tool.BrushWidth = 1;
        Walk w;
        const long long before = liveBytes;
        state.ResumeTiming();
        for (int i = 0; i < 3000; ++i)
            stroke(*b, w);
        state.PauseTiming();
        state.counters["history_MB"] = double(liveBytes - before) / 1e6;
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Strokes3000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Undo then Redo at the top of 3000 strokes: the step undone to is rebuilt
// from the nearest whole snapshot below it.
void BM_UndoRedoAfter3000(benchmark::State& state) {
    EditorBench b(64);
    b.e.tool.BrushWidth = 1;
    Walk w;
    for (int i = 0; i < 3000; ++i)
        stroke(b, w);
    for (auto _ : state) {
        UndoStep(b.e);
        RedoStep(b.e);
    }
    state.counters["steps_per_iteration"] = 2;
}
BENCHMARK(BM_UndoRedoAfter3000)->Unit(benchmark::kMicrosecond);

// Undo across a size change and back: the step brings its size with it.
void BM_UndoRedoAcrossSize(benchmark::State& state) {
    EditorBench b(64);
    dab(b, 10, 10, RGB(1, 2, 3));
    setIconSize(b.e, 32, 32);
    RESIZE_PIX(b.e);
    RecordStep(b.e);
    MyPaint(b.e);
    for (auto _ : state) {
        UndoStep(b.e);
        RedoStep(b.e);
    }
}
BENCHMARK(BM_UndoRedoAcrossSize)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
