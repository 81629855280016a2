/*
 * Converts one or more sources into a target that may hold several images with their alpha.
 * readSources flattens all files into one list, in which images from icons and X11 cursors keep
 * what their file said and other pictures become single 32-bit entries. convertFamily then settles
 * hotspots, sizes, depth and PNG storage, in that order, and writes an icon or cursor, or just the
 * largest image as a PNG or bitmap. readFamilySource offers the same reading without writing, and
 * keepsOneImageRoad tells the converter which sources can do without all this.
 */
#include "cli/family_convert.h"

#include "cli/ani_command.h"
#include "cli/hotspot_list.h"
#include "document/surface.h"
#include "formats/alpha_rule.h"
#include "formats/area_resample.h"
#include "formats/bmp_writer.h"
#include "formats/file_formats.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/outside_file.h"
#include "formats/picture_loader.h"
#include "formats/png_decoder.h"
#include "formats/whole_file.h"
#include "formats/xcursor_family.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace pv {
namespace {

// A larger picture needs --sizes, and from this side on a picture is stored as PNG unless
// --png-from says otherwise.
constexpr int MaxSide = 256;
constexpr int ClassicSide = 64;
constexpr qint64 MaxIconBytes = 64 * 1024 * 1024; // as Open takes them

using Failure = CliFailure;

// An image with what its file said about it, if it came from an icon.
struct Source {
    IconImage image;
    // Also set for X11 cursor images. It keeps the file's own depth and PNG choice unless an
    // option overrides them.
    bool fromIcon = false;
};

// The first bytes, or all of a file that is not too large (read(n) would
// set aside n bytes whatever the file holds).
// Nothing from a pipe or a device: the loaders refuse them in their own words.
QByteArray head(const QString& path, qint64 bytes) {
    // A file that cannot be opened gives the same empty bytes as an empty one; readSources has
    // reported such files before it gets here.
    QFile file;
    if (openOutsideFile(path, file, QStringLiteral("a picture")) != FileFault::None) return {};
    return file.size() <= bytes ? file.readAll() : file.read(bytes);
}

// Alpha of only 0 and 255 is a plain mask and does not count; a single pixel at 128 does. The
// conversion lets each row be read as QRgb.
bool partialAlpha(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 0 && qAlpha(row[x]) != 255) return true;
    }
    return false;
}

// The editor's picture with its transparent colour as alpha 0.
QImage keyed(const QImage& picture, Colour transparent) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = toQRgb(transparent);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The pixel's own alpha is overridden for the comparison, so the colour alone decides. A
        // match is set to 0 as a whole, colour included.
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] | 0xFF000000u) == clear) row[x] = 0;
    }
    return out;
}

DecodedPng readPng(const QString& path) {
    QFile file;
    if (openOutsideFile(path, file, QStringLiteral("a picture")) != FileFault::None) return {};
    return decodePng(file, MaxPictureSide, MaxPicturePixels);
}

