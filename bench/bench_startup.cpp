// Time from process start to the main window shown and painted, on the
// offscreen platform (or a virtual display when DISPLAY is set by the caller).

#include "process_run.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

QString editorBinary() {
    const QString fromEnv = qEnvironmentVariable("PIXELVANE_BINARY");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../pixelvane");
}

void runUntilShown(benchmark::State& state, const QString& binary) {
    if (!QFileInfo::exists(binary)) {
        state.SkipWithError("binary not found (set PIXELVANE_BINARY, or build floor_window)");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PIXELVANE_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(binary, {});
        p.waitForFinished(30000);
        if (p.exitCode() != 0) state.SkipWithError("the program did not start");
    }
}

void BM_StartUpToWindowShown(benchmark::State& state) { runUntilShown(state, editorBinary()); }
BENCHMARK(BM_StartUpToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

QString floorBinary() { return QCoreApplication::applicationDirPath() + QStringLiteral("/floor_window"); }

// The floor: the main window's widgets, menus and size in plain Qt, no style
// sheet, quitting in its first paint.
void BM_FloorWindowShown(benchmark::State& state) { runUntilShown(state, floorBinary()); }
BENCHMARK(BM_FloorWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The program and the floor in turn, pair by pair: the median of the CPU
// time ratios holds when the machine's speed drifts between pairs.
void BM_StartUpOverFloor(benchmark::State& state) {
    const QString program = editorBinary(), floor = floorBinary();
    if (!QFileInfo::exists(program) || !QFileInfo::exists(floor)) {
        state.SkipWithError("binary not found (set PIXELVANE_BINARY, or build floor_window)");
        return;
    }
    qputenv("PIXELVANE_QUIT_WHEN_SHOWN", "1");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<double> ratios;
    for (auto _ : state) {
        const pv::bench::ProcessRun a = pv::bench::runProcess(program, {});
        const pv::bench::ProcessRun b = pv::bench::runProcess(floor, {});
        if (!a.ok || !b.ok) {
            state.SkipWithError("a program did not start");
            return;
        }
        ratios.push_back(a.cpuSeconds / b.cpuSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["cpu_over_floor"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_StartUpOverFloor)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
