// The large-picture import of a 4000 x 3000 photo into a 32 x 32 image: the
// two previews after a drag (what the panel waits for when the mouse button
// is released), and the whole import, from the file to the new document.

#include "document/editor.h"
#include "document/settings_store.h"
#include "files/open_commands.h"
#include "import/import_rules.h"
#include "support/scripted_dialogs.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace pv;

namespace {

const Colour T = RGB(197, 197, 197);

// Something like a photo: smooth ramps with fine noise, no two rows alike.
const QImage& photo() {
    static const QImage im = [] {
        QImage p(4000, 3000, QImage::Format_RGB32);
        quint32 noise = 12345;
        for (int y = 0; y < p.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < p.width(); ++x) {
                noise = noise * 1664525u + 1013904223u;
                line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, int(noise >> 24) / 4 + 96);
            }
        }
        return p;
    }();
    return im;
}

// A release over the picture: the area's far corner moves a little each time,
// so every release draws new previews.
void BM_PreviewsAfterDrag(benchmark::State& state) {
    const QSize area(int(state.range(0)), int(state.range(1)));
    ImportRules rules(photo(), 32, 32, T);
    int step = 0;
    for (auto _ : state) {
        const int jitter = step++ % 2;
        rules.mouseDown(QPointF(0, 0));
        rules.mouseMove(QPointF(area.width() - jitter, area.height() - jitter));
        if (!rules.mouseUp()) state.SkipWithError("no new previews");
        benchmark::DoNotOptimize(rules.ratioPreview().constBits());
    }
}
BENCHMARK(BM_PreviewsAfterDrag)
    ->Args({4000, 3000})
    ->Args({1200, 900})
    ->Args({200, 150})
    ->Unit(benchmark::kMillisecond);

// The import window's answer without the window: the rules set up on the
// picture, the whole picture double-clicked, "Aspect Ratio" imported.
void BM_ImportWholePicture(benchmark::State& state) {
    for (auto _ : state) {
        ImportRules rules(photo(), 32, 32, T);
        rules.doubleClick();
        auto result = rules.result(true, false);
        benchmark::DoNotOptimize(result->picture.constBits());
    }
}
BENCHMARK(BM_ImportWholePicture)->Unit(benchmark::kMillisecond);

// Dialogs that answer the import as a double-click and Import would.
class ImportingDialogs : public test::ScriptedDialogs {
  public:
    std::optional<ImportResult> importPicture(const ImportRequest& r) override {
        ImportRules rules(r.picture, r.IconWidth, r.IconHeight, r.TransparentColor);
        rules.doubleClick();
        return rules.result(true, r.ImportForPaste);
    }
};

// Open of a 4000 x 3000 JPEG: decoding, the import and the new document.
void BM_OpenLargePicture(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.jpg");
    if (!photo().save(path, "JPEG", 90)) state.SkipWithError("cannot write the photo");
    ImportingDialogs dialogs;
    MemorySettings settings;
    MemoryClipboard clipboard;
    Editor e(dialogs, settings, clipboard);
    for (auto _ : state)
        if (!OPEN_FILE(e, path)) state.SkipWithError("the open failed");
}
BENCHMARK(BM_OpenLargePicture)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