// Entries follow the order of the paths, and a file may add several: an icon of three images and a
// photo make four. On failure `out` may hold the earlier files' entries, so callers drop it.
std::optional<Failure> readSources(const QStringList& paths, const FamilyOptions& o,
                                   QList<Source>& out) {
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            return Failure{path, QStringLiteral("cannot find the file %1")
                                     .arg(QFileInfo(path).fileName())};
        // Pipes and devices are refused before anything opens them.
        QString refused;
        if (checkOutsideFile(path, QStringLiteral("a picture"), &refused) != FileFault::None)
            return Failure{path, refused};
        // Enough for the signature tests; the content decides here, not the extension.
        const QByteArray start = head(path, 16);
        if (looksLikeIconFile(start)) {
            if (QFileInfo(path).size() > MaxIconBytes)
                return Failure{path, QStringLiteral("the file is too large to be an icon or cursor")};
            const QByteArray bytes = head(path, MaxIconBytes);
            const DecodedIconFamily family = decodeIconFamily(bytes);
            if (!family.ok()) return Failure{path, family.error};
            for (const IconImage& image : family.family.images)
                out.append({image, true});
            continue;
        }
        if (looksLikeXcursor(start)) {
            const OutsideFile file =
                readOutsideFile(path, MaxXcursorFileBytes, QStringLiteral("an X11 cursor"));
            if (!file.ok()) return Failure{path, file.error};
            const XcursorFamilies x = decodeXcursorFamilies(file.bytes);
            if (!x.ok()) return Failure{path, x.error};
            // An animated cursor gives only its first frame, with each image in it.
            for (const IconImage& image : x.cursor.frames[0].images)
                out.append({image, true});
            continue;
        }
        QImage picture;
        // The frame arrives with the transparent colour painted in, so keyed() turns it back into
        // alpha. A PNG brings its own alpha and is not keyed.
        if (isAniSource(path)) {
            if (auto failure = readAniFirstFrame(path, o.transparent, picture)) return failure;
            picture = keyed(picture, o.transparent);
        } else if (looksLikePng(start)) {
            const DecodedPng png = readPng(path);
            if (!png.ok()) {
                // The editor's own words for it.
                const LoadedPicture loaded = loadPicture(path, o.transparent);
                return Failure{path, loaded.error.isEmpty() ? png.error : loaded.error};
            }
            picture = png.image.convertToFormat(QImage::Format_ARGB32);
        } else {
            const LoadedPicture loaded = loadPicture(path, o.transparent);
            if (!loaded.ok()) return Failure{path, loaded.error};
            picture = keyed(loaded.image, o.transparent);
        }
        const bool large = picture.width() > MaxSide || picture.height() > MaxSide;
        // With --sizes a large picture is fine, since madeSizes scales it down.
        if (large && o.sizes.isEmpty())
            return Failure{path, QStringLiteral("the picture is larger than 256 x 256; --sizes "
                                                "makes icon sizes of it")};
        out.append({{picture, 32, false, {}}, false});
    }
    return std::nullopt;
}

// The largest by area, the first of equals.
int largest(const QList<Source>& sources) {
    // The list must not be empty: the answer would still be 0, and callers index with it. Areas
    // are compared, so 16 x 64 ties with 32 x 32.
    int best = 0;
    for (int i = 1; i < sources.size(); ++i) {
        const QSize a = sources[i].image.pixels.size(), b = sources[best].image.pixels.size();
        if (qint64(a.width()) * a.height() > qint64(b.width()) * b.height()) best = i;
    }
    return best;
}

// Every size is made from the one largest source, and the others are dropped: from 16 and 48,
// --sizes 16,32 makes both out of the 48. The results count as new pictures, so an icon's own
// depth and PNG choice are not carried over.
QList<Source> madeSizes(const QList<Source>& sources, const QList<int>& sizes) {
    const IconImage& from = sources[largest(sources)].image;
    QList<Source> out;
    for (int side : sizes) {
        const QPoint spot = scaledHotspot(from.hotspot, from.pixels.size(), QSize(side, side));
        out.append({{resampleArea(from.pixels, QSize(side, side)), 32, false, spot}, false});
    }
    return out;
}

std::optional<Failure> writePicture(const QString& path, const QList<Source>& images,
                                    bool bitmap, Colour transparent) {
    const QImage& image = images[largest(images)].image.pixels;
    QByteArray bytes;
    if (bitmap) {
        // The bitmap is written without alpha, so see-through parts are blended onto the
        // transparent colour first.
        bytes = encodeBitmap(flattenOnto(image, transparent));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
    }
    QString error;
    if (bytes.isEmpty()) return Failure{path, QStringLiteral("the picture cannot be encoded")};
    if (!writeWholeFile(path, bytes, &error))
        return Failure{path, QStringLiteral("cannot write: ") + error};
    return std::nullopt;
}

} // namespace

std::optional<CliFailure> readFamilySource(const QString& path, const FamilyOptions& o,
                                           IconFamily& family) {
    QList<Source> images;
    if (auto failure = readSources({path}, o, images)) return failure;
    family = {};
    family.isCursor = !images.isEmpty() && !images[0].fromIcon;
    const QByteArray start = head(path, 16);
    // In the icon file header this is the low byte of the type: 1 for an icon, 2 for a cursor.
    if (looksLikeIconFile(start)) family.isCursor = start[2] == 2;
    for (Source& s : images) {
        if (!s.fromIcon) s.image.png = qMax(s.image.pixels.width(), s.image.pixels.height()) >= MaxSide;
        family.images.append(s.image);
    }
    return std::nullopt;
}

