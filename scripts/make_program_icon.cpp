// Writes Pixelvane's icon files from the pixel art in src/app/program_icon.cpp:
//   OUT/pixelvane.ico                                   32, 16 and 48 pixels, 24 bits with mask
//   OUT/hicolor/NxN/apps/pixelvane.png                  the desktop's icon theme sizes
//   OUT/hicolor/NxN/mimetypes/image-vnd.microsoft.icon.png
// Build and run after changing the art:
//   cmake --build build --target make_program_icon && build/make_program_icon resources/icons

#include "app/program_icon.h"
#include "formats/ico_codec.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Any colour the art does not use marks the transparent pixels for the writer.
const pv::Colour Key = pv::RGB(197, 197, 197);

QImage keyed(const QImage& art) {
    QImage rgb(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const QRgb p = art.pixel(x, y);
            rgb.setPixel(x, y, qAlpha(p) < 128 ? qRgb(197, 197, 197) : p);
        }
    return rgb;
}

void put16(QByteArray& b, int offset, quint16 v) {
    b[offset] = char(v & 0xFF);
    b[offset + 1] = char(v >> 8);
}

void put32(QByteArray& b, int offset, quint32 v) {
    for (int i = 0; i < 4; ++i) b[offset + i] = char((v >> (8 * i)) & 0xFF);
}

// Several one-image files from our writer joined under one directory; the
// first image is the one an editor opens.
QByteArray multiImageIcon(const QList<int>& sizes) {
    QList<QByteArray> files;
    for (int size : sizes) files << pv::encodeIcon(keyed(pv::programIconImage(size)), Key, 24);
    const int count = int(files.size());
    QByteArray out(6 + 16 * count, '\0');
    put16(out, 2, 1);
    put16(out, 4, quint16(count));
    quint32 offset = quint32(out.size());
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = files[i].mid(6, 16);
        out.replace(6 + 16 * i, 16, entry);
        put32(out, 6 + 16 * i + 12, offset);
        offset += quint32(files[i].size() - pv::IconDirectoryBytes);
    }
    for (const QByteArray& f : files) out += f.mid(pv::IconDirectoryBytes);
    return out;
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
