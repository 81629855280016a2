/*
 * Turns a file the user picks into new images at the end of the document's family. The bytes are
 * tried as an icon or cursor, then as an SVG drawing, and last as an ordinary picture, and the
 * result carries either images or a reason. Only the menu command changes the document, and only
 * after the reading has succeeded. It works out beforehand which sizes a drawing is rendered at,
 * because the reader is given no document to look them up in.
 */
#include "files/image_from_file.h"

#include "document/family_history.h"
#include "edit/family_commands.h"
#include "files/document_file.h"
#include "formats/alpha_rule.h"
#include "formats/area_resample.h"
#include "formats/file_formats.h"
#include "formats/icon_family_reader.h"
#include "formats/outside_file.h"
#include "formats/picture_loader.h"
#include "formats/svg_drawing.h"
#include "tools/tool_state.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace pv {
namespace {

// Tested with a greater-than, so a drawing of exactly 16777216 bytes still passes.
constexpr qint64 MaxSvgBytes = 16 * 1024 * 1024;

// The patterns come out in the order of the format table, not of the argument, and a format the
// table lacks adds nothing.
QString patternsOf(std::initializer_list<Format> formats) {
    QStringList patterns;
    for (const FileFormat& row : fileFormats())
        if (std::find(formats.begin(), formats.end(), row.format) != formats.end())
            for (const QString& extension : row.extensions)
                patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

// The patterns appear twice, once in the label and once after the bar as the filter itself:
// "Icons" with "*.x;*.y" gives "Icons (*.x;*.y)|*.x;*.y".
QString entry(const QString& name, const QString& patterns) {
    return name + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns;
}

// The sizes an SVG is drawn at: the largest an image may be, and that of the
// document's largest image.
QList<QSize> sizesToDraw(const Editor& e) {
    // The canvas size stands for the current image, whose entry in the list is skipped below.
    // Sizes are compared by area and a tie keeps the earlier one, so 48 x 48 (2304) wins over 64 x
    // 32 (2048).
    QSize largest(e.doc.IconWidth, e.doc.IconHeight);
    for (int i = 0; i < e.family.count(); ++i) {
        if (i == e.family.current) continue;
        const QSize size = e.family.images.at(i).shown.size();
        if (qint64(size.width()) * size.height() > qint64(largest.width()) * largest.height())
            largest = size;
    }
    const QSize full(LargestImageSide, LargestImageSide);
    // Without this test a family whose largest image already has the full size would get the same
    // drawing twice.
    if (largest == full || largest.isEmpty()) return {full};
    return {full, largest};
}

// With asRead the file's depth, png and inverted values are carried over; otherwise the image is
// built from its pixels alone. The hotspot survives only when the receiving family is a cursor.
FamilyImage familyImageOf(const Editor& e, const IconImage& image, bool asRead) {
    const QPoint hotspot = e.family.isCursor ? image.hotspot : QPoint();
    if (!asRead) return newFamilyImage(e, image.pixels, hotspot); // as Add Image makes them
    FamilyImage kept;
    StoredIconImage& stored = kept.stored;
    stored.pixels = image.pixels.convertToFormat(QImage::Format_ARGB32);
    stored.depth = image.depth;
    stored.png = image.png;
    stored.inverted = image.inverted;
    stored.hotspot = hotspot;
    // The stored pixels keep their alpha, while asRead and shown start out as one and the same
    // picture flattened onto the transparent colour.
    kept.asRead = flattenOnto(stored.pixels, e.doc.TransparentColor);
    kept.shown = kept.asRead;
    kept.depth = stored.depth;
    kept.hotspot = stored.hotspot;
    return kept;
}

// A clear pixel is transparent black, as the resampler makes them, whatever
// colour the file left under it (a GIF's transparent entry).
QImage clearedUnderAlpha(const QImage& picture) {
    // The loop reads each line as QRgb values, which needs this 32-bit format. Only alpha 0 is
    // cleared; a partly transparent pixel keeps its colour.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) == 0) line[x] = 0;
    }
    return image;
}

ImagesFromFile refused(const QString& reason) {
    ImagesFromFile read;
    read.error = reason;
    return read;
}

} // namespace

