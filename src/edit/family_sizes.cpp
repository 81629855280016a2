/*
 * Makes the canvas image at several square sizes at once, and spreads the first hotspot of a
 * cursor over its other images. The first command fills a request for the dialog, filters the
 * answer, then resamples one snapshot of the canvas image per size, replacing or inserting images,
 * and records it all as one family step. The canvas image's live size and hotspot are kept outside
 * its entry; sizeOf and hotspotOf pick the source by family.current, which must therefore stay
 * right through each insertion.
 */
#include "edit/family_sizes.h"

#include "document/family_history.h"
#include "edit/family_commands.h"
#include "formats/alpha_rule.h"
#include "formats/area_resample.h"
#include "formats/icon_family.h"
#include "tools/tool_state.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace pv {
namespace {

QSize sizeOf(const Editor& e, int index) {
    if (index == e.family.current) return QSize(e.doc.IconWidth, e.doc.IconHeight);
    return e.family.images.at(index).shown.size();
}

QPoint hotspotOf(const Editor& e, int index) {
    const FamilyImage& image = e.family.images.at(index);
    return index == e.family.current ? e.file.hotspot.value_or(image.hotspot) : image.hotspot;
}

// 0 stands for not square and equals no offered side, so callers can compare it without a special
// case.
int squareSide(QSize size) {
    return size.width() == size.height() ? size.width() : 0;
}

// For a classic document, whose one image is the canvas.
int currentSide(const Editor& e) {
    return squareSide(QSize(e.doc.IconWidth, e.doc.IconHeight));
}

QList<int> presentSides(const Editor& e) {
    QList<int> sides;
    for (int i = 0; i < e.family.count(); ++i)
        if (const int side = squareSide(sizeOf(e, i)); side > 0 && !sides.contains(side))
            sides << side;
    return sides;
}

// Where an image of `side` goes: among sizes running from large to small
// (or a family of one) before the first smaller one, among sizes running
// from small to large before the first larger one.
int placeFor(const Editor& e, int side) {
    const int n = e.family.count();
    const auto area = [&e](int i) {
        const QSize s = sizeOf(e, i);
        return qint64(s.width()) * s.height();
    };
    // The two ends alone decide the direction, and equal ends count as large to small. With 256,
    // 48, 16 and a side of 32, index 2 has the first area below 1024, so 2 is returned; with
    // nothing smaller the image goes to the end.
    const bool descending = n < 2 || area(0) >= area(n - 1);
    const qint64 mine = qint64(side) * side;
    for (int i = 0; i < n; ++i)
        if (descending ? area(i) < mine : area(i) > mine) return i;
    return n;
}

QString sizesText(const QList<int>& sides) {
    QStringList names;
    for (int side : sides)
        names << QStringLiteral("%1 x %1").arg(side);
    return names.join(QStringLiteral(", "));
}

} // namespace

Dialogs::EverySizeRequest everySizeRequest(const Editor& e) {
    Dialogs::EverySizeRequest request;
    request.current = e.family.isEmpty() ? currentSide(e) : squareSide(sizeOf(e, e.family.current));
    for (int side : presentSides(e))
        if (side != request.current &&
            std::ranges::find(EverySizeSides, side) != std::end(EverySizeSides))
            request.present << side;
    for (int side : {256, 48, 32, 16})
        if (side != request.current && !request.present.contains(side)) request.checked << side;
    return request;
}

void mnuEverySize_Click(Editor& e) {
    const Dialogs::EverySizeRequest request = everySizeRequest(e);
    const std::optional<QList<int>> asked = e.dialogs.askEverySize(request);
    if (!asked) return;
    QList<int> sides;
    for (int side : EverySizeSides) // largest first, each once, only those offered
        if (asked->contains(side) && side != request.current && !sides.contains(side))
            sides.prepend(side);
    QList<int> replaced;
    for (int side : sides)
        if (request.present.contains(side)) replaced << side;
    // Any answer but Yes drops only the sizes already held; the new ones are still made.
    if (!replaced.isEmpty() &&
        e.dialogs.message(e.lang.msg(MsgReplaceSizes).arg(sizesText(replaced)), Editor::AppName,
                          Dialogs::Buttons::YesNo, Dialogs::Icon::Question) != Dialogs::Answer::Yes)
        sides.removeIf([&replaced](int side) { return replaced.contains(side); });
    if (sides.isEmpty()) return;

    dropFloatingPicture(e);
    // Taken before the conversion, so the recorded step starts from the classic document if it was
    // one.
    FamilyListState before = familyListNow(e);
    makeFamilyOfCanvas(e);
    // One copy serves every size, so none is made from pixels already resampled here.
    const IconImage now = familyImageNow(e, e.family.current);
    for (int side : sides) {
        const QSize size(side, side);
        const QPoint hotspot =
            e.family.isCursor ? scaledHotspot(now.hotspot, now.pixels.size(), size) : QPoint();
        FamilyImage made = newFamilyImage(e, resampleArea(now.pixels, size), hotspot);
        bool wasThere = false;
        // Every other image of this size is replaced, whatever its depth, so two at 32 x 32 both
        // get the new pixels.
        for (int i = 0; i < e.family.count(); ++i) {
            if (i == e.family.current || sizeOf(e, i) != size) continue;
            // The image keeps its place and the depth Save writes it at; its
            // history went with its old pixels.
            FamilyImage& old = e.family.images[i];
            FamilyImage again = made;
            again.depth = old.depth;
            again.stored.png = old.stored.png;
            old = again;
            wasThere = true;
        }
        if (wasThere) continue;
        const int at = placeFor(e, side);
        e.family.images.insert(at, made);
        // An insertion at or before the canvas image pushes it up by one. For a lone 32 with 256
        // and 48 asked, 256 goes in at 0 and current becomes 1, then 48 goes in at 1 and current
        // becomes 2.
        if (at <= e.family.current) ++e.family.current;
    }
    recordFamilyStep(e, std::move(before));
    e.file.Modified = true;
    e.refresh();
}

bool canScaleHotspot(const Editor& e) {
    return e.family.isCursor && e.family.count() > 1;
}

void mnuScaleHotspot_Click(Editor& e) {
    if (!canScaleHotspot(e)) return;
    const QPoint first = hotspotOf(e, 0);
    const QSize from = sizeOf(e, 0);
    bool changed = false;
    for (int i = 1; i < e.family.count(); ++i) {
        const QPoint spot = scaledHotspot(first, from, sizeOf(e, i));
        // Compared before the write, since afterwards the entry would already hold the new spot.
        changed = changed || spot != hotspotOf(e, i);
        e.family.images[i].hotspot = spot;
        // hotspotOf prefers the file's value for the canvas image, so both are set.
        if (i == e.family.current) e.file.hotspot = spot;
    }
    if (!changed) return;
    e.file.Modified = true;
    e.refresh();
}

} // namespace pv
