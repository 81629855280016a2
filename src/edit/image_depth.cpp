/*
 * Reads and sets the depth images are written at. The canvas image's depth sits both in its entry
 * and in e.file.depth, which wins while above 0, so setImageDepth writes both. The command
 * compares each chosen image with the answer, changes those that differ and records one family
 * step.
 */
#include "edit/image_depth.h"

#include "document/family_history.h"
#include "edit/family_commands.h"

#include <algorithm>
#include <utility>

namespace pv {

Dialogs::ImageDepth imageDepthOf(const Editor& e, int index) {
    Dialogs::ImageDepth shown;
    const bool current = e.family.isEmpty() ? index == 0 : index == e.family.current;
    QSize size(e.doc.IconWidth, e.doc.IconHeight);
    if (e.family.isEmpty()) {
        shown.depth = e.file.depth > 0 ? e.file.depth : e.file.SaveDepth;
    } else if (e.family.holds(index)) {
        const FamilyImage& image = e.family.images.at(index);
        shown.depth = current && e.file.depth > 0 ? e.file.depth : image.depth;
        if (!current) size = image.shown.size();
        if (shown.depth == 32) {
            shown.png = image.stored.png;
            return shown;
        }
    }
    // For a family image below 32 bits this is only a proposal by size: 256 x 256 at 8 bits shows
    // PNG.
    shown.png = size.width() >= LargestImageSide || size.height() >= LargestImageSide;
    return shown;
}

void setImageDepth(Editor& e, int index, int depth, bool png) {
    makeFamilyOfCanvas(e);
    if (!e.family.holds(index)) return;
    FamilyImage& image = e.family.images[index];
    png = png && depth == 32;
    if (png != image.stored.png) {
        // The block as read no longer says how the image is stored.
        image.stored.png = png;
        image.stored.block.clear();
    }
    image.depth = depth;
    if (index == e.family.current) e.file.depth = depth;
}

void mnuImageDepth_Click(Editor& e) {
    const int current = e.family.isEmpty() ? 0 : e.family.current;
    const auto asked = e.dialogs.askImageDepth(imageDepthOf(e, current), e.family.count() > 1);
    if (!asked) return;
    const Dialogs::ImageDepth before = imageDepthOf(e, current);
    // Taken before the loop, as the first setImageDepth turns a classic document into a family.
    FamilyListState listBefore = familyListNow(e);
    bool changed = false;
    // A classic document counts 0 images, yet its one image must be visited.
    const int count = asked->everyImage ? std::max(1, e.family.count()) : 1;
    for (int i = 0; i < count; ++i) {
        const int index = asked->everyImage ? i : current;
        const Dialogs::ImageDepth was = index == current ? before : imageDepthOf(e, index);
        // PNG counts only at 32 bits, so the proposal shown for a large 8-bit image is no
        // difference from an answer of 8 without PNG.
        if (was.depth == asked->depth && (was.png && was.depth == 32) == asked->png) continue;
        setImageDepth(e, index, asked->depth, asked->png);
        changed = true;
    }
    if (!changed) return;
    recordFamilyStep(e, std::move(listBefore));
    e.file.Modified = true;
    e.refresh();
}

} // namespace pv
