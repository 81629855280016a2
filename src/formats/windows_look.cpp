/*
 * Computes what an icon image looks like over a ground, pixel by pixel. backdropImage() fills a
 * ground from backdropPixel(), and windowsLook() lays an image over that or any other picture.
 * Depth and the PNG flag choose between alpha blending and the mask-and-XOR way.
 */
#include "formats/windows_look.h"

namespace pv {

QRgb backdropPixel(Backdrop backdrop, int x, int y) {
    switch (backdrop) {
    case Backdrop::Light:
        return LightBackdrop;
    case Backdrop::Dark:
        return DarkBackdrop;
    case Backdrop::Checkered:
        break;
    }
    // Floor division, so that the squares carry on left of and above 0.
    const auto square = [](int v) { return v >= 0 ? v / CheckerSquare : (v + 1) / CheckerSquare - 1; };
    // For v = -1 the lambda gives -1, where plain division would give 0 and make the square at the
    // origin twice as wide. An odd negative sum leaves -1, not 1, hence the test against 0.
    return (square(x) + square(y)) % 2 == 0 ? LightBackdrop : CheckerBackdrop;
}

QImage backdropImage(Backdrop backdrop, QSize size, QPoint origin) {
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = backdropPixel(backdrop, origin.x() + x, origin.y() + y);
    }
    return out;
}

QImage windowsLook(const IconImage& image, const QImage& background) {
    const QImage pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
    const QImage ground = background.convertToFormat(QImage::Format_RGB32);
    QImage out(pixels.size(), QImage::Format_RGB32);
    if (pixels.isNull()) return out;
    if (ground.isNull()) {
        out.fill(Qt::black);
        return out;
    }
    const bool blends = image.depth == 32 || image.png;
    // The inverted mask is read at the same x and y as the pixels, so one of another size is
    // ignored.
    const bool inverts = !blends && !image.inverted.isNull() && image.inverted.size() == pixels.size();
    const QImage inverted = inverts ? image.inverted.convertToFormat(QImage::Format_Grayscale8) : QImage();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const auto* back = reinterpret_cast<const QRgb*>(ground.constScanLine(y % ground.height()));
        const uchar* inv = inverts ? inverted.constScanLine(y) : nullptr;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = src[x];
            const QRgb b = back[x % ground.width()] | 0xFF000000u;
            const int a = qAlpha(p);
            if (blends) {
                // Premultiplied "over", rounded to nearest.
                const auto over = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
                // Adding 127 does the rounding: 255 at alpha 128 over 32 is 36704 / 255 = 143.9,
                // which comes out as 144, not 143.
                dst[x] = qRgb(over(qRed(p), qRed(b)), over(qGreen(p), qGreen(b)), over(qBlue(p), qBlue(b)));
            } else if (a < 128) {
                // The ground through the AND mask, then the XOR bitmap over it.
                const QRgb xorColour = inv && inv[x] ? 0xFFFFFFu : (p & 0xFFFFFFu);
                // White over the dark ground 0x202020 gives 0xDFDFDF; black leaves 0x202020.
                dst[x] = ((b & 0xFFFFFFu) ^ xorColour) | 0xFF000000u;
            } else {
                // From alpha 128 up the pixel is fully opaque here, without blending.
                dst[x] = p | 0xFF000000u;
            }
        }
    }
    return out;
}

} // namespace pv
