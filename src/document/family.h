#pragma once
// The images of the document's icon or cursor: an ordered list with one
// current, whose live pixels are doc.picReal. The others keep their pixels,
// and each image keeps its own undo history, so that Undo on one never
// reaches into another.

#include "history_stacks.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>

#include <optional>
#include <vector>

namespace pv {

// One image of the family.
struct StoredIconImage {
    QImage pixels;      // ARGB32, straight alpha
    int depth = 32;     // 1, 4, 8, 24 or 32
    bool png = false;
    QPoint hotspot;     // cursors only
    QImage inverted;    // see IconImage::inverted
    QByteArray entry;   // its directory entry and image block, byte for byte,
    QByteArray block;   // so that Save can write back what nobody touched; empty for an added image
};

struct FamilyImage {
    StoredIconImage stored; // as read, or as made when the image was added
    // What the canvas showed of it when read or added (RGB32, over the
    // transparent colour): a pixel that still shows so keeps the alpha of
    // `stored.pixels`.
    QImage asRead;
    // What the canvas shows of it now; for the current image, doc.picReal
    // is the live one and this is left as it was when it became current.
    QImage shown;
    int depth = 32;      // as Save writes it; the current image's is FileState::depth
    QPoint hotspot;      // likewise FileState::hotspot
    History history;     // the current image's is Editor::history
    // The SVG this image was drawn from (Image > Add Image from File), empty
    // for any other. A command that makes the family's other sizes should draw
    // them afresh from it (formats/svg_drawing.h) rather than scale pixels,
    // while the image still shows as drawn (`shown`, or the canvas, equal to
    // `asRead`).
    QByteArray vectorSource;
};

// The family as it was before a change to its list, or before an undo of
// one: the list with the current image put back into it, as a switch puts it,
// and what the canvas held, which for a document of one classic image is all
// there is of it.
struct FamilyListState {
    QList<FamilyImage> images;
    bool isCursor = false;
    int current = -1;
    QImage canvas; // RGB32, IconWidth x IconHeight
    History history;
    int depth = 0;
    std::optional<QPoint> hotspot;
};

struct FamilyState {
    // Empty for a classic document of one image of 1 to 24 bits.
    QList<FamilyImage> images;
    bool isCursor = false;
    int current = -1;
    // Changes to the list that Undo and Redo can take back, newest last.
    std::vector<FamilyListState> undoSteps;
    std::vector<FamilyListState> redoSteps;

    bool isEmpty() const { return images.isEmpty(); }
    int count() const { return int(images.size()); }
    bool holds(int index) const { return index >= 0 && index < images.size(); }
    void clear() {
        images.clear();
        isCursor = false;
        current = -1;
        undoSteps.clear();
        redoSteps.clear();
    }
};

} // namespace pv
