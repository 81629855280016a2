/*
 * Switches between, adds and removes the images of a family, of which one is on the canvas and the
 * rest wait in their entries. The current image lives in e.doc and e.file, and its entry may lag
 * behind until leaveCurrentImage stores it, which has to happen before enterFamilyImage brings in
 * another. An empty family means a classic document with a single image, which makeFamilyOfCanvas
 * turns into the first entry. Adding and removing take the list's state beforehand and record it
 * as a step at the end.
 */
#include "edit/family_commands.h"

#include "document/canvas.h"
#include "document/family_history.h"
#include "document/history.h"
#include "edit/clipboard_commands.h"
#include "formats/alpha_rule.h"
#include "formats/area_resample.h"
#include "tools/tool_state.h"

#include <utility>

namespace pv {
namespace {

// The canvas image goes back into its entry, with its history.
void leaveCurrentImage(Editor& e) {
    dropFloatingPicture(e); // into the image it was pasted on
    // This would discard a picture that still floats, so the drop above has to come first.
    editCancelSelect(e);
    storeCurrentImage(e);
}

} // namespace

FamilyImage newFamilyImage(const Editor& e, const QImage& pixels, QPoint hotspot) {
    FamilyImage image;
    image.stored.pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    image.stored.depth = 32;
    // The largest size is stored compressed, as the desktops write it.
    image.stored.png = pixels.width() >= LargestImageSide || pixels.height() >= LargestImageSide;
    image.stored.hotspot = hotspot;
    // asRead and shown start out equal, so imageToWrite treats every pixel as untouched and gives
    // back the stored one, alpha included, until it is edited.
    image.asRead = flattenOnto(image.stored.pixels, e.doc.TransparentColor);
    image.shown = image.asRead;
    image.depth = image.stored.depth;
    image.hotspot = hotspot;
    return image;
}

// A pixel that still shows the colour it had when read goes out as stored, with its alpha; a
// changed one goes out opaque, or as 0 if it has the transparent colour. Pixels can only be
// matched at equal sizes, so after a change of size all of them count as changed.
IconImage imageToWrite(const FamilyImage& image, const QImage& flatImage, int depth, QPoint hotspot,
                       Colour transparent) {
    const StoredIconImage& stored = image.stored;
    const QImage asRead = image.asRead.convertToFormat(QImage::Format_RGB32);
    const QImage flat = flatImage.convertToFormat(QImage::Format_RGB32);
    const bool sameSize = asRead.size() == flat.size() && stored.pixels.size() == flat.size();
    const QRgb clear = toQRgb(transparent) | 0xff000000u;
    IconImage out;
    out.depth = depth;
    out.png = stored.png;
    // The hotspot must lie inside the image: x = 40 in a width of 32 becomes 31.
    out.hotspot = QPoint(qBound(0, hotspot.x(), flat.width() - 1), qBound(0, hotspot.y(), flat.height() - 1));
    out.pixels = QImage(flat.size(), QImage::Format_ARGB32);
    const bool keepsInverted = sameSize && !stored.inverted.isNull();
    if (keepsInverted) out.inverted = invertedMask(flat.size());
    for (int y = 0; y < flat.height(); ++y) {
        const QRgb* now = reinterpret_cast<const QRgb*>(flat.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.pixels.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            // The top byte is forced to 0xff on both sides, so the comparison depends on colour
            // alone.
            const QRgb p = now[x] | 0xff000000u;
            if (sameSize && p == (reinterpret_cast<const QRgb*>(asRead.constScanLine(y))[x] | 0xff000000u)) {
                to[x] = reinterpret_cast<const QRgb*>(stored.pixels.constScanLine(y))[x];
                if (keepsInverted) out.inverted.scanLine(y)[x] = stored.inverted.constScanLine(y)[x];
            } else {
                // With the transparent colour RGB(197, 197, 197), a changed pixel 0xffc5c5c5
                // becomes 0, while 0xffff0000 stays as it is.
                to[x] = p == clear ? 0u : p;
            }
        }
    }
    return out;
}

// The current image is read from the canvas, with e.file's depth and hotspot where they are set
// and the entry's otherwise; any other comes from its entry alone. The index must be one the
// family holds.
IconImage familyImageNow(const Editor& e, int index) {
    const FamilyImage& image = e.family.images.at(index);
    if (index != e.family.current)
        return imageToWrite(image, image.shown, image.depth, image.hotspot, e.doc.TransparentColor);
    return imageToWrite(image, canvasImage(e), e.file.depth > 0 ? e.file.depth : image.depth,
                        e.file.hotspot.value_or(image.hotspot), e.doc.TransparentColor);
}

QString familyImageLabel(const Editor& e, int index) {
    const QString bits = QLatin1Char(' ') + e.lang.msg(MsgBits);
    if (e.family.isEmpty() && index == 0) // the one image of a classic document, at Save's depth
        return QStringLiteral("%1×%2 · %3").arg(e.doc.IconWidth).arg(e.doc.IconHeight)
            .arg(QString::number(e.file.depth > 0 ? e.file.depth : e.file.SaveDepth) + bits);
    if (!e.family.holds(index)) return {};
    const FamilyImage& image = e.family.images.at(index);
    const bool current = index == e.family.current;
    const int w = current ? e.doc.IconWidth : image.shown.width();
    const int h = current ? e.doc.IconHeight : image.shown.height();
    const int depth = current && e.file.depth > 0 ? e.file.depth : image.depth;
    // A compressed image is called PNG only at 32 bits; at depth 8 it is labelled by its depth
    // like the rest.
    const QString kind = image.stored.png && depth == 32
                             ? QStringLiteral("PNG")
                             : QString::number(depth) + bits;
    return QStringLiteral("%1×%2 · %3").arg(w).arg(h).arg(kind);
}

void showFamilyImage(Editor& e, int index) {
    // The current index must be held too, since leaving stores the canvas into that entry.
    if (!e.family.holds(index) || index == e.family.current || !e.family.holds(e.family.current)) return;
    leaveCurrentImage(e);
    enterFamilyImage(e, index);
}

void makeFamilyOfCanvas(Editor& e) {
    if (!e.family.isEmpty()) return;
    const QImage flat = canvasImage(e);
    QImage pixels(flat.size(), QImage::Format_ARGB32);
    const QRgb clear = toQRgb(e.doc.TransparentColor) | 0xff000000u;
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb p = flat.pixel(x, y) | 0xff000000u;
            pixels.setPixel(x, y, p == clear ? 0u : p);
        }
    FamilyImage image = newFamilyImage(e, pixels, e.file.hotspot.value_or(QPoint()));
    // newFamilyImage marks an image of the largest size as compressed; the classic canvas is not,
    // whatever its size.
    image.stored.png = false;
    // At the depth Save would have written it, as the strip says.
    image.depth = image.stored.depth = e.file.depth > 0 ? e.file.depth : e.file.SaveDepth;
    // The canvas itself becomes the reference, so each pixel compares as unchanged and the zeros
    // set above are written for the transparent ones.
    image.asRead = image.shown = flat;
    e.family.images = {image};
    e.family.isCursor = e.file.hotspot.has_value();
    e.family.current = 0;
    // From here on the current image's depth is looked up in e.file first, so it has to agree with
    // the entry.
    e.file.depth = image.depth;
}