// Only a PNG of at most 64 x 64 with partial alpha, an icon or an X11 cursor needs the family
// road. The size comes from the header, so a large PNG is not decoded just to choose. One that
// fails to decode answers true, which leaves the error to the ordinary loader.
bool keepsOneImageRoad(const QString& source) {
    const QByteArray start = head(source, 16);
    if (looksLikeIconFile(start) || looksLikeXcursor(start)) return false;
    if (!looksLikePng(start)) return true;
    const QSize size = pngHeaderSize(head(source, 64));
    if (size.width() > ClassicSide || size.height() > ClassicSide) return true;
    const DecodedPng png = readPng(source);
    return !png.ok() || !partialAlpha(png.image);
}

std::optional<CliFailure> convertFamily(const QStringList& sourcePaths, const QString& target,
                                        const FamilyOptions& o) {
    QList<Source> images;
    if (auto failure = readSources(sourcePaths, o, images)) return failure;
    // With --sizes one hotspot is the largest source's, and scales with each size.
    const bool madeSpot = o.hotspots.size() == 1 && !o.sizes.isEmpty();
    // Has to come before madeSizes, which scales the hotspot it finds in the largest source.
    // applyHotspots works on a list, so a copy goes through a list of one and only its hotspot is
    // taken back.
    if (madeSpot) {
        IconImage& from = images[largest(images)].image;
        QList<IconImage> one{from};
        if (auto failure = applyHotspots(one, o.hotspots, target)) return failure;
        from.hotspot = one[0].hotspot;
    }
    if (!o.sizes.isEmpty()) images = madeSizes(images, o.sizes);

    const FileWriter writer = writerOfName(target);
    if (writer == FileWriter::Png || writer == FileWriter::Bitmap)
        return writePicture(target, images, writer == FileWriter::Bitmap, o.transparent);

    IconFamily family;
    family.isCursor = writer == FileWriter::Cursor;
    // The editor's classic image stays at 8 bits; anything more keeps its alpha.
    const bool classic = images.size() == 1 &&
                         images[0].image.pixels.width() <= ClassicSide &&
                         images[0].image.pixels.height() <= ClassicSide &&
                         !partialAlpha(images[0].image.pixels);
    for (Source& s : images) {
        IconImage& image = s.image;
        const int side = qMax(image.pixels.width(), image.pixels.height());
        // --depth wins, then an icon's own depth. A lone opaque 32 x 32 picture gets 8, but the
        // same picture made into three sizes gets 32 for each.
        image.depth = o.depth.value_or(s.fromIcon ? image.depth : (classic ? 8 : 32));
        // The longer side counts: --png-from 64 stores 64 and 256 as PNG but not 48, and 0 stores
        // none.
        if (o.pngFrom) image.png = *o.pngFrom > 0 && side >= *o.pngFrom;
        else if (!s.fromIcon) image.png = side >= MaxSide;
        family.images.append(image);
    }
    // Skipped when the spot was set before scaling; applying it again would put the unscaled spot
    // on every size.
    if (!madeSpot)
        if (auto failure = applyHotspots(family.images, o.hotspots, target)) return failure;
    // Covers hotspots that came with a source file as well as those from --hotspot; for an icon
    // they do not matter.
    for (const IconImage& image : family.images) {
        if (family.isCursor && !image.pixels.rect().contains(image.hotspot))
            return hotspotOutside(image, target);
    }
    // Encoded in memory first, so a picture that cannot be encoded fails before the target is
    // touched.
    const QByteArray bytes = encodeIconFamily(family, o.transparent);
    if (bytes.isEmpty()) return Failure{target, QStringLiteral("the picture cannot be encoded")};
    QString error;
    if (!writeWholeFile(target, bytes, &error))
        return Failure{target, QStringLiteral("cannot write: ") + error};
    return std::nullopt;
}

} // namespace pv
