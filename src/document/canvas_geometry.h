#pragma once
// Fixed geometry of the main window's canvas and preview, apart from the
// canvas commands so that the editor state can use it.

#include <QRect>

namespace pv {

constexpr int CanvasPixels = 321;
constexpr int CanvasSpan = 320; // the scale spans 320 pixels; the last one holds the far grid line

// The red backing around the preview: 2 pixels beyond it on every side.
constexpr QRect previewBacking(QPoint previewPos, QSize previewSize) {
    return QRect(previewPos.x() - 2, previewPos.y() - 2, previewSize.width() + 4,
                 previewSize.height() + 4);
}

} // namespace pv