bool hasNextImage(const Editor& e) { return e.family.holds(e.family.current + 1); }
bool hasPreviousImage(const Editor& e) { return e.family.current > 0 && e.family.holds(e.family.current); }
bool canRemoveImage(const Editor& e) { return e.family.count() > 1; }

void mnuNextImage_Click(Editor& e) {
    if (hasNextImage(e)) showFamilyImage(e, e.family.current + 1);
}

void mnuPreviousImage_Click(Editor& e) {
    if (hasPreviousImage(e)) showFamilyImage(e, e.family.current - 1);
}

void mnuAddImage_Click(Editor& e) {
    const std::optional<Dialogs::NewImage> asked = e.dialogs.askNewImage();
    if (!asked) return;
    const QSize size = asked->size;
    if (size.width() < 1 || size.height() < 1 || size.width() > LargestImageSide || size.height() > LargestImageSide)
        return;
    // A floating picture is merged before the state is taken, so the pasted pixels belong to the
    // image as it was before the step.
    dropFloatingPicture(e);
    // Taken before the canvas becomes a family, so for a classic document the step starts from the
    // empty list.
    FamilyListState before = familyListNow(e);
    makeFamilyOfCanvas(e);
    const IconImage now = familyImageNow(e, e.family.current);
    QImage pixels;
    if (asked->fromCurrent) {
        // Resampled from the pixels as they would be written, not from the flat canvas, so alpha
        // carries over.
        pixels = resampleArea(now.pixels, size);
    } else {
        pixels = QImage(size, QImage::Format_ARGB32);
        pixels.fill(0);
    }
    const QPoint hotspot = e.family.isCursor ? scaledHotspot(now.hotspot, now.pixels.size(), size) : QPoint();
    e.family.images.push_back(newFamilyImage(e, pixels, hotspot));
    // The new entry is last in the list; showing it first stores the image that was on the canvas.
    showFamilyImage(e, e.family.count() - 1);
    recordFamilyStep(e, std::move(before));
    e.file.Modified = true;
    e.refresh();
}

void mnuRemoveImage_Click(Editor& e) {
    if (!canRemoveImage(e)) return;
    if (e.dialogs.message(e.lang.msg(MsgRemoveImage), Editor::AppName, Dialogs::Buttons::YesNo,
                          Dialogs::Icon::Question) != Dialogs::Answer::Yes)
        return;
    dropFloatingPicture(e);
    editCancelSelect(e);
    // Taken while the entry is still in the list.
    FamilyListState before = familyListNow(e);
    const int removed = e.family.current;
    e.family.images.removeAt(removed);
    e.history.clear(); // it was the removed image's
    // showFamilyImage will not do here: it would store the canvas of the removed image into an
    // entry that now belongs to another. Removing index 2 of 3 goes to min(2, 1) = 1, and removing
    // index 0 shows the image that moved into its place.
    enterFamilyImage(e, std::min(removed, e.family.count() - 1));
    recordFamilyStep(e, std::move(before));
    e.file.Modified = true;
    e.refresh();
}

} // namespace pv
