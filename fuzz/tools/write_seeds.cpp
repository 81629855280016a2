// Writes the seeds that the project's own writers make: icons at every
// depth, a cursor, a bitmap, Qt's JPEG of the same picture, an animated
// cursor, clipboard pictures and X11 cursors.
// Usage: fuzz_write_seeds FUZZ_FOLDER (the seeds are committed; this makes
// them anew).

#include "formats/ani_writer.h"
#include "formats/bmp_writer.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_codec.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

using namespace pv;

namespace {

// Every pixel where x + y is a multiple of 5 gets the grey that main passes as the clear colour,
// which draws diagonal stripes of it. The other pixels have blue 90, so the gradient can never
// match that grey by chance. With w = 16 the red runs from 0 to 15 * 255 / 16 = 239.
QImage sample(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x + y) % 5 == 0 ? qRgb(197, 197, 197)
                                                  : qRgb(x * 255 / w, y * 255 / h, 90));
    return image;
}

// Makes the folder when it is missing and replaces an existing file. A short write counts as a
// failure.
bool write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString fuzz = QString::fromLocal8Bit(argv[1]);
    const Colour clear = RGB(197, 197, 197);
    bool ok = true;
    for (int depth : {1, 4, 8, 24}) {
        const QByteArray icon = encodeIcon(sample(16, 16), clear, depth);
        // Using &= rather than && means a failed seed does not stop the later ones from being
        // tried; the failure only shows in the exit status.
        ok &= write(fuzz + "/corpus/ico", QStringLiteral("writer-%1bit.ico").arg(depth), icon);
        ok &= write(fuzz + "/corpus/picture", QStringLiteral("writer-%1bit.ico").arg(depth), icon);
    }
    ok &= write(fuzz + "/corpus/ico", "writer-cursor.cur",
                encodeCursor(encodeIcon(sample(32, 32), clear, 1), 3, 4));
    ok &= write(fuzz + "/corpus/picture", "writer.bmp", encodeBitmap(sample(20, 12)));
    // QImage::save makes no folders, so this relies on the write just above having made
    // corpus/picture. The PNG in corpus/clipboard depends on its bitmap in the same way.
    ok &= sample(20, 12).save(fuzz + "/corpus/picture/qt.jpg", "JPG", 50);
    // The two frames differ on purpose in size, depth and kind: a plain icon first, then a cursor
    // with a hotspot.
    const QList<QByteArray> frames = {encodeIcon(sample(16, 16), clear, 4),
                                      encodeCursor(encodeIcon(sample(32, 32), clear, 8), 1, 2)};
    ok &= write(fuzz + "/corpus/ani", "writer-two-frames.ani", encodeAni(frames, 10));
    ok &= write(fuzz + "/corpus/clipboard", "writer.bmp", encodeBitmap(sample(20, 12)));
    ok &= sample(20, 12).save(fuzz + "/corpus/clipboard/qt.png", "PNG");
    const QImage clearCorner = sample(8, 8).convertToFormat(QImage::Format_ARGB32);
    // The conversion from RGB32 gives every pixel alpha 255. Setting a pixel detaches this copy,
    // so clearCorner stays opaque and only half has a translucent corner.
    QImage half = clearCorner;
    half.setPixel(0, 0, qRgba(255, 0, 0, 128));
    ok &= write(fuzz + "/corpus/xcursor", "writer-single",
                encodeXcursor({{8, clearCorner, {2, 3}, 0}}));
    // Each entry gives nominal size, image, hotspot and delay in milliseconds. The hotspots (7, 7)
    // and (15, 15) are the last pixels inside their 8 x 8 and 16 x 16 images.
    ok &= write(fuzz + "/corpus/xcursor", "writer-animated-two-sizes",
                encodeXcursor({{8, clearCorner, {0, 0}, 100}, {8, half, {7, 7}, 17},
                               {16, clearCorner.scaled(16, 16), {1, 1}, 100},
                               {16, half.scaled(16, 16), {15, 15}, 17}}));
    return ok ? 0 : 1;
}
