// The canvas widget with a selection: the frame painted inverted just outside
// picMove, and presses on picMove kept from the canvas (32 x 32, so one canvas
// unit is one screen pixel).

#include "app/canvas_widget.h"
#include "edit/clipboard_commands.h"
#include "support/editor_fixture.h"
#include "tools/pointer.h"
#include "tools/selection.h"
#include "tools/tool_state.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

constexpr QRgb Grey = 0xFFC5C5C5, Olive = 0xFF404000; // the blank image and its grid
constexpr QRgb InvertedGrey = 0xFF3A3A3A, InvertedOlive = 0xFFBFBFFF;

bool inverted(QRgb c) {
    return c == InvertedGrey || c == InvertedOlive;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent ev(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

void dragSelection(QWidget* w, QPoint from, QPoint to) {
    sendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestCanvasSelection : public QObject {
    Q_OBJECT
private slots:
    void frameIsInvertedJustOutsidePicMove() {
        EditorFixture f(cmdRegion_Click);
        CanvasWidget canvas(f.editor);
        dragSelection(&canvas, {35, 35}, {72, 58});
        QCOMPARE(QRect(QPoint(f.editor.sel.xDelLo, f.editor.sel.yDelLo),
                       QPoint(f.editor.sel.xdelHi, f.editor.sel.ydelHi)),
                 QRect(QPoint(3, 3), QPoint(7, 5)));

        for (bool dotted : {true, false}) {
            f.editor.view.shRect.dotted = dotted;
            const QImage shot = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // The frame runs over pixels 29..80 across and 29..60 down.
            int onFrame = 0;
            for (int x = 29; x <= 80; ++x) {
                for (int y : {29, 60}) {
                    const QRgb c = shot.pixel(x, y);
                    if (inverted(c)) ++onFrame;
                    else if (c != Grey && c != Olive)
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(c, 0, 16)));
                }
                QVERIFY(!inverted(shot.pixel(x, 28)) && !inverted(shot.pixel(x, 61)));
            }
            for (int y = 29; y <= 60; ++y) {
                if (inverted(shot.pixel(29, y))) ++onFrame;
                QVERIFY(!inverted(shot.pixel(28, y)) && !inverted(shot.pixel(81, y)));
            }
            // Dotted or dash-dot: a good part of the frame, never all of it.
            QVERIFY2(onFrame > 30 && onFrame < 136, qPrintable(QString::number(onFrame)));
            QCOMPARE(shot.pixel(35, 35), Grey);  // picMove shows the canvas
            QCOMPARE(shot.pixel(30, 35), Olive); // with its grid
        }
    }

    void wholeImageFrameShowsOnAllSides_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("32, a unit a pixel") << 32;
        QTest::newRow("24, cells of 13") << 24;
        QTest::newRow("48, cells of 7") << 48;
    }
    // Select All: the frame lies a unit beyond the canvas at the top and left,
    // and still shows there, on the canvas's edge.
    void wholeImageFrameShowsOnAllSides() {
        QFETCH(int, size);
        EditorFixture f(cmdRegion_Click, size, size);
        CanvasWidget canvas(f.editor);
        mnuSelectAll_Click(f.editor);
        QVERIFY(selectionExists(f.editor));
        const QImage shot = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int last = shot.width() - 1;
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int i = 0; i <= last; ++i) {
            top += inverted(shot.pixel(i, 0));
            left += inverted(shot.pixel(0, i));
            bottom += inverted(shot.pixel(i, last)) || inverted(shot.pixel(i, last - 1));
            right += inverted(shot.pixel(last, i)) || inverted(shot.pixel(last - 1, i));
        }
        for (int side : {top, left, bottom, right})
            QVERIFY2(side > 80, qPrintable(QString::number(side)));
    }

    void pressesOnPicMoveAreItsOwn() {
        EditorFixture f(cmdRegion_Click);
        CanvasWidget canvas(f.editor);
        dragSelection(&canvas, {35, 35}, {72, 58});
        const Overlay frame = f.editor.view.shRect;
        QSignalSpy popUp(&canvas, &CanvasWidget::popUpMenuRequested);

        // A left press shows the hint; its move and release do not reach the region tool.
        sendMouse(&canvas, QEvent::MouseButtonPress, {50, 45}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&canvas, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
        sendMouse(&canvas, QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        QVERIFY(selectionExists(f.editor));
        QCOMPARE(f.editor.view.shRect.left, frame.left);
        QCOMPARE(f.editor.view.shRect.width, frame.width);

        sendMouse(&canvas, QEvent::MouseButtonPress, {50, 45}, Qt::RightButton, Qt::RightButton);
        QCOMPARE(popUp.count(), 1);
        QCOMPARE(popUp.at(0).at(0).toPoint(), canvas.mapToGlobal(QPoint(50, 45)));
        // The pop-up took the release; the next press outside starts a new region.
        dragSelection(&canvas, {155, 155}, {201, 181});
        QCOMPARE(f.editor.sel.xDelLo, 15);
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
    }
};

QTEST_MAIN(TestCanvasSelection)
#include "tst_canvas_selection.moc"
