/*
 * Lets the user pick a cursor's hotspot on a magnified icon and keeps choosing a pixel apart from
 * writing the file. A click first goes to choose, which updates the writer, the outline, the
 * readouts and the pad's pointer; the file is then written at once if its old contents could be
 * kept for Cancel, and otherwise when OK is pressed. Two flags carry this state: one says that a
 * hotspot exists, the other that it still has to be written. The icon must be loaded before a
 * pixel is preselected or the dialog runs.
 */
#include "app/hotspot_dialog.h"

#include "app/form_kit.h"
#include "services/language_pack.h"
#include "app/widget_building.h"
#include "files/document_file.h"
#include "files/save_commands.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace pv {

// The smallest whole factor that brings the longer side up to MinHotspotView, rounded up, and not
// below MinHotspotScale. The 1 in the list keeps an empty icon from causing a division by zero.
int hotspotScale(QSize icon) {
    const int side = std::max({icon.width(), icon.height(), 1});
    return std::max(MinHotspotScale, (MinHotspotView + side - 1) / side);
}

// Rounds down after dividing: at scale 6 a position of 11.9 is pixel 1, and -0.5 is pixel -1, off
// the icon, where a cast alone would give 0.
QPoint hotspotPixelAt(QPointF position, int scale) {
    return {int(std::floor(position.x() / scale)), int(std::floor(position.y() / scale))};
}

// The icon magnified, clear pixels over a checkerboard and the chosen pixel
// outlined; reports the icon pixel under the pointer.
class IconView : public QWidget {
  public:
    using QWidget::QWidget;
    QImage picture;
    int scale = 1;
    // Counted in icon pixels, not widget pixels. While it is empty no outline is drawn.
    std::optional<QPoint> chosen;
    std::function<void(QPoint)> moved, released;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Half an icon pixel, so scale 6 gives squares of 3 and four of them behind each pixel.
        // The minimum of 2 also keeps the loops moving, as scale 1 would give a step of 0.
        const int square = std::max(2, scale / 2);
        for (int y = 0; y < height(); y += square)
            for (int x = 0; x < width(); x += square)
                p.fillRect(x, y, square, square, ((x + y) / square) % 2 ? QColor(153, 153, 153) : QColor(230, 230, 230));
        // The default scaling does not smooth, so each icon pixel stays a sharp block that matches
        // the cell outlined below.
        p.drawImage(0, 0, picture.scaled(picture.size() * scale));
        if (!chosen) return;
        // Dark outside, light inside: it shows on any colour.
        const QRect cell(chosen->x() * scale, chosen->y() * scale, scale, scale);
        p.setPen(Qt::black);
        // drawRect paints one pixel beyond the given width and height, hence the -1. At scale 6,
        // pixel (2, 1) has its cell at (12, 6); the black frame covers 12 to 17 across and the
        // white one 13 to 16.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(cell.adjusted(1, 1, -2, -2));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (moved) moved(hotspotPixelAt(e->position(), scale));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (released) released(hotspotPixelAt(e->position(), scale));
    }
};

// White pad that takes a blue point wherever the pointer moves with a
// button held.
class TestPad : public QWidget {
  public:
    TestPad(QWidget* parent) : QWidget(parent) {}
    QImage image;

  protected:
    // A new white image for each size, which drops what was drawn. Until the first resize event
    // the image is null.
    void resizeEvent(QResizeEvent*) override {
        image = QImage(size(), QImage::Format_RGB32);
        image.fill(Qt::white);
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image); }
    void mousePressEvent(QMouseEvent*) override { m_drawing = true; }
    void mouseReleaseEvent(QMouseEvent*) override { m_drawing = false; }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_drawing) return;
        const QPoint p = e->position().toPoint();
        // The pointer can leave the pad during a drag, and setPixel accepts only points inside the
        // image.
        if (image.rect().contains(p)) image.setPixel(p, qRgb(0, 0, 255));
        update();
    }

  private:
    bool m_drawing = false;
};

