// A seven-image icon (16 to 256 px, 32 bits, the 256 px image as PNG):
// opening it, saving it, and making its seven sizes from one 256 px picture.

#include "formats/area_resample.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

const QList<int> Sizes = {16, 24, 32, 48, 64, 128, 256};

// Soft shapes over random noise: neither flat nor all noise.
QImage picture256() {
    QImage image(256, 256, QImage::Format_ARGB32);
    QRandomGenerator random(256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const int d = (x - 128) * (x - 128) + (y - 128) * (y - 128);
            const int a = d < 100 * 100 ? 255 : d < 120 * 120 ? 128 : 0;
            image.setPixel(x, y, qRgba(x, y, int(random.bounded(64)) + 96, a));
        }
    return image;
}

IconFamily sevenSizes(const QImage& from) {
    IconFamily family;
    for (int side : Sizes)
        family.images.append({resampleArea(from, QSize(side, side)), 32, side == 256, {}});
    return family;
}

void makeSevenSizes(benchmark::State& state) {
    const QImage from = picture256();
    for (auto _ : state)
        benchmark::DoNotOptimize(sevenSizes(from));
}

void openSevenImages(benchmark::State& state) {
    const QByteArray file = encodeIconFamily(sevenSizes(picture256()));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeIconFamily(file));
}

void saveSevenImages(benchmark::State& state) {
    const IconFamily family = sevenSizes(picture256());
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeIconFamily(family));
}

} // namespace

BENCHMARK(makeSevenSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(openSevenImages)->Unit(benchmark::kMillisecond);
BENCHMARK(saveSevenImages)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