QString addImageFilter() {
    const QString pictures = patternsOf({Format::Png, Format::Bitmap, Format::Jpeg, Format::Gif});
    const QString svg = QStringLiteral("*.svg");
    const QString icons = patternsOf({Format::Icon, Format::Cursor});
    return QStringList{entry(QStringLiteral("All supported"),
                             pictures + QLatin1Char(';') + svg + QLatin1Char(';') + icons),
                       entry(QStringLiteral("Pictures"), pictures),
                       entry(QStringLiteral("SVG drawings"), svg),
                       entry(QStringLiteral("Icons and cursors"), icons)}
        .join(QLatin1Char('|'));
}

QSize addedImageSize(QSize size) {
    const int longest = qMax(size.width(), size.height());
    if (longest <= LargestImageSide) return size;
    const auto side = [longest](int v) {
        // Scales in 64 bits and rounds to the nearest pixel: for 300 x 200 the short side is (200
        // * 512 + 300) / 600 = 171, giving 256 x 171. The lower bound keeps a very thin picture
        // from losing a side, as 1000 x 1 would otherwise round to 0.
        return qMax(1, int((qint64(v) * LargestImageSide * 2 + longest) / (2 * qint64(longest))));
    };
    return {side(size.width()), side(size.height())};
}

ImagesFromFile readImagesFromFile(const QString& path, const QList<QSize>& drawnSizes) {
    const QString name = QFileInfo(path).fileName();
    const OutsideFile file =
        readOutsideFile(path, MaxPictureFileBytes, QStringLiteral("a picture"));
    if (!file.ok()) return refused(file.error);
    const QByteArray& bytes = file.bytes;
    ImagesFromFile read;

    if (looksLikeIconFile(bytes.left(64))) {
        const DecodedIconFamily decoded = decodeIconFamily(bytes);
        if (!decoded.ok())
            return refused(
                QStringLiteral("%1 is not a readable icon or cursor: %2").arg(name, decoded.error));
        // Needs its own reason, since an empty list with no error would fail ok() and leave the
        // error box nothing to say.
        if (decoded.family.images.isEmpty())
            return refused(QStringLiteral("%1 holds no image").arg(name));
        read.images = decoded.family.images;
        read.fromIconFile = true;
        read.isCursor = decoded.family.isCursor;
        return read;
    }

    if (looksLikeSvg(bytes, name)) {
        if (bytes.size() > MaxSvgBytes)
            return refused(QStringLiteral("%1 is too large to be an SVG drawing").arg(name));
        for (const QSize& size : drawnSizes) {
            const DrawnSvg drawn = drawSvg(bytes, size, name);
            // One size that fails discards the sizes already drawn, so a drawing is added whole or
            // not at all.
            if (!drawn.ok()) return refused(drawn.error);
            IconImage image;
            image.pixels = drawn.image;
            read.images << image;
        }
        read.vectorSource = bytes;
        return read;
    }

    const LoadedPicture picture = decodePictureWithAlpha(bytes, name);
    if (!picture.ok()) return refused(picture.error);
    IconImage image;
    const QSize size = addedImageSize(picture.image.size());
    image.pixels = size == picture.image.size() ? clearedUnderAlpha(picture.image)
                                                : resampleArea(picture.image, size);
    read.images << image;
    return read;
}

void mnuAddImageFromFile_Click(Editor& e) {
    Dialogs::FileRequest request;
    request.filter = addImageFilter();
    request.mustExist = true;
    request.title = e.lang.msg(AddImageFromFileTitle);
    const std::optional<Dialogs::FileChoice> chosen = e.dialogs.openFile(request);
    if (!chosen || chosen->path.isEmpty()) return;
    const ImagesFromFile read = readImagesFromFile(chosen->path, sizesToDraw(e));
    if (!read.ok()) {
        showLoadError(e, chosen->path, read.error);
        return;
    }
    dropFloatingPicture(e);
    // Taken before makeFamilyOfCanvas, so the recorded step also covers whatever that call changes
    // in the family.
    FamilyListState before = familyListNow(e);
    makeFamilyOfCanvas(e);
    // Counted after makeFamilyOfCanvas and before the loop appends, so it is the index of the
    // first added image, the one shown afterwards.
    const int first = e.family.count();
    for (const IconImage& image : read.images) {
        IconImage added = image;
        if (!read.isCursor) added.hotspot = QPoint(); // an icon or a picture points at its corner
        FamilyImage kept = familyImageOf(e, added, read.fromIconFile);
        kept.vectorSource = read.vectorSource;
        e.family.images.push_back(kept);
    }
    showFamilyImage(e, first);
    recordFamilyStep(e, std::move(before));
    e.file.Modified = true;
    e.refresh();
}

} // namespace pv
