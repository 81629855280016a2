// The start-up floor: a window of the same fixed size with the same number
// and kinds of widgets as the main window (the tool buttons with their icons,
// the swatches, the canvas, the menus with their items), laid out as plain Qt
// widgets with no style sheet and none of the editor behind them, which quits
// in its first paint. A whole run measures what Qt needs to start, map and
// paint such a window; the program is held against it.

#include "app/artwork.h"
#include "app/command_table.h"
#include "app/tool_drawings.h"
#include "document/canvas_geometry.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// main builds the window by hand: place parents and positions most widgets at fixed coordinates,
// and the menus and tool buttons come from menuTable and commandTable. Everything is created
// before show, because a child added later would stay hidden until shown itself. The event loop
// then delivers the window's first paint, which posts the quit, so exec returns 0. That status
// matters, since the start-up benchmarks treat a non-zero exit as a failed start.
class FirstPaintQuits : public QMainWindow {
  protected:
    void paintEvent(QPaintEvent* ev) override {
        QMainWindow::paintEvent(ev);
        // Queued, so that this paint still reaches the screen first.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

// A filled box, as a swatch or the preview paints itself.
class Plain : public QWidget {
  public:
    Plain(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

  protected:
    // The temporary painter lives until the end of the statement, so painting has ended before the
    // handler returns.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

  private:
    QColor m_colour;
};

// The canvas: an image of the grid drawn once and shown as it is.
class Canvas : public QWidget {
  public:
    explicit Canvas(QWidget* parent) : QWidget(parent), m_image(pv::CanvasPixels, pv::CanvasPixels, QImage::Format_RGB32) {
        setFixedSize(pv::CanvasPixels, pv::CanvasPixels);
        // Qt no longer clears the background first, so paintEvent has to cover the whole exposed
        // area; the image is as large as the widget, so it does.
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(qRgb(197, 197, 197));
        // Grid lines fall on pixels 0, 10, 20 and so on. The image is square, so swapping i and j
        // draws the vertical and the horizontal line in one pass without leaving it.
        for (int i = 0; i < pv::CanvasPixels; i += 10)
            for (int j = 0; j < pv::CanvasPixels; ++j) {
                m_image.setPixel(i, j, qRgb(64, 64, 0));
                m_image.setPixel(j, i, qRgb(64, 64, 0));
            }
    }

  protected:
    // Source and target are the same rectangle, so only the exposed part is copied, unscaled.
    void paintEvent(QPaintEvent* ev) override { QPainter(this).drawImage(ev->rect(), m_image, ev->rect()); }

  private:
    QImage m_image;
};

// Coordinates are relative to the parent, which also takes ownership. The widget comes back with
// its own type, so a call can be chained on it.
template <class W> W* place(W* w, QWidget* parent, int x, int y, int width, int height) {
    w->setParent(parent);
    w->setGeometry(x, y, width, height);
    return w;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintQuits window;
    auto* client = new QWidget;
    client->setFixedSize(543, 492);
    client->setAutoFillBackground(true);
    // palette() gives a copy, which takes effect only when set back on the widget.
    QPalette olive = client->palette();
    olive.setColor(QPalette::Window, QColor(194, 205, 149));
    client->setPalette(olive);
    window.setCentralWidget(client);

    auto* toolBar = place(new QWidget, client, 6, 2, 366, 38);
    place(new QLabel(QStringLiteral("Untitled")), client, 32, 52, 474, 15);
    auto* toolBox = place(new QWidget, client, 4, 97, 79, 391);
    place(new QLineEdit(QStringLiteral(" Width =32 ; Height = 32")), client, 100, 94, 134, 17)->setEnabled(false);
    auto* frame = place(new QGroupBox, client, 101, 117, 109, 37);
    place(new QLabel(QStringLiteral("Width")), frame, 2, 10, 64, 17);
    place(new QComboBox, frame, 66, 7, 42, 23)->addItems({"1", "2", "3", "4", "5"});
    // Hidden explicitly, so showing the window leaves it and its two children out: they are
    // created but not painted.
    frame->hide();
    place(new QLineEdit, client, 308, 104, 124, 17)->setEnabled(false);
    auto* backing = place(new QFrame, client, 235, 85, 41, 39);
    backing->setAutoFillBackground(true);
    QPalette red = backing->palette();
    red.setColor(QPalette::Window, Qt::red);
    backing->setPalette(red);
    // Created after the red backing, so it lies on top. Its offset of 4 and side of 32 inside 41 x
    // 39 leave a red edge of 4 pixels left and top, 5 right and 3 below.
    place(new Plain(QColor(197, 197, 197), client), client, 239, 89, 32, 32);
    place(new QFrame, client, 92, 157, 325, 326)->setFrameShape(QFrame::Box);
    new Canvas(client);
    client->findChild<Canvas*>()->move(94, 161);

    place(new QLabel(QStringLiteral("Transparent color")), client, 434, 111, 104, 30)->setWordWrap(true);
    place(new Plain(QColor(197, 197, 197), client), client, 434, 143, 32, 28);
    place(new QPushButton(QStringLiteral("Change")), client, 471, 145, 64, 24);
    place(new QLabel(QStringLiteral("Drawing colors")), client, 434, 177, 101, 16);
    place(new Plain(Qt::black, client), client, 434, 195, 42, 26);
    place(new Plain(Qt::white, client), client, 482, 195, 42, 26);
    place(new QLabel(QStringLiteral("Palette")), client, 434, 226, 101, 16);
    auto* cells = place(new QWidget, client, 434, 244, 88, 71);
    // Four columns of four: i = 5 lands in column 1, row 1, at (22, 18). The hue ends at 330,
    // inside the 0 to 359 that fromHsv accepts.
    for (int i = 0; i < 16; ++i)
        place(new Plain(QColor::fromHsv(i * 22, 200, 200), cells), cells, (i % 4) * 22, (i / 4) * 18, 20, 16);
    place(new QPushButton(QStringLiteral("More Colors")), client, 434, 320, 101, 24);
    auto* rgb = place(new QPlainTextEdit, client, 434, 350, 101, 86);
    rgb->setEnabled(false);
    rgb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(new QLabel(QStringLiteral("Language")), client, 439, 441, 96, 16);
    auto* languages = place(new QComboBox, client, 436, 459, 100, 24);
    languages->addItems({QStringLiteral("English"), QStringLiteral("German")});

    // Set once the children exist; they inherit it, while the menu bar, outside client, keeps its
    // own font.
    QFont small = client->font();
    small.setPixelSize(10);
    client->setFont(small);

    // Filled before the commands, which find their menu here by name. mnuPopUp belongs to the
    // window but is not added to the menu bar.
    QHash<QString, QMenu*> menus;
    for (const pv::Menu& m : pv::menuTable())
        menus.insert(QString::fromUtf8(m.name), QString::fromUtf8(m.name) == QLatin1String("mnuPopUp")
                                                     ? new QMenu(&window)
                                                     : window.menuBar()->addMenu(QString::fromUtf8(m.caption)));
    for (const pv::Command& c : pv::commandTable()) {
        if (c.menu) {
            QMenu* menu = menus.value(QString::fromUtf8(c.menu));
            // A caption of "-" stands for a separator. Otherwise the action is added in any case,
            // and the condition after it only decides whether it gets a shortcut.
            if (QString::fromUtf8(c.caption) == QLatin1String("-"))
                menu->addSeparator();
            else if (QAction* a = menu->addAction(QString::fromUtf8(c.caption)); *c.shortcut)
                a->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut)));
        }
        // Comes after the menu part, so a command without a button still gets its menu item.
        if (c.bar == pv::Bar::None) continue;
        const bool box = c.bar == pv::Bar::ToolBox;
        auto* b = new QToolButton(box ? toolBox : toolBar);
        // Two columns in the tool box: slot 5 gives x = 3 + 38 = 41, y = 4 + 2 * 38 = 80. The bar
        // is a single row: slot 3 gives x = 110.
        if (box)
            b->setGeometry(3 + (c.slot % 2) * 38, 4 + (c.slot / 2) * 38, 34, 34);
        else
            b->setGeometry(2 + 36 * c.slot, 2, 34, 34);
        b->setIcon(pv::toolIcon(QString::fromUtf8(c.button)));
        b->setIconSize(QSize(pv::ToolIconSide, pv::ToolIconSide));
        b->setAutoRaise(true);
        b->setCheckable(box && c.slot < pv::FirstEffectSlot);
    }
    // Measured after the menus are filled, as the hint depends on them; the added height leaves
    // client its full 492.
    window.setFixedSize(543, 492 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
