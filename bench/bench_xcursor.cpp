// A 30-frame 32 x 32 animated cursor as an X11 cursor at sizes 24, 32 and 48:
// the conversion alone, with the file encoded, and the file read back.
// Run with --benchmark_repetitions=N to get the median.

#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_convert.h"

#include <benchmark/benchmark.h>

using namespace pv;

namespace {

constexpr int Frames = 30;
constexpr Colour Clear = RGB(197, 197, 197);
const QList<int> Sizes{24, 48}; // with the own size 32: three sizes

// An animated cursor of 32 x 32 frames at 24 bits, each a little different.
QByteArray animation() {
    QList<QByteArray> frames;
    for (int i = 0; i < Frames; ++i) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(qRgb(i * 8, 255 - i * 8, 90));
        for (int k = 0; k < 32; ++k)
            image.setPixel((k + i) % 32, k, toQRgb(Clear));
        frames.append(encodeCursor(encodeIcon(image, Clear, 24), i % 32, 0));
    }
    return encodeAni(frames, 2);
}

void convert30Frames(benchmark::State& state) {
    const QByteArray ani = animation();
    for (auto _ : state)
        benchmark::DoNotOptimize(convertToXcursor(ani, Sizes));
}

void convertAndEncode30Frames(benchmark::State& state) {
    const QByteArray ani = animation();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeXcursor(convertToXcursor(ani, Sizes).frames));
}

void decode90Images(benchmark::State& state) {
    const QByteArray file = encodeXcursor(convertToXcursor(animation(), Sizes).frames);
    if (decodeXcursor(file).frames.size() != 3 * Frames) state.SkipWithError("wrong image count");
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeXcursor(file));
}

} // namespace

BENCHMARK(convert30Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(convertAndEncode30Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(decode90Images)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