Form3::Form3(const QString& tempIcon, const QString& target, const FormKit& kit, Dialogs& dialogs,
             QWidget* parent)
    : QDialog(parent), m_tempIcon(tempIcon), m_target(target), m_kit(kit), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Set Cursor Hotspots"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    paint(this, QPalette::Window, QColor(FormBack));
    setMouseTracking(true);

    // The widgets are created with empty rectangles here; layOut gives them their places.
    m_icon = place<IconView>(this, "picIco", {});
    // Needed for the readouts to follow the pointer with no button held.
    m_icon->setMouseTracking(true);
    m_icon->moved = [this](QPoint p) { showReadout(p); };
    m_icon->released = [this](QPoint p) { setHotspotAt(p); };

    place<QLabel>(this, "lblX", {})->setText(QStringLiteral("X"));
    place<QLabel>(this, "lblY", {})->setText(QStringLiteral("Y"));
    m_x = place<QLineEdit>(this, "txtX", {});
    m_y = place<QLineEdit>(this, "txtY", {});
    for (QLineEdit* box : {m_x, m_y}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setProperty(NoLanguageProperty, true); // readouts: the language keeps out
        QPalette p = box->palette();
        p.setColor(QPalette::Text, QColor(0, 255, 255));
        p.setColor(QPalette::Base, QColor(59, 62, 81));
        box->setPalette(p);
    }
    auto* instruction = place<QLabel>(this, "Label2", {});
    instruction->setText(QStringLiteral("Click the pixel that is to be the hotspot"));
    instruction->setWordWrap(true);
    auto* line = place<QFrame>(this, "Line1", {});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place<QLabel>(this, "Label3", {})->setText(QStringLiteral("Test area"));
    m_pad = place<TestPad>(this, "picTestArea", {});

    auto* ok = place<QPushButton>(this, "cmdOK", {});
    auto* cancel = place<QPushButton>(this, "cmdCancel", {});
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    for (QPushButton* b : {ok, cancel})
        paint(b, QPalette::Button, QColor(ButtonBack));
    connect(ok, &QPushButton::clicked, this, &Form3::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A provisional layout, replaced once load knows the picture's magnified size.
    layOut({37, 37});
}

// The magnified picture on the left; the readouts, the instruction, the test
// pad and the buttons in a column as wide as the pad beside it. So even a
// 64 x 64 icon (384 pixels across) keeps the window within a 640 x 480 screen.
void Form3::layOut(QSize view) {
    constexpr int Margin = 10, Gap = 12, Column = 211, Top = 13;
    m_icon->setGeometry(Margin, Top, view.width(), view.height());
    const int x = Margin + view.width() + Gap;
    // Left edges count from the column's own left side and are shifted by x below; top edges count
    // from the window.
    const std::pair<const char*, QRect> column[] = {
        {"lblX", {0, 15, 18, 17}},          {"txtX", {19, 13, 28, 19}},
        {"lblY", {0, 37, 18, 17}},          {"txtY", {19, 37, 28, 19}},
        {"Label2", {0, 62, Column, 36}},    {"Line1", {0, 104, Column, 2}},
        {"Label3", {0, 118, Column, 13}},   {"picTestArea", {0, 135, Column, 121}},
        {"cmdOK", {29, 267, 67, 25}},       {"cmdCancel", {117, 266, 67, 25}},
    };
    // Each name must belong to a child made in the constructor, since the result of the search is
    // used directly. Rename a widget in both places.
    for (const auto& [name, r] : column) findChild<QWidget*>(QLatin1String(name))->setGeometry(r.translated(x, 0));
    // A view of 384 puts the column at 406 and gives a window of 627 x 407. A view of 37 gives 280
    // x 327, where the column sets the height.
    setFixedSize(x + Column + Margin, std::max(327, Top + view.height() + Margin));
}

