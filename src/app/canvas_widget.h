#pragma once
// The magnified canvas picContainer on screen: paints the canvas raster 1:1
// with the overlays over it and turns mouse events into the pointer handlers
// with positions in canvas units. A zoomed image larger than the canvas
// scrolls by bars inside it; the wheel scrolls, Ctrl+wheel zooms.

#include "document/editor.h"

#include <QWidget>

class QScrollBar;

namespace pv {

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(Editor& editor, QWidget* parent = nullptr);

    // Screen pixel -> canvas units at the zoom and scroll shown (canvasToUnits).
    QPointF toUnits(QPointF pixel) const;
    QPointF toPixels(QPointF units) const;

    // Asks for a repaint of what changed since the last call only: the
    // canvas pixels written and the overlays as they were and are.
    void updateChanged();

    QScrollBar* horizontalBar() const { return m_horizontal; }
    QScrollBar* verticalBar() const { return m_vertical; }

signals:
    void fileDropped(const QString& path);
    // A right press on the floating selection: mnuPopUp belongs here (screen position).
    void popUpMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dropEvent(QDropEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    void paintOverlay(class QPainter& p, const Overlay& o, bool line);
    void paintSelection(class QPainter& p);
    // The screen pixels an overlay covers: left and top included, right and
    // bottom excluded, as the shape's own size counts them.
    QRect pixelRect(const Overlay& o) const;
    Editor& m_editor;
    bool m_pressOnPicMove = false; // that press, its moves and its release are picMove's
    QRect overlayBounds(const Overlay& o, bool line) const;
    QRegion overlaysNow() const;
    QRegion m_overlaysShown;  // where the overlays were last painted
    // The bars as the editor's zoom and scroll say; a bar moved by the user
    // scrolls the canvas.
    void syncBars();
    void barMoved();
    int penWidth(const Overlay& o) const;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    QWidget* m_corner = nullptr;
    bool m_syncingBars = false;
    QPoint m_wheelRest; // eighths of a degree not yet turned into steps
};

// The document at actual size (the preview picReal).
class PreviewWidget : public QWidget {
public:
    explicit PreviewWidget(Editor& editor, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Editor& m_editor;
};

// A swatch whose colour comes from the editor state.
class SwatchWidget : public QWidget {
    Q_OBJECT
public:
    SwatchWidget(std::function<Colour()> colour, QWidget* parent = nullptr);

signals:
    void pressed(int button);
    void hovered();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    std::function<Colour()> m_colour;
};

int buttonCode(Qt::MouseButton button);
int buttonsCode(Qt::MouseButtons buttons);

} // namespace pv
