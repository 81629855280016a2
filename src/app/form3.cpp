/*
 * Lets the user pick a cursor's hotspot by clicking a pixel of an icon shown at actual size, and
 * tries the result out on a drawing pad. runForm3 loads the icon before it runs the dialog,
 * because both the writer and the icon view are filled by that load. A button released over the
 * icon travels through the view's callback to setHotspotAt, which writes the cursor file and then
 * gives the pad the new pointer. One flag, raised after a successful write, decides whether OK may
 * close the dialog.
 */
#include "app/form3.h"

#include "app/form_kit.h"
#include "app/widget_building.h"
#include "files/document_file.h"
#include "files/save_commands.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace pv {

// The icon at actual size; reports the pixel under the pointer.
class IconView : public QWidget {
  public:
    using QWidget::QWidget;
    // Empty until Form3::load fills it. One picture pixel takes one widget pixel, so pixelAt needs
    // no scale.
    QImage picture;
    // The point can lie outside the picture: Qt keeps sending moves and the release to the widget
    // where the button went down, even when the pointer has left it.
    std::function<void(QPoint)> moved, released;

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (moved) moved(pixelAt(e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (released) released(pixelAt(e));
    }

  private:
    // Rounds down instead of cutting the fraction off: -0.4 becomes -1, which is off the picture,
    // where a plain int cast would give 0, the first column.
    static QPoint pixelAt(QMouseEvent* e) {
        return {int(std::floor(e->position().x())), int(std::floor(e->position().y()))};
    }
};

// White pad that takes a blue point wherever the pointer moves with a
// button held.
class TestPad : public QWidget {
  public:
    TestPad(QWidget* parent) : QWidget(parent) {}
    QImage image;

  protected:
    // The image follows the pad's size and starts white again at each resize, so earlier drawing
    // is lost. Before the first resize event it is null.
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
        // A drag can run past the pad's edge while the button is held, and setPixel takes only
        // coordinates inside the image.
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
    setFixedSize(299, 327);
    paint(this, QPalette::Window, QColor(FormBack));
    // Without tracking, Qt reports moves only while a button is held. The dialog needs it to empty
    // the readouts, the icon view to fill them.
    setMouseTracking(true);

    // The size given here is provisional; load resizes the view to the picture.
    m_icon = place<IconView>(this, "picIco", {27, 19, 37, 37});
    m_icon->setMouseTracking(true);
    m_icon->moved = [this](QPoint p) {
        m_x->setText(QString::number(p.x()));
        m_y->setText(QString::number(p.y()));
    };
    m_icon->released = [this](QPoint p) { setHotspotAt(p); };

    place<QLabel>(this, "lblX", {80, 15, 18, 17})->setText(QStringLiteral("X"));
    place<QLabel>(this, "lblY", {80, 37, 18, 17})->setText(QStringLiteral("Y"));
    m_x = place<QLineEdit>(this, "txtX", {99, 13, 28, 19});
    m_y = place<QLineEdit>(this, "txtY", {99, 37, 28, 19});
    for (QLineEdit* box : {m_x, m_y}) {
        // The boxes only display the position, so they take neither typing nor the keyboard focus.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, QColor(0, 255, 255));
        p.setColor(QPalette::Base, QColor(59, 62, 81));
        box->setPalette(p);
    }
    place<QLabel>(this, "Label2", {26, 78, 226, 19})
        ->setText(QStringLiteral("Click the pixel that is to be the hotspot"));
    auto* line = place<QFrame>(this, "Line1", {0, 104, 299, 2});
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place<QLabel>(this, "Label3", {32, 118, 211, 13})->setText(QStringLiteral("Test area"));
    m_pad = place<TestPad>(this, "picTestArea", {33, 135, 211, 121});

    auto* ok = place<QPushButton>(this, "cmdOK", {62, 267, 67, 25});
    auto* cancel = place<QPushButton>(this, "cmdCancel", {150, 266, 67, 25});
    ok->setText(QStringLiteral("OK"));
    cancel->setText(QStringLiteral("Cancel"));
    for (QPushButton* b : {ok, cancel})
        paint(b, QPalette::Button, QColor(ButtonBack));
    // OK goes through okClicked instead of accept, so that it can refuse while no hotspot has been
    // written.
    connect(ok, &QPushButton::clicked, this, &Form3::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// When the writer cannot read the icon, this returns before it touches the view.
bool Form3::load(QString* error) {
    if (!m_writer.load(m_tempIcon, error)) return false;
    m_icon->picture = m_writer.picture();
    m_icon->resize(m_icon->picture.size()); // sized to the picture
    return true;
}

// A failed write leaves the pad's pointer and m_hotspotSet as they were, so after one good click
// and one failed one OK still closes the dialog.
void Form3::setHotspotAt(QPoint p) {
    QString error;
    if (!m_writer.writeCursor(m_target, p.x(), p.y(), &error)) {
        say(commandErrorText(ErrPathFileAccess, error));
        return;
    }
    // The spot is read back from the writer after the write, so the test pointer uses the position
    // the writer holds.
    const QPoint spot = m_writer.hotspot();
    m_pad->setCursor(QCursor(QPixmap::fromImage(m_writer.pointerPicture()), spot.x(), spot.y()));
    m_hotspotSet = true;
}

QImage Form3::testPad() const {
    return m_pad->image;
}

void Form3::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Button", {"cmdOK", "cmdCancel"}}, {"Label", {"lblX", "lblY", "Label2", "Label3"}}});
    QDialog::showEvent(event);
}

// Runs for moves that the icon view has not taken: its own handler accepts them, so they do not
// reach the dialog. The boxes therefore empty once the pointer is beside the icon.
void Form3::mouseMoveEvent(QMouseEvent* event) {
    m_x->clear();
    m_y->clear();
    QDialog::mouseMoveEvent(event);
}

void Form3::okClicked() {
    if (m_hotspotSet) {
        accept();
        return;
    }
    say(m_kit.msg(29));
}

void Form3::say(const QString& text) {
    m_dialogs.message(text, Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}

bool runForm3(QWidget* parent, const QString& tempIcon, const QString& target,
              const FormKit& kit, Dialogs& dialogs) {
    Form3 dialog(tempIcon, target, kit, dialogs, parent);
    QString error;
    if (!dialog.load(&error)) {
        dialogs.message(commandErrorText(ErrPathFileAccess, error), Editor::AppName,
                        Dialogs::Buttons::Ok, Dialogs::Icon::Information);
        return false;
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace pv