bool Form3::load(QString* error) {
    if (!m_writer.load(m_tempIcon, error)) return false;
    m_icon->picture = m_writer.picture();
    // The scale must be set before layOut, which takes the magnified size, and before a click is
    // turned into an icon pixel.
    m_icon->scale = hotspotScale(m_icon->picture.size());
    m_icon->chosen.reset();
    layOut(m_icon->picture.size() * m_icon->scale);
    return true;
}

// Changes only what is held in memory and shown; the target file is not touched. If the writer
// refuses the pixel, the earlier choice, its outline and both flags stay.
bool Form3::choose(QPoint p) {
    QString error;
    if (!m_writer.choose(p.x(), p.y(), &error)) {
        sayFailure(error);
        return false;
    }
    const QPoint spot = m_writer.hotspot();
    m_pad->setCursor(QCursor(QPixmap::fromImage(m_writer.pointerPicture()), spot.x(), spot.y()));
    m_icon->chosen = spot;
    m_icon->update();
    showReadout(spot);
    // This flag stays up for OK, while m_unwritten falls again as soon as writeChosen succeeds.
    m_hotspotSet = true;
    m_unwritten = true;
    return true;
}

bool Form3::writeChosen() {
    QString error;
    if (!m_writer.writeChosen(m_target, &error)) {
        sayFailure(error);
        return false;
    }
    m_unwritten = false;
    return true;
}

// The order matters: the old target is kept before it is overwritten, so that reject can bring it
// back. If it cannot be kept, m_unwritten stays set and okClicked does the writing.
void Form3::setHotspotAt(QPoint p) {
    // A target whose old contents cannot be kept for Cancel waits for OK.
    if (choose(p) && m_writer.keepTarget(m_target)) writeChosen();
}

// Shows a starting hotspot without writing it. OK pressed with no further click then writes it.
void Form3::preselect(QPoint p) {
    choose(p);
}

// Cancel, Escape and the close box all end here. The target is restored before the dialog closes,
// and a failure to do so is reported but does not hold the dialog open.
void Form3::reject() {
    QString error;
    if (!m_writer.restoreTarget(&error)) sayFailure(error);
    QDialog::reject();
}

void Form3::sayFailure(const QString& reason) {
    m_dialogs.message(commandErrorText(ErrPathFileAccess, reason), Editor::AppName,
                      Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
}

QImage Form3::testPad() const {
    return m_pad->image;
}

void Form3::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Button", {"cmdOK", "cmdCancel"}}, {"Label", {"lblX", "lblY", "Label2", "Label3"}}});
    QDialog::showEvent(event);
}

// No point empties both boxes.
void Form3::showReadout(std::optional<QPoint> p) {
    m_x->setText(p ? QString::number(p->x()) : QString());
    m_y->setText(p ? QString::number(p->y()) : QString());
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
    // Off the picture the boxes show the chosen hotspot, if there is one.
    showReadout(m_icon->chosen);
    QDialog::mouseMoveEvent(event);
}

void Form3::okClicked() {
    if (m_hotspotSet) {
        // If the write fails the dialog stays open, so the user can press OK again or cancel.
        if (m_unwritten && !writeChosen()) return;
        accept();
        return;
    }
    say(m_kit.msg(29));
}

void Form3::say(const QString& text) {
    m_dialogs.message(text, Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}

bool runForm3(QWidget* parent, const QString& tempIcon, const QString& target,
              const FormKit& kit, Dialogs& dialogs, std::optional<QPoint> initial) {
    Form3 dialog(tempIcon, target, kit, dialogs, parent);
    QString error;
    if (!dialog.load(&error)) {
        dialogs.message(commandErrorText(ErrPathFileAccess, error), Editor::AppName,
                        Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return false;
    }
    // After load, because the choice is made on the loaded icon, and before exec, so that the
    // dialog opens with the pixel already outlined.
    if (initial) dialog.preselect(*initial);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace pv
