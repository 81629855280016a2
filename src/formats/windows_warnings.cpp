/*
 * Lists what may go wrong with an icon family on Windows: standard sizes it lacks, 256 x 256
 * images not stored as PNG, and images that lose colours at a lower depth. windowsWarnings()
 * gathers them in that order and relies on reducedColours() for the last.
 */
#include "formats/windows_warnings.h"

#include "formats/alpha_rule.h"
#include "formats/palettes.h"

#include <QSet>
#include <span>

namespace pv {

// Counts distinct colours before and after each is moved to its closest palette entry. Three
// colours of which two share an entry give {3, 2}. Without a palette for the depth both counts are
// equal.
ColourCount reducedColours(const IconImage& image, int depth, Colour transparent) {
    const Palette* palette = paletteForDepth(depth);
    const QImage pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
    const bool hasInverted = !image.inverted.isNull() && image.inverted.size() == pixels.size();
    const QImage inverted = hasInverted ? image.inverted.convertToFormat(QImage::Format_Grayscale8) : QImage();
    const QRgb back = toQRgb(transparent);
    QSet<QRgb> before, after;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const uchar* inv = hasInverted ? inverted.constScanLine(y) : nullptr;
        for (int x = 0; x < pixels.width(); ++x) {
            // Clear and inverted pixels are not counted, so they cannot cause a merge warning.
            if (qAlpha(row[x]) < 128 || (inv && inv[x])) continue;
            // Partly transparent pixels count as the colour they have once laid over the
            // transparent colour.
            const QRgb rgb = overTransparent(row[x], back);
            // The palette is searched once per distinct colour, not once per pixel.
            if (before.contains(rgb)) continue;
            before.insert(rgb);
            after.insert(palette ? toQRgb(palette->colour(palette->closestRgb(qRed(rgb), qGreen(rgb), qBlue(rgb))))
                                 : rgb);
        }
    }
    return {int(before.size()), int(after.size())};
}

QList<WindowsWarning> windowsWarnings(const IconFamily& family, int reductionDepth, Colour transparent) {
    QList<WindowsWarning> out;
    const std::span<const int> sides = family.isCursor ? std::span<const int>(CursorSides)
                                                       : std::span<const int>(IconSides);
    for (const int side : sides) {
        bool found = false;
        for (const IconImage& image : family.images)
            found = found || image.pixels.size() == QSize(side, side);
        if (!found) out.append({WindowsWarning::Kind::MissingSize, side});
    }
    for (int i = 0; i < family.images.size(); ++i) {
        const IconImage& image = family.images.at(i);
        if (image.pixels.size() == QSize(256, 256) && !image.png)
            out.append({WindowsWarning::Kind::NotPng, 256, i});
    }
    // Without a palette nothing can merge, so the pixel counting is spared.
    if (!paletteForDepth(reductionDepth)) return out;
    for (int i = 0; i < family.images.size(); ++i) {
        const ColourCount count = reducedColours(family.images.at(i), reductionDepth, transparent);
        if (count.after < count.before)
            out.append({WindowsWarning::Kind::Merged, 0, i, reductionDepth, count.before, count.after});
    }
    return out;
}

} // namespace pv
