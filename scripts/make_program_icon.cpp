// Writes Pixelvane's icon files from the pixel art in src/app/program_icon.cpp:
//   OUT/pixelvane.ico                                   32, 16 and 48 pixels, 24 bits with mask
//   OUT/hicolor/NxN/apps/pixelvane.png                  the desktop's icon theme sizes
//   OUT/hicolor/NxN/mimetypes/image-vnd.microsoft.icon.png
// Build and run after changing the art:
//   cmake --build build --target make_program_icon && build/make_program_icon resources/icons

#include "app/program_icon.h"
#include "formats/icon_family_writer.h"
#include "formats/whole_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// The editor's classic depth: a pixel is drawn or clear, never in between.
QImage drawnOrClear(const QImage& art) {
    QImage out = art.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qAlpha(row[x]) < 128 ? 0u : (row[x] | 0xFF000000u);
    }
    return out;
}

// The first image is the one an editor opens.
QByteArray multiImageIcon(const QList<int>& sizes) {
    pv::IconFamily family;
    for (int size : sizes)
        family.images.append({drawnOrClear(pv::programIconImage(size)), 24, false, {}});
    return pv::encodeIconFamily(family);
}

bool savePng(const QImage& image, const QString& path, QTextStream& err) {
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG")) return true;
    err << "cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make_program_icon OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = args[1];
    QDir().mkpath(out);
    QString error;
    if (!pv::writeWholeFile(out + QStringLiteral("/pixelvane.ico"), multiImageIcon({32, 16, 48}), &error)) {
        err << error << '\n';
        return 1;
    }
    bool ok = true;
    for (int size : pv::iconThemeSizes()) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/").arg(out).arg(size);
        ok &= savePng(pv::programIconImage(size), folder + QStringLiteral("apps/pixelvane.png"), err);
        ok &= savePng(pv::documentIconImage(size),
                      folder + QStringLiteral("mimetypes/image-vnd.microsoft.icon.png"), err);
    }
    return ok ? 0 : 1;
}
