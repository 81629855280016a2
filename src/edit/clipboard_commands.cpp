#include "clipboard_commands.h"

#include "document/canvas.h"
#include "document/history.h"
#include "edit/palette.h"
#include "formats/picture_loader.h"
#include "tools/pasted_picture.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <algorithm>
#include <optional>

namespace pv {

namespace {

void say(Editor& e, const QString& text) {
    e.dialogs.message(text, Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

// Transparent pixels leave with alpha 0 (keeping the transparent colour), so
// other programs see them transparent and Paste reads them back by the alpha rule.
void copySelectionToClipboard(Editor& e) {
    const QImage image = e.doc.picReal.toImage();
    QImage picture =
        image.copy(e.sel.picClip.intersected(image.rect())).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = toQRgb(e.doc.TransparentColor);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == transparent) line[x] &= 0x00FFFFFFu;
    }
    e.clipboard.setPicture(picture);
}

void clearSelectedPixels(Editor& e) {
    const SelectionState& s = e.sel;
    // Both ends of each range are included, and setPixel drops positions outside the image.
    for (int y = s.yDelLo; y <= s.ydelHi; ++y)
        for (int x = s.xDelLo; x <= s.xdelHi; ++x) e.doc.picReal.setPixel(x, y, e.doc.TransparentColor);
}

// Cut and Delete end alike: the image redrawn and recorded, the tool re-armed.
void finishClearing(Editor& e) {
    MyPaint(e);
    // Recorded only after the pixels are cleared, so that the step holds the result and not the
    // image before it.
    RecordStep(e);
    e.refresh();
    cmdRegion_Click(e);
}

// Carries three outcomes: refused, where the paste must stop; not refused but without a picture,
// where it goes on with an empty value; and a picture ready to float.
struct Incoming {
    bool refused = false;
    std::optional<QImage> picture; // none: nothing on the clipboard
};

// The clipboard's picture at actual size, transparent where it was (mostly)
// transparent, and no larger than the image.
Incoming clipboardPicture(Editor& e) {
    if (!e.clipboard.hasPicture()) return {};
    const QString tooLarge = QStringLiteral(
        "The picture on the clipboard is too large to paste (%1 x %2 pixels; at most %3 x %3).");
    const QSize size = e.clipboard.pictureSize();
    if (size.width() > MaxClipboardSide || size.height() > MaxClipboardSide) {
        say(e, tooLarge.arg(size.width()).arg(size.height()).arg(MaxClipboardSide));
        return {true, {}};
    }
    const QImage raw = e.clipboard.picture();
    if (raw.isNull()) {
        say(e, QStringLiteral("The picture on the clipboard cannot be read."));
        return {true, {}};
    }
    // The size is tested again on the picture that was really read, because the clipboard's
    // content can change between the two calls.
    if (raw.width() > MaxClipboardSide || raw.height() > MaxClipboardSide) {
        say(e, tooLarge.arg(raw.width()).arg(raw.height()).arg(MaxClipboardSide));
        return {true, {}};
    }
    const int w = e.doc.IconWidth, h = e.doc.IconHeight;
    QImage picture = flattenOnto(raw, e.doc.TransparentColor);
    if (picture.width() > w || picture.height() > h) {
        Dialogs::ImportRequest request;
        request.picture = picture;
        request.IconWidth = std::int16_t(w);
        request.IconHeight = std::int16_t(h);
        request.TransparentColor = e.doc.TransparentColor;
        request.transparentText = transparentColourLabel(e);
        request.ImportForPaste = true;
        const auto fitted = e.dialogs.importPicture(request);
        if (!fitted || fitted->picture.isNull()) return {true, {}};
        picture = flattenOnto(fitted->picture, e.doc.TransparentColor);
        // The import step's result is not assumed to fit, and any excess is cut at the right and
        // bottom. For a 32 x 32 image, a 40 x 20 result becomes 32 x 20; the minimum keeps the
        // shorter side from being padded.
        if (picture.width() > w || picture.height() > h)
            picture = picture.copy(0, 0, std::min(w, picture.width()), std::min(h, picture.height()));
    }
    return {false, picture};
}

} // namespace

bool clipboardHoldsPicture(const Editor& e) {
    return e.clipboard.hasPicture();
}

void editCopy(Editor& e) {
    if (!selectionExists(e)) return;
    copySelectionToClipboard(e);
    cmdRegion_Click(e);
    RecordStep(e); // the image is unchanged; the step equals the one below
}

void editCut(Editor& e) {
    if (!selectionExists(e)) return;
    // Must come before the clearing, or the clipboard would receive the transparent colour instead
    // of the picture.
    copySelectionToClipboard(e);
    clearSelectedPixels(e);
    e.file.Modified = true;
    finishClearing(e);
}

void editDelete(Editor& e) {
    if (!selectionExists(e)) return;
    e.file.Modified = true;
    clearSelectedPixels(e);
    finishClearing(e);
}

void editPaste(Editor& e) {
    if (!clipboardHoldsPicture(e)) return;
    PasteFromClipboard(e);
}

void editClearClipboard(Editor& e) {
    if (!clipboardHoldsPicture(e)) return;
    e.clipboard.clear();
    e.EnableSkinButt();
}

bool canCancelSelect(const Editor& e) {
    return selectionExists(e) || pictureFloats(e);
}

void editCancelSelect(Editor& e) {
    if (pictureFloats(e)) return discardFloatingPicture(e);
    if (!selectionExists(e)) return;
    e.view.shRect.visible = false;
    e.view.picMove.visible = false;
    e.refresh();
}

void mnuSelectAll_Click(Editor& e) {
    cmdRegion_Click(e);
    // Far beyond the bottom-right corner: the canvas's outer size in window
    // units (1/15 pixel), plus 10. The region clamps it to the canvas.
    constexpr double beyond = CanvasPixels * 15 + 10;
    // The press lands near the top-left corner and the drag ends past the opposite one. The three
    // calls keep the order of a real drag, since each handler may rely on what the one before it
    // left behind.
    picContainer_MouseDown(e, 1, 0, 1, 1);
    picContainer_MouseMove(e, 1, 0, beyond, beyond);
    picContainer_MouseUp(e, 1, 0, beyond, beyond);
}

void PasteFromClipboard(Editor& e) {
    // Everything that can refuse comes first, so a refusal changes nothing.
    const Incoming incoming = clipboardPicture(e);
    if (incoming.refused) return;
    floatPastedPicture(e, incoming.picture);
}

} // namespace pv
