// Time from process start to the main window shown and painted, on the
// offscreen platform (or a virtual display when DISPLAY is set by the caller).

#include <benchmark/benchmark.h>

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

// The floor: a bare window with one menu and a label, quitting in its first paint.
void BM_FloorWindowShown(benchmark::State& state) {
    runUntilShown(state, QCoreApplication::applicationDirPath() + QStringLiteral("/floor_window"));
}
BENCHMARK(BM_FloorWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
