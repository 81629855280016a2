#pragma once
// The armed tool as one value, each tool's drag in a struct of its own, the
// brush and the two drawing colours. A drag lives from a press on the canvas
// to its release; a stroke or shape keeps running when another tool is armed
// meanwhile, the region and pasted-picture drags end with their tool.

#include "colour.h"

#include <QPoint>
#include <cstdint>

namespace pv {

enum class Tool : std::uint8_t {
    None, // before the first tool, and between disarming and arming
    Pencil,
    Eraser,
    Line,
    Flood,
    Rect,
    FilledRect,
    Ellipse,
    FilledEllipse,
    Text,
    Picker,
    Changer,
    Region,
    Pasted, // the region tool while a pasted picture floats, not yet dropped
};

// The pencil's or eraser's stroke (canDraw).
struct FreehandDrag {
    bool active = false;
    Colour penColor = 0;
    QPoint lastStamp; // the image pixel of the last stamp
};

// A line, rectangle or ellipse dragged from startX, startY (lineOKDraw,
// rectOKDraw, circleOKDraw).
struct ShapeDrag {
    bool active = false;
};

// A region being selected (regionDrag), in canvas units: the first cell's
// corner, and the rectangle's corner on the anchor side (Lo) and on the
// pointer side (Hi).
struct RegionDrag {
    bool active = false;
    int anchorX = 0, anchorY = 0;
    int XLo = 0, YLo = 0, XHi = 0, YHi = 0;
};

// A floating pasted picture being dragged (moveDrag): pointer minus the
// frame's corner at the press, and the pixel under the pointer at the last
// press or move.
struct PictureDrag {
    bool active = false;
    std::int16_t grabX = 0, grabY = 0;
    std::int16_t prevX = 0, prevY = 0;
};

struct ToolState {
    Tool armed = Tool::None;

    FreehandDrag freehand;
    ShapeDrag line, rect, ellipse;
    RegionDrag region;
    PictureDrag picture;
    // The last press that began a shape, text or fill; the shapes draw from it.
    double startX = 0, startY = 0;
    double TextX = 0, TextY = 0; // the pixel the text goes to

    std::int16_t BrushWidth = 0;
    Colour PicMseColor = RGB(255, 0, 0);    // left drawing colour
    Colour PicMseColorR = RGB(255, 255, 0); // right drawing colour
    Colour buttonColour(int button) const { return button == 1 ? PicMseColor : PicMseColorR; }

    // The tool flags by name, read from the armed tool.
    bool pixelDraw() const { return armed == Tool::Pencil || armed == Tool::Eraser; }
    bool eraseIt() const { return armed == Tool::Eraser; }
    bool lineDraw() const { return armed == Tool::Line; }
    bool pickColor() const { return armed == Tool::Picker; }
    bool selRegion() const { return armed == Tool::Region || armed == Tool::Pasted; }
    bool okToMove() const { return armed == Tool::Pasted; }
};

} // namespace pv
