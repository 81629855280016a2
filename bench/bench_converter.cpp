// The converter on a 32 x 32 bitmap to an 8-bit icon: in-process, and as a
// whole program start (PIXELVANE_BINARY, else the pixelvane built beside the
// benchmarks).

#include "cli/converter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

QString programPath() {
    const QString given = qEnvironmentVariable("PIXELVANE_BINARY");
    if (!given.isEmpty()) return given;
    const QString here = QCoreApplication::applicationDirPath();
    // The first executable candidate wins; if neither qualifies, the empty result makes runProcess
    // skip.
    for (const QString& p : {here + "/../pixelvane", here + "/pixelvane"})
        if (QFileInfo(p).isExecutable()) return QFileInfo(p).canonicalFilePath();
    return {};
}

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
