// The canvas widget repaints only what changed: a freehand move asks for its
// cells, and what the widget shows always equals the canvas raster.

#include "app/canvas_widget.h"
#include "document/canvas.h"
#include "document/canvas_view.h"
#include "document/history.h"
#include "support/editor_fixture.h"
#include "tools/pixel_under.h"
#include "tools/pointer.h"
#include "tools/tool_state.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

class RecordingCanvas : public CanvasWidget {
  public:
    using CanvasWidget::CanvasWidget;
    QRegion painted;

  protected:
    void paintEvent(QPaintEvent* ev) override {
        painted += ev->region();
        CanvasWidget::paintEvent(ev);
    }
};

void send(QWidget& w, QEvent::Type type, QPointF pixel, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, pixel, w.mapToGlobal(pixel), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &ev);
}

// Screen pixels of the middle of image pixel (x, y) at 32 x 32 (10 per cell).
QPointF cellCentre(int x, int y) { return {x * 10 + 5.0, y * 10 + 5.0}; }

// The widget drawn now against the canvas raster, pixel for pixel.
bool showsCanvas(CanvasWidget& w, const Surface& canvas) {
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (shot.pixel(x, y) != toQRgb(canvas.pixel(x, y))) return false;
    return true;
}

void wheel(QWidget& w, QPointF at, int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent ev(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &ev);
}

} // namespace

class TestCanvasWidget : public QObject {
    Q_OBJECT
  private slots:
    void freehandMoveRepaintsItsCells() {
        EditorFixture f(cmdPencil_Click);
        RecordingCanvas w(f.editor);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        send(w, QEvent::MouseButtonPress, cellCentre(5, 5), Qt::LeftButton);
        QCoreApplication::processEvents();
        w.painted = QRegion();
        send(w, QEvent::MouseMove, cellCentre(20, 7), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!w.painted.isEmpty());
        // The cells of the line from (5, 5) to (20, 7), nothing beyond them.
        QVERIFY(QRect(QPoint(50, 50), QPoint(210, 80)).contains(w.painted.boundingRect()));
    }

    // Strokes, shapes, a fill and an undo, each shown through the partial
    // repaints: a full repaint then shows the same as the canvas.
    void shownPixelsFollowTheCanvas() {
        EditorFixture f(cmdPencil_Click);
        Editor& e = f.editor;
        CanvasWidget w(e);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        send(w, QEvent::MouseButtonPress, cellCentre(1, 1), Qt::LeftButton);
        for (int i = 2; i < 30; i += 3) {
            send(w, QEvent::MouseMove, cellCentre(i, i / 2), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        send(w, QEvent::MouseButtonRelease, cellCentre(29, 14), Qt::NoButton);
        QCoreApplication::processEvents();
        QVERIFY(showsCanvas(w, e.view.picContainer));

        cmdLine_Click(e);
        send(w, QEvent::MouseButtonPress, cellCentre(3, 20), Qt::LeftButton);
        send(w, QEvent::MouseMove, cellCentre(25, 28), Qt::LeftButton);
        QCoreApplication::processEvents();
        send(w, QEvent::MouseButtonRelease, cellCentre(25, 28), Qt::NoButton);
        QCoreApplication::processEvents();
        QVERIFY(!e.view.Line2.visible);
        QVERIFY(showsCanvas(w, e.view.picContainer));

        UndoStep(e);
        w.updateChanged();
        QCoreApplication::processEvents();
        QVERIFY(showsCanvas(w, e.view.picContainer));

        // Values outside 0..&HFFFFFF show as the colour splitting rule says.
        e.view.picContainer.setPixel(7, 7, NoColour);
        e.view.picContainer.setPixel(8, 7, Colour(0x7F123456));
        e.view.picContainer.setPixel(300, 300, Colour(-0x123456));
        w.updateChanged();
        QCoreApplication::processEvents();
        QVERIFY(showsCanvas(w, e.view.picContainer));
    }

    // Ctrl+wheel zooms about the pointer, the wheel scrolls (with Shift
    // sideways), the bars follow, and a press draws on the pixel under it.
    void wheelZoomsAndScrolls() {
        EditorFixture f(cmdPencil_Click, 64, 64);
        Editor& e = f.editor;
        CanvasWidget w(e);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.horizontalBar()->isVisible() && !w.verticalBar()->isVisible());
        const QPointF at(152.5, 77.5); // image pixel (30, 15) at Fit
        wheel(w, at, 3, Qt::ControlModifier);
        QCOMPARE(e.view.zoom, 8);
        QVERIFY(w.horizontalBar()->isVisible() && w.verticalBar()->isVisible());
        QCOMPARE(w.horizontalBar()->maximum(), canvasViewport(e).largestScroll.x());
        const QPoint scrolled = e.view.scroll;
        QCOMPARE(w.horizontalBar()->value(), scrolled.x());
        wheel(w, at, -1, Qt::NoModifier);
        QVERIFY(e.view.scroll.y() > scrolled.y());
        QCOMPARE(e.view.scroll.x(), scrolled.x());
        wheel(w, at, -1, Qt::ShiftModifier);
        QVERIFY(e.view.scroll.x() > scrolled.x());
        w.verticalBar()->setValue(w.verticalBar()->maximum());
        QCOMPARE(e.view.scroll.y(), canvasViewport(e).largestScroll.y());

        // The last row of the image lies just above the far grid line.
        const QPointF last(at.x(), canvasViewport(e).view.height() - 2.5);
        const QPoint pixel = pixelUnderPointer(e, w.toUnits(last).x(), w.toUnits(last).y());
        QCOMPARE(pixel.y(), 63);
        send(w, QEvent::MouseButtonPress, last, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, last, Qt::NoButton);
        QCOMPARE(e.doc.picReal.pixel(pixel.x(), pixel.y()), e.tool.PicMseColor);
        QCoreApplication::processEvents();
        const QImage shot = w.grab().toImage();
        QCOMPARE(QColor(shot.pixel(last.toPoint())).rgb() & 0xFFFFFF, toQRgb(e.tool.PicMseColor) & 0xFFFFFF);
    }

    // A pointer move names what it changed, so a view redraws only that:
    // the canvas and the readouts, and the document pixels drawn since the
    // last change with their rectangle; never what the commands may do.
    void moveNamesWhatChanged() {
        EditorFixture f(cmdPencil_Click);
        Editor& e = f.editor;
        std::vector<Changes> seen;
        QObject::connect(&e, &Editor::changed, [&](const Changes& c) { seen.push_back(c); });
        picContainer_MouseMove(e, 0, 0, 35, 45);
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].what, unsigned(Changes::Canvas | Changes::Readouts));
        QVERIFY(seen[0].pixels.isEmpty());
        picContainer_MouseDown(e, 1, 0, 35, 45);
        picContainer_MouseMove(e, 1, 0, 55, 45);
        QCOMPARE(seen.back().what, unsigned(Changes::Canvas | Changes::Readouts | Changes::Pixels));
        QCOMPARE(seen.back().pixels, QRect(QPoint(3, 4), QPoint(5, 4)));
    }
};

QTEST_MAIN(TestCanvasWidget)
#include "tst_canvas_widget.moc"
