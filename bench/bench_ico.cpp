// Icon encoding and decoding at every depth, on a picture with many colours
// (the worst case for colour reduction).

#include "document/surface.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "formats/palettes.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

// Times encoding and decoding of a synthetic picture at two sizes and four depths, plus the
// construction of the general palette. Each benchmark prepares its picture, file or colour list
// before the timed loop. The args function supplies the size and depth pairs that encode and
// decode read back as range(0) and range(1).
constexpr Colour Clear = RGB(197, 197, 197);

QImage colourful(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // Seeding with the size makes the noise repeat, so every run measures the same picture.
    QRandomGenerator random(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Scaled to stay within a byte: at size 64 the last column gives 63 * 255 / 64 = 251.
            const int r = x * 255 / size, g = y * 255 / size;
            const int b = int(random.bounded(256));
            image.setPixel(x, y, (x + y) % 9 == 0 ? toQRgb(Clear) : qRgb(r, g, b));
        }
    return image;
}

void encode(benchmark::State& state) {
    const int size = int(state.range(0));
    const int depth = int(state.range(1));
    const QImage image = colourful(size);
    // Called ahead of the loop so that the first iteration does not pay for building the tables.
    paletteForDepth(depth); // tables are built once, on first use
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeIcon(image, Clear, depth));
}

void decode(benchmark::State& state) {
    const int size = int(state.range(0));
    const int depth = int(state.range(1));
    const QByteArray file = encodeIcon(colourful(size), Clear, depth);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeIcon(file, Clear));
}

void buildGeneralPalette(benchmark::State& state) {
    const std::vector<Colour> colours = generalPaletteColours();
    for (auto _ : state)
        benchmark::DoNotOptimize(Palette(colours, GeneralCubeStep));
}

void args(benchmark::internal::Benchmark* b) {
    // Two sizes by four depths make eight runs of each benchmark this is applied to.
    for (int size : {32, 64})
        for (int depth : {1, 4, 8, 24})
            b->Args({size, depth});
    b->ArgNames({"size", "bits"});
}

} // namespace

BENCHMARK(encode)->Apply(args);
BENCHMARK(decode)->Apply(args);
BENCHMARK(buildGeneralPalette)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
