// Windows cursor sets and animated cursors of whole families: a 17-role set
// at five sizes from an X11 theme as a whole run of the program, and opening
// a 60-frame animated cursor of three sizes.

#include "formats/ani_family.h"
#include "formats/cursor_roles.h"
#include "formats/xcursor_codec.h"
#include "process_run.h"
#include "support/bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

// A pixel is clear where x + y + seed is a multiple of 4, so the next seed shifts the diagonal
// stripes and changes the blue. Alpha is either 0 or 255, so the values fit the premultiplied
// format without scaling.
QImage art(int side, int seed) {
    QImage im(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            im.setPixel(x, y, (x + y + seed) % 4 ? qRgba(x * 3, y * 5, seed * 7, 255) : 0u);
    return im;
}

using pv::bench::programPath;

// 17 roles at 32 and 48, Busy and Working animated with 8 steps.
void BM_WinCursorsFromX11ThemeProcess(benchmark::State& state) {
    QTemporaryDir dir;
    const QDir cursors(dir.filePath("Theme/cursors"));
    QDir().mkpath(cursors.path());
    pv::test::writeBytes(dir.filePath("Theme/index.theme"), "[Icon Theme]\nName=Theme\n");
    int seed = 0;
    for (const CursorRole& role : cursorRoles()) {
        const bool animated = QByteArray(role.schemeName) == "Wait" ||
                              QByteArray(role.schemeName) == "AppStarting";
        QList<XcursorFrame> frames;
        // Frames go in size by size: 16 for an animated role, 2 for a still one. The hotspot
        // scales with the size: (8, 6) at 32, (12, 9) at 48.
        for (int size : {32, 48})
            for (int step = 0; step < (animated ? 8 : 1); ++step)
                frames.append({size, art(size, seed + step), QPoint(size / 4, size / 5), 50});
        pv::test::writeBytes(cursors.filePath(role.xName), encodeXcursor(frames));
        ++seed;
    }
    const QString program = programPath();
    if (program.isEmpty()) {
        state.SkipWithError("program not found (set PIXELVANE_BINARY)");
        return;
    }
    // The theme holds only 32 and 48, so 64, 96 and 128 are asked for without a source frame of
    // that size.
    const QStringList args{"--wincursors", dir.filePath("Theme"), dir.filePath("out"),
                           "--sizes", "32,48,64,96,128"};
    for (auto _ : state) {
        QProcess p;
        p.start(program, args);
        // A failed start or 10 seconds without an end gives false, and the exit code is then not
        // read. SkipWithError does not leave the loop by itself, hence the break.
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}
// Wall time, because the work happens in a child process whose CPU time the benchmark's own CPU
// clock does not count.
BENCHMARK(BM_WinCursorsFromX11ThemeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Open60FramesOf3Sizes(benchmark::State& state) {
    AnimatedCursor c;
    for (int i = 0; i < 60; ++i) {
        IconFamily f;
        f.isCursor = true;
        for (int side : {32, 48, 64})
            f.images.append({art(side, i).convertToFormat(QImage::Format_ARGB32), 32, false,
                             QPoint(side / 4, side / 4)});
        c.frames.append(f);
        c.rates.append(3);
    }
    // Encoded before the loop, so that only the decoding of the 60 x 3 images is timed.
    const QByteArray bytes = encodeAnimatedCursor(c);
    for (auto _ : state) {
        const DecodedAnimatedCursor d = decodeAnimatedCursor(bytes);
        if (!d.ok()) state.SkipWithError(qPrintable(d.error));
        benchmark::DoNotOptimize(d.cursor.frames.size());
    }
    state.counters["file_KB"] = double(bytes.size()) / 1024;
}
BENCHMARK(BM_Open60FramesOf3Sizes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
