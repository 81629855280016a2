#include "canvas_widget.h"

#include "app/commands.h"
#include "app/device_pixels.h"

#include "document/canvas.h"
#include "document/canvas_view.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/view_commands.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <utility>

namespace pv {

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Held buttons add up as bits, so left and middle together give 5, while buttonCode() names the
// one button that changed.
int buttonsCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
           (buttons & Qt::MiddleButton ? 4 : 0);
}

CanvasWidget::CanvasWidget(Editor& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("picContainer"));
    setFixedSize(CanvasPixels, CanvasPixels);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&editor, &Editor::popUpMenuRequested, this, [this](double x, double y) {
        emit popUpMenuRequested(mapToGlobal(toPixels({x, y}).toPoint()));
    });
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("picContainerScrollH"));
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("picContainerScrollV"));
    m_corner = new QWidget(this);
    m_corner->setObjectName(QStringLiteral("picContainerCorner"));
    m_corner->setAutoFillBackground(true);
    m_horizontal->setGeometry(0, CanvasPixels - CanvasBarThickness, CanvasPixels,
                              CanvasBarThickness);
    m_vertical->setGeometry(CanvasPixels - CanvasBarThickness, 0, CanvasBarThickness, CanvasPixels);
    m_corner->setGeometry(CanvasPixels - CanvasBarThickness, CanvasPixels - CanvasBarThickness,
                          CanvasBarThickness, CanvasBarThickness);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &CanvasWidget::barMoved);
    }
    m_corner->hide();
}

QPointF CanvasWidget::toUnits(QPointF pixel) const { return canvasToUnits(m_editor, pixel); }

QPointF CanvasWidget::toPixels(QPointF units) const { return unitsToCanvas(m_editor, units); }

// The pen of a preview is as wide as the brush's cells: held in units, so
// zoomed it is as many screen pixels as the cells are wide.
int CanvasWidget::penWidth(const Overlay& o) const {
    const int w = std::max(1, o.borderWidth);
    if (m_editor.view.zoom <= 0 || m_editor.doc.CellWidth <= 0) return w;
    return std::max(1, int(std::lround(double(w) * m_editor.view.zoom / m_editor.doc.CellWidth)));
}

void CanvasWidget::syncBars() {
    const CanvasViewport v = canvasViewport(m_editor);
    const QScopedValueRollback syncing(m_syncingBars, true);
    auto sync = [this](QScrollBar* bar, bool shown, int largest, int page, int along, int value) {
        if (shown) {
            bar->setRange(0, largest);
            bar->setPageStep(page);
            bar->setSingleStep(std::max(1, m_editor.view.zoom));
            bar->setValue(value);
            bar->resize(bar->orientation() == Qt::Horizontal ? QSize(along, CanvasBarThickness)
                                                             : QSize(CanvasBarThickness, along));
        }
        bar->setVisible(shown);
    };
    sync(m_horizontal, v.horizontalBar, v.largestScroll.x(), v.view.width(), v.view.width(),
         m_editor.view.scroll.x());
    sync(m_vertical, v.verticalBar, v.largestScroll.y(), v.view.height(), v.view.height(),
         m_editor.view.scroll.y());
    m_corner->setVisible(v.horizontalBar && v.verticalBar);
}

void CanvasWidget::barMoved() {
    if (m_syncingBars) return;
    scrollCanvasTo(m_editor, QPoint(m_horizontal->value(), m_vertical->value()));
}

