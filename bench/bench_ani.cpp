// A 100-frame animated cursor: written in memory, written to disk from its
// frame files, and parsed and decoded again.

#include "document/surface.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

// Builds a list of 100 cursor files and times four steps on it: joining them in memory, joining
// them from paths on disk, parsing the result and decoding it. Each benchmark prepares its input
// ahead of its state loop, so building the frames stays out of the measured time.
constexpr int Frames = 100;
constexpr Colour Clear = RGB(197, 197, 197);

// Frames of a 32 x 32 cursor at 24 bits, each a little different.
QList<QByteArray> frames() {
    QList<QByteArray> out;
    for (int i = 0; i < Frames; ++i) {
        QImage image(32, 32, QImage::Format_RGB32);
        // With i at most 99 both channels stay within a byte: the last frame gets red 198 and
        // green 57.
        image.fill(qRgb(i * 2, 255 - i * 2, 90));
        // The Clear diagonal moves one column right per frame and wraps at the edge: in frame 5,
        // row 30 lands on column 3.
        for (int k = 0; k < 32; ++k)
            image.setPixel((k + i) % 32, k, toQRgb(Clear));
        out.append(encodeCursor(encodeIcon(image, Clear, 24), i % 32, 0));
    }
    return out;
}

void encode100(benchmark::State& state) {
    const QList<QByteArray> f = frames();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeAni(f, 1));
}

void write100Files(benchmark::State& state) {
    QTemporaryDir dir;
    QStringList paths;
    const QList<QByteArray> f = frames();
    for (int i = 0; i < Frames; ++i) {
        paths.append(dir.filePath(QStringLiteral("f%1.cur").arg(i)));
        // Leaving the loop body closes the file, which flushes its bytes before the timed loop
        // reads it by path.
        QFile file(paths.back());
        if (!file.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write a frame");
        file.write(f[i]);
    }
    const QString target = dir.filePath(QStringLiteral("out.ani"));
    for (auto _ : state)
        if (!writeAniFile(target, paths, 1).ok()) state.SkipWithError("write failed");
}

void parse100(benchmark::State& state) {
    const QByteArray file = encodeAni(frames(), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseAni(file));
}

void decode100(benchmark::State& state) {
    const QByteArray file = encodeAni(frames(), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeAni(file));
}

} // namespace

BENCHMARK(encode100)->Unit(benchmark::kMicrosecond);
BENCHMARK(write100Files)->Unit(benchmark::kMicrosecond);
BENCHMARK(parse100)->Unit(benchmark::kMicrosecond);
BENCHMARK(decode100)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
