// Icon extraction from a small PE file and loading a 64 x 64 bitmap.

#include "formats/pe_icons.h"
#include "formats/picture_loader.h"
#include "process_run.h"
#include "support/bytes.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using pv::test::put16;
using pv::test::put32;
using pv::test::putResourceDirectory;

// An icon block of one palette colour per pixel row.
QByteArray dibBlock(int side, int bits) {
    // The colour index depends on the row alone: 4 bits run through 0 to 15 once over 16 rows, 8
    // bits use 0 to 31 of the 256 entries.
    pv::test::DibImage image{side, side, bits, {}, [bits](int, int y) { return y % (1 << bits); }};
    // Entry i is (i, 2i, 3i) while 3i fits a byte; the highest one a row uses, 31, is (31, 62,
    // 93).
    for (int i = 0; i < 1 << bits; ++i)
        image.palette << QRgb(i * 0x010203);
    return pv::test::dibBlock(image);
}

// A PE32 file whose .rsrc section holds one icon group of a 16 x 16 4-bit
// and a 32 x 32 8-bit image: the layout the tests build.
QByteArray testPe() {
    constexpr quint32 Sub = 0x80000000u, Rva = 0x1000;
    // Offsets within the tree: the root at 0, the icon list at 32, the group list at 64, three
    // language directories of 24 bytes from 88, three data entries of 16 bytes from 160. The image
    // data follows at 208. A directory takes 16 bytes plus 8 per entry, so adding an entry moves
    // every offset behind it.
    QByteArray tree(32 + 32 + 24 + 3 * 24 + 3 * 16, '\0');
    putResourceDirectory(tree, 0, {{3, 32 | Sub}, {14, 64 | Sub}});
    putResourceDirectory(tree, 32, {{1, 88 | Sub}, {2, 112 | Sub}});
    putResourceDirectory(tree, 64, {{1, 136 | Sub}});
    putResourceDirectory(tree, 88, {{0x409, 160}});
    putResourceDirectory(tree, 112, {{0x409, 176}});
    putResourceDirectory(tree, 136, {{0x409, 192}});
    const QByteArray blocks[] = {dibBlock(16, 4), dibBlock(32, 8)};
    QByteArray group(6 + 28, '\0');
    put16(group, 2, 1);
    put16(group, 4, 2);
    for (int i = 0; i < 2; ++i) {
        group[6 + 14 * i] = group[7 + 14 * i] = char(i ? 32 : 16);
        put16(group, 10 + 14 * i, 1);
        put16(group, 12 + 14 * i, i ? 8 : 4);
        put32(group, 14 + 14 * i, quint32(blocks[i].size()));
        // The id must match the icon's entry in the directory at 32: image 0 is icon 1, image 1 is
        // icon 2.
        put16(group, 18 + 14 * i, quint16(i + 1));
    }
    const QByteArray data[] = {blocks[0], blocks[1], group};
    for (int i = 0; i < 3; ++i) {
        // Data entries hold an address in the loaded image, unlike the directory offsets, which
        // count from the start of the tree. It is taken before the append, while the tree's size
        // is still where this block will begin: 0x1000 + 208 = 0x10D0 for the first.
        put32(tree, 160 + 16 * i, Rva + quint32(tree.size()));
        put32(tree, 164 + 16 * i, quint32(data[i].size()));
        tree += data[i];
    }
    QByteArray b(0x200, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, 0x80);
    b.replace(0x80, 4, QByteArray("PE\0\0", 4));
    put16(b, 0x84, 0x14C);
    put16(b, 0x86, 1);
    put16(b, 0x94, 96 + 128);
    put16(b, 0x98, 0x10B);
    put32(b, 0x98 + 92, 16);
    put32(b, 0x98 + 96 + 16, Rva);
    put32(b, 0x98 + 96 + 20, quint32(tree.size()));
    // The section table follows the 224-byte optional header, at 0x178. Its one entry maps address
    // 0x1000 to file offset 0x200, where the tree is appended, so the first block at 0x10D0 lies
    // at 0x2D0 in the file.
    const int section = 0x98 + 96 + 128;
    put32(b, section + 8, quint32(tree.size()));
    put32(b, section + 12, Rva);
    put32(b, section + 16, quint32(tree.size()));
    put32(b, section + 20, 0x200);
    return b + tree;
}

void BM_ExtractPeIcon(benchmark::State& state) {
    const QByteArray pe = testPe();
    // Tried once before timing, so that a refused file is reported instead of measured.
    if (!pv::extractPeIcon(pe, pv::RGB(255, 0, 255)).ok()) state.SkipWithError("fixture refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(pv::extractPeIcon(pe, pv::RGB(255, 0, 255)));
}
BENCHMARK(BM_ExtractPeIcon);

void BM_LoadPicture64Bmp(benchmark::State& state) {
    QTemporaryDir dir;
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128));
    const QString path = dir.filePath("picture.bmp");
    image.save(path);
    if (!pv::loadPicture(path, pv::RGB(255, 0, 255)).ok()) state.SkipWithError("bitmap refused");
    for (auto _ : state)
        benchmark::DoNotOptimize(pv::loadPicture(path, pv::RGB(255, 0, 255)));
}
BENCHMARK(BM_LoadPicture64Bmp);

// `--extract` of a program's icon as a whole process (the desktop's icon
// theme, since an ELF file has none of its own): CPU time of the child.
void BM_ExtractProcess(benchmark::State& state) {
    QString program = qEnvironmentVariable("PIXELVANE_BINARY");
    // BENCHMARK_MAIN creates no QCoreApplication to ask for the program's folder, so the path
    // comes from /proc/self/exe.
    if (program.isEmpty()) // beside the benchmarks' folder
        program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path() +
                  QStringLiteral("/../pixelvane");
    if (!QFileInfo(program).isExecutable()) {
        state.SkipWithError("program not found (set PIXELVANE_BINARY)");
        return;
    }
    QTemporaryDir dir;
    double cpu = 0;
    for (auto _ : state) {
        const pv::bench::ProcessRun run =
            pv::bench::runProcess(program, {"--extract", "/usr/bin/ls", dir.filePath("ls.ico")});
        if (!run.ok) {
            state.SkipWithError("the extraction failed");
            return;
        }
        cpu += run.cpuSeconds;
    }
    // Mean per run, from seconds to milliseconds: 0.25 s over 10 runs gives 25.
    state.counters["child_cpu_ms"] = 1000 * cpu / double(state.iterations());
}
BENCHMARK(BM_ExtractProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