void CanvasWidget::paintOverlay(QPainter& p, const Overlay& o, bool line) {
    if (!o.visible) return;
    QPen pen(QColor(toQRgb(o.borderColor)));
    pen.setWidth(penWidth(o));
    p.setPen(pen);
    if (line) {
        p.drawLine(toPixels({o.x1, o.y1}), toPixels({o.x2, o.y2}));
        return;
    }
    const QRectF r(toPixels({o.left, o.top}), toPixels({o.left + o.width, o.top + o.height}));
    p.setBrush(o.solid ? QBrush(QColor(toQRgb(o.fillColor))) : Qt::NoBrush);
    if (o.oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

QRect CanvasWidget::pixelRect(const Overlay& o) const {
    const QPointF a = toPixels({o.left, o.top}), b = toPixels({o.left + o.width, o.top + o.height});
    // The tiny addition keeps a product that lands just below a whole pixel from being floored to
    // the one before.
    const QPoint tl(int(std::floor(a.x() + 1e-9)), int(std::floor(a.y() + 1e-9)));
    const QPoint br(int(std::floor(b.x() + 1e-9)), int(std::floor(b.y() + 1e-9)));
    // This QRect constructor includes both corners, so the excluded edge is pulled back by one:
    // left 2 and width 3 at ten pixels a unit cover pixels 20 to 49.
    return QRect(tl, br - QPoint(1, 1));
}

void CanvasWidget::paintSelection(QPainter& p) {
    const ViewState& v = m_editor.view;
    if (v.picMove.visible && v.picMovePicture.width() > 0) {
        // A copy of the canvas under the selection, at its own pixel size.
        // The copy holds only what lies on the canvas of a selection scrolled partly off it.
        const QRect r = pixelRect(v.picMove);
        p.drawImage(QPoint(std::max(0, r.left()), std::max(0, r.top())),
                    v.picMovePicture.toImage());
    }
    // Around the whole image the frame lies one unit beyond the canvas at the
    // top and left: it is drawn on the canvas's edge there, so all four sides show.
    const QRect frame = pixelRect(v.shRect) & rect();
    if (!v.shRect.visible || frame.width() < 1 || frame.height() < 1) return;
    // The frame inverts what lies under it, so it shows on any colour; the
    // timer switches it between dotted and dash-dot.
    p.save();
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 0, v.shRect.dotted ? Qt::DotLine : Qt::DashDotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A stroked QRect covers one pixel more than its size.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.restore();
}

QRect CanvasWidget::overlayBounds(const Overlay& o, bool line) const {
    if (!o.visible) return {};
    const QRectF r = line ? QRectF(toPixels({o.x1, o.y1}), toPixels({o.x2, o.y2}))
                          : QRectF(toPixels({o.left, o.top}), toPixels({o.left + o.width, o.top + o.height}));
    const int margin = penWidth(o) / 2 + 2; // the pen is centred on the outline
    return r.normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

QRegion CanvasWidget::overlaysNow() const {
    const ViewState& v = m_editor.view;
    // Each overlay that paintEvent() draws must be listed here, or its old image would stay on
    // screen after a move.
    QRegion r;
    r += overlayBounds(v.picMove, false);
    r += overlayBounds(v.Shape1, false);
    r += overlayBounds(v.Line2, true);
    r += overlayBounds(v.shRect, false);
    return r;
}

void CanvasWidget::updateChanged() {
    syncBars();
    const QRegion r = QRegion(m_editor.view.picContainer.takeDamage()) + m_overlaysShown + overlaysNow();
    if (!r.isEmpty()) update(r);
}

void CanvasWidget::paintEvent(QPaintEvent* ev) {
    const Surface& canvas = m_editor.view.picContainer;
    QPainter p(this);
    // The canvas is opaque: seen in place as RGB32 it is copied, not blended.
    const QImage opaque(reinterpret_cast<const uchar*>(canvas.rgbRow(0)), canvas.width(), canvas.height(),
                        int(sizeof(QRgb)) * canvas.width(), QImage::Format_RGB32);
    const QRect r = ev->rect() & opaque.rect();
    p.drawImage(r.topLeft(), opaque, r);
    paintSelection(p);
    paintOverlay(p, m_editor.view.Shape1, false);
    paintOverlay(p, m_editor.view.Line2, true);
    m_overlaysShown = overlaysNow();
}

void CanvasWidget::mousePressEvent(QMouseEvent* ev) {
    const QPointF u = toUnits(ev->position());
    const int button = buttonCode(ev->button()), shift = shiftState(ev->modifiers());
    // picMove lies over the selection: presses there never reach the canvas.
    m_pressOnPicMove = picMoveHit(m_editor, u.x(), u.y());
    if (m_pressOnPicMove)
        picMove_MouseDown(m_editor, button, shift, u.x(), u.y());
    else
        picContainer_MouseDown(m_editor, button, shift, u.x(), u.y());
    updateChanged();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* ev) {
    // Dragging after a press on picMove is kept from the canvas, but moves without a button still
    // go through.
    if (m_pressOnPicMove && ev->buttons() != Qt::NoButton) return;
    const QPointF u = toUnits(ev->position());
    picContainer_MouseMove(m_editor, buttonsCode(ev->buttons()), shiftState(ev->modifiers()), u.x(), u.y());
    updateChanged();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* ev) {
    // Clears the flag while testing it, so only the release that ends such a press is swallowed.
    if (std::exchange(m_pressOnPicMove, false)) return;
    const QPointF u = toUnits(ev->position());
    picContainer_MouseUp(m_editor, buttonCode(ev->button()), shiftState(ev->modifiers()), u.x(), u.y());
    updateChanged();
}

// Ctrl+wheel zooms about the pointer; the wheel scrolls down and up, with
// Shift (or a sideways wheel) left and right.
void CanvasWidget::wheelEvent(QWheelEvent* ev) {
    const QPoint delta = ev->angleDelta();
    const bool ctrl = ev->modifiers() & Qt::ControlModifier;
    const bool sideways =
        !ctrl && ((ev->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0));
    // A fine-grained wheel turns less than a notch at a time: the rest waits.
    int& rest = sideways ? m_wheelRest.rx() : m_wheelRest.ry();
    const int turned = (delta.y() != 0 ? delta.y() : delta.x()) + rest;
    const int steps = turned / 120;
    rest = turned - steps * 120;
    ev->accept();
    if (steps == 0) return;
    if (ctrl) {
        zoomCanvasAt(m_editor, steps, ev->position());
    } else {
        // Three image pixels a notch, and never less than a sixteenth of the canvas.
        const int by = -steps * std::max(3 * std::max(1, m_editor.view.zoom), CanvasPixels / 16);
        scrollCanvasTo(m_editor, m_editor.view.scroll + (sideways ? QPoint(by, 0) : QPoint(0, by)));
    }
    updateChanged();
}

void CanvasWidget::dragEnterEvent(QDragEnterEvent* ev) {
    if (ev->mimeData()->hasUrls()) ev->acceptProposedAction();
}

void CanvasWidget::dropEvent(QDropEvent* ev) {
    const auto urls = ev->mimeData()->urls();
    // Only the first entry counts, and a drop that starts with a remote address is ignored.
    if (!urls.isEmpty() && urls.first().isLocalFile()) emit fileDropped(urls.first().toLocalFile());
}

PreviewWidget::PreviewWidget(Editor& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setObjectName(QStringLiteral("picReal"));
}

void PreviewWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage image = m_editor.doc.picReal.toImage();
    if (image.size() == size()) {
        drawAtDevicePixels(p, QPointF(0, 0), image);
        return;
    }
    // Larger than the preview's room: scaled down to it.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), image);
}

SwatchWidget::SwatchWidget(std::function<Colour()> colour, QWidget* parent)
    : QWidget(parent), m_colour(std::move(colour)) {
    // Lets hovered() fire without a button held.
    setMouseTracking(true);
}

void SwatchWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The colour is asked for at each paint, so a change shows only once the widget is repainted.
    p.fillRect(rect(), QColor(toQRgb(m_colour())));
    p.setPen(QColor(60, 60, 60));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SwatchWidget::mousePressEvent(QMouseEvent* ev) { emit pressed(buttonCode(ev->button())); }

void SwatchWidget::mouseMoveEvent(QMouseEvent*) { emit hovered(); }

} // namespace pv
