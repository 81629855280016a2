// The converter on a 32 x 32 bitmap to an 8-bit icon: in-process, and as a
// whole program start (PIXELVANE_BINARY, else the pixelvane built beside the
// benchmarks).

#include "cli/converter.h"
#include "process_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

// Times one icon conversion as a direct call to runConverter and as a child process, with a
// minimal PNG-reading process as the baseline. Each benchmark makes its own temporary source
// pictures first, then converts to the same target path on every iteration. The process benchmarks
// share runProcess, which turns a missing program or a failed run into a skipped benchmark.
struct Files {
    // Must stay the first member: the paths below are initialised from it in declaration order,
    // and its destructor removes the files.
    QTemporaryDir dir;
    QString source = dir.filePath("s.bmp");
    QString png = dir.filePath("s.png");
    QString target = dir.filePath("t.ico");
    Files() {
        QImage im(32, 32, QImage::Format_RGB32);
        // Red and green alone tell the pixels apart, giving 1024 colours, more than an 8-bit
        // palette can hold.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                im.setPixel(x, y, qRgb(x * 8, y * 8, (x + y) * 4));
        im.save(source, "BMP");
        im.save(png, "PNG");
    }
};

using pv::bench::programPath;

void BM_ConvertInProcess(benchmark::State& state) {
    Files f;
    QString errors;
    // Errors go to a string so that a failure can be reported through SkipWithError.
    QTextStream out(stdout), err(&errors);
    const QStringList args{"--convert", f.source, f.target};
    for (auto _ : state)
        if (pv::runConverter(args, out, err) != 0) state.SkipWithError(qPrintable(errors));
}
BENCHMARK(BM_ConvertInProcess)->Unit(benchmark::kMicrosecond);

void runProcess(benchmark::State& state, const QString& program, const QStringList& args) {
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        state.SkipWithError("program not found (set PIXELVANE_BINARY, or build floor_png_read)");
        return;
    }
    for (auto _ : state) {
        QProcess p;
        p.start(program, args);
        // False after ten seconds or when the program never started. SkipWithError does not leave
        // the loop, hence the break.
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            state.SkipWithError("the program failed (is the converter wired into main?)");
            break;
        }
    }
}

void BM_ConvertProcess(benchmark::State& state) {
    Files f;
    runProcess(state, programPath(), {"--convert", f.source, f.target});
}
// Wall time is needed because the work happens in the child, outside this process's own CPU time.
BENCHMARK(BM_ConvertProcess)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void BM_ConvertPngProcess(benchmark::State& state) {
    Files f;
    runProcess(state, programPath(), {"--convert", f.png, f.target});
}
BENCHMARK(BM_ConvertPngProcess)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// The floor: a core application that reads the same PNG with QImage.
void BM_FloorPngReadProcess(benchmark::State& state) {
    Files f;
    runProcess(state, QCoreApplication::applicationDirPath() + QStringLiteral("/floor_png_read"), {f.png});
}
BENCHMARK(BM_FloorPngReadProcess)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// A 4000 x 3000 opaque PNG (no alpha, no tRNS), made once, in a child: a
// child's peak memory counts its parent's at the fork, so this process must
// stay smaller than what it measures (bench_self_MB says how large it is).
QString largePng() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("large.png"));
        const pid_t child = fork();
        if (child == 0) {
            QImage im(4000, 3000, QImage::Format_RGB32);
            for (int y = 0; y < im.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
                for (int x = 0; x < im.width(); ++x)
                    line[x] = qRgb((x * 7 + y) & 0xFF, (y * 5 + x / 3) & 0xFF, ((x ^ y) * 3) & 0xFF);
            }
            _exit(im.save(p, "PNG", 90) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return p;
    }();
    return path;
}

// Peak memory of --convert of the large PNG to an icon against the floor
// reading it with QImage, pair by pair.
void BM_ConvertLargePngPeakOverFloor(benchmark::State& state) {
    const QString program = programPath(), source = largePng();
    QTemporaryDir dir;
    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/floor_png_read");
    std::vector<double> ratios, peaks, floors;
    for (auto _ : state) {
        const pv::bench::ProcessRun a = pv::bench::runProcess(program, {"--convert", source, dir.filePath("t.ico")});
        const pv::bench::ProcessRun b = pv::bench::runProcess(floor, {source});
        if (!a.ok || !b.ok) {
            state.SkipWithError("a program failed");
            return;
        }
        ratios.push_back(a.peakMegabytes / b.peakMegabytes);
        peaks.push_back(a.peakMegabytes);
        floors.push_back(b.peakMegabytes);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["peak_MB"] = median(peaks);
    state.counters["floor_MB"] = median(floors);
    state.counters["peak_over_floor"] = median(ratios);
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    state.counters["bench_self_MB"] = double(self.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ConvertLargePngPeakOverFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // Has to precede the application object, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
