/*
 * Lets the user mark an area of a large picture, previews it fitted in two ways and returns the
 * chosen one. Mouse events on the picture go to the shared ImportRules; when a selection is
 * complete, a hook makes the window fetch new previews from the same object. Scroll bars and wheel
 * end in scrolled(), which moves the picture widget inside a clipping viewport. Import, Cancel,
 * Escape and the close box meet in finish(), which sets the flags and emits importDone; that ends
 * the local event loop in ask(), which copies the result and deletes the window.
 */
#include "app/import_windows.h"

#include "app/device_pixels.h"
#include "app/form_kit.h"
#include "app/language_apply.h"
#include "app/text_fit.h"
#include "app/widget_building.h"
#include "document/surface.h"
#include "services/language_pack.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace pv {

// picInner: the picture at one screen pixel per picture pixel and the red
// outline over it; mouse positions go to the rules as picture pixels.
class PictureView : public QWidget {
  public:
    PictureView(ImportRules& rules, QWidget* parent) : QWidget(parent), m_rules(rules) {
        setMouseTracking(true); // moves count with or without a button
        setCursor(Qt::CrossCursor);
        resize(rules.pictureSize());
    }
    std::function<void()> selected;            // new previews were drawn
    std::function<void(QWheelEvent*)> wheeled; // scrolls the picture

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.drawImage(event->rect(), m_rules.picture(), event->rect());
        if (!m_rules.outlineVisible()) return;
        const QRectF o = m_rules.outline();
        const QRect r(toInt16(o.left()), toInt16(o.top()), toInt16(o.width()), toInt16(o.height()));
        if (r.width() < 1 || r.height() < 1) return;
        p.setPen(Qt::red);
        p.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect() covers one pixel more each way than the rectangle's
        // size, so a 32 x 32 outline at 0,0 is passed as 31 x 31 and covers exactly pixels 0 to
        // 31.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_rules.mouseDown(event->position());
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        m_rules.mouseMove(event->position());
        if (m_rules.dragging()) update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { after(m_rules.mouseUp()); }
    void wheelEvent(QWheelEvent* event) override {
        if (wheeled) wheeled(event);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        // Qt sends this in place of the second press, so mouseDown() is not called for it; the
        // release that follows still goes through mouseUp().
        m_rules.doubleClick();
        after(true);
    }

  private:
    void after(bool changed) {
        update();
        if (changed && selected) selected();
    }
    ImportRules& m_rules;
};

// picFill and picRatio: one preview at actual size; a click chooses it.
class PreviewBox : public QFrame {
  public:
    explicit PreviewBox(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    QImage image;
    std::function<void()> clicked;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        drawAtDevicePixels(p, contentsRect().topLeft(), image);
    }
    void mousePressEvent(QMouseEvent*) override {
        if (clicked) clicked();
    }
};

namespace {
constexpr int PanelHeight = 164;
constexpr QSize StartSize(600, 360 + PanelHeight);
constexpr int BoxSide = 64 + 2; // the largest image and the box's line
} // namespace

FrmImport::FrmImport(const Dialogs::ImportRequest& request, const FormKit& kit, Dialogs& dialogs,
                     QWidget* parent)
    : QDialog(parent), m_request(request), m_kit(kit), m_dialogs(dialogs),
      m_rules(request.picture, request.IconWidth, request.IconHeight, request.TransparentColor) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Click and Drag to Select area- Doubl Click to select all"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    paint(this, QPalette::Window, QColor(FormBack));
    setMinimumSize(360, PanelHeight + 120);
    // Set before building, as both builders place their parts by width() and height().
    resize(StartSize);
    buildSelector();
    buildPanel();
}

void FrmImport::buildSelector() {
    m_scroll = place<QWidget>(this, "frmScroll", {0, 0, width(), height() - PanelHeight});
    m_outer = place<QFrame>(m_scroll, "picOuter", {0, 0, 10, 10});
    m_outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_outer->setLineWidth(2);
    paint(m_outer, QPalette::Window, QColor(0x80, 0x80, 0x80));
    // Child widgets are clipped to their parent, so this extra layer keeps the moving picture off
    // the frame that m_outer draws.
    m_viewport = new QWidget(m_outer);
    m_inner = new PictureView(m_rules, m_viewport);
    m_inner->setObjectName(QStringLiteral("picInner"));
    m_inner->selected = [this] { showPreviews(); };
    m_inner->wheeled = [this](QWheelEvent* e) { wheelScroll(e); };
    m_vbar = place<QScrollBar>(m_scroll, "vbarScroller", {}, Qt::Vertical);
    m_hbar = place<QScrollBar>(m_scroll, "hbarScroller", {}, Qt::Horizontal);
    connect(m_vbar, &QScrollBar::valueChanged, this, &FrmImport::scrolled);
    connect(m_hbar, &QScrollBar::valueChanged, this, &FrmImport::scrolled);
}

void FrmImport::buildPanel() {
    m_select = place<QWidget>(this, "frmSelect", {0, height() - PanelHeight, width(), PanelHeight});
    // The program writes these two; the language file does not.
    m_label1 = place<QLabel>(m_select, "Label1", {8, 6, 420, 17});
    m_label2 = place<QLabel>(m_select, "Label2", {8, 24, 420, 17});
    for (QLabel* l : {m_label1, m_label2})
        l->setProperty(NoLanguageProperty, true);
    const QString size = QStringLiteral("%1X%2").arg(m_request.IconWidth).arg(m_request.IconHeight);
    const auto msg = [this](int n) { return m_kit.msg(n); };
    m_label1->setText(msg(32) + QLatin1Char(' ') + size + QLatin1Char(' ') + msg(33));
    m_label2->setText(m_request.transparentText);

    auto* frame = place<QGroupBox>(m_select, "Frame1", {8, 44, 300, 112});
    frame->setTitle(QStringLiteral("Check Image to Import"));
    m_optRatio = place<QRadioButton>(frame, "OptRatio", {12, 20, 130, 20});
    m_optRatio->setText(QStringLiteral("Aspect Ratio"));
    m_optFill = place<QRadioButton>(frame, "OptFill", {160, 20, 130, 20});
    m_optFill->setText(QStringLiteral("Fill"));
    m_optFill->setChecked(true);
    m_picRatio = place<PreviewBox>(frame, "picRatio", {12, 42, BoxSide, BoxSide});
    m_picFill = place<PreviewBox>(frame, "picFill", {160, 42, BoxSide, BoxSide});
    // Checking one button unchecks the other, as both sit in the same group box; Import reads only
    // m_optRatio.
    m_picRatio->clicked = [this] { m_optRatio->setChecked(true); };
    m_picFill->clicked = [this] { m_optFill->setChecked(true); };

    // The x of 0 is a placeholder: resizeEvent() sets the column, and Qt delivers a resize event
    // when the window is first shown.
    auto* import = place<QPushButton>(m_select, "Command1", {0, 60, 100, 27});
    auto* cancel = place<QPushButton>(m_select, "Command2", {0, 100, 100, 27});
    import->setText(QStringLiteral("Import"));
    cancel->setText(QStringLiteral("Cancel"));
    for (QPushButton* b : {import, cancel}) {
        paint(b, QPalette::Button, QColor(ButtonBack));
        b->setAutoDefault(false); // Enter does not import by accident
    }
    connect(import, &QPushButton::clicked, this, &FrmImport::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &FrmImport::Command2_Click);
    showPreviews();
}

QWidget* FrmImport::picInner() const {
    return m_inner;
}

void FrmImport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!m_scroll || !m_select) return; // not built yet
    m_scroll->setGeometry(0, 0, width(), height() - PanelHeight);
    m_select->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
    for (const char* name : {"Command1", "Command2"}) {
        auto* b = m_select->findChild<QPushButton*>(QLatin1String(name));
        // The column starts 120 pixels from the right edge, at x 480 for a width of 600. Below a
        // width of 436 the limit of 316 holds, which keeps it clear of the group box ending at
        // 308.
        b->move(std::max(316, width() - 120), b->y());
    }
    layoutSelector();
}

void FrmImport::layoutSelector() {
    const QSize frame(2 * m_outer->frameWidth(), 2 * m_outer->frameWidth());
    const QSize bars(m_vbar->sizeHint().width(), m_hbar->sizeHint().height());
    const SelectorLayout l =
        ImportRules::layoutSelector(m_scroll->size(), frame, m_rules.pictureSize(), bars);
    m_outer->setGeometry(l.view);
    // Needs m_outer's new geometry from the line above: contentsRect() is that area less the
    // frame.
    m_viewport->setGeometry(m_outer->contentsRect());
    m_hbar->setGeometry(l.hbar);
    m_vbar->setGeometry(l.vbar);
    m_hbar->setVisible(l.hbarVisible);
    m_vbar->setVisible(l.vbarVisible);
    // The bars run from 0 to the picture's overhang; a value v puts the
    // picture's edge at -v, so moving the thumb on moves the picture up or left.
    auto setRange = [](QScrollBar* bar, const SelectorLayout::Range& r) {
        // A narrower range can change the bar's value and emit valueChanged, which would call
        // scrolled() while the other bar or m_picturePos is still old. The blocker holds that
        // back; scrolled() runs once at the end instead.
        QSignalBlocker block(bar);
        // The layout gives the far end as a negative picture position: a max of -200 becomes the
        // range 0 to 200, and a max of 0 or more becomes 0 to 0.
        bar->setRange(0, std::max(0, -r.max));
        bar->setPageStep(std::max(1, r.largeChange));
        bar->setSingleStep(std::max(1, r.smallChange));
    };
    setRange(m_hbar, l.hRange);
    setRange(m_vbar, l.vRange);
    m_picturePos =
        ImportRules::picturePosition(m_viewport->size(), m_rules.pictureSize(), m_picturePos);
    scrolled();
}

void FrmImport::scrolled() {
    // isVisibleTo() tells whether the bar is shown within m_scroll, even before the window is on
    // screen, when isVisible() would still be false. An axis without a bar takes the position that
    // layoutSelector() worked out.
    const int x = m_hbar->isVisibleTo(m_scroll) ? -m_hbar->value() : m_picturePos.x();
    const int y = m_vbar->isVisibleTo(m_scroll) ? -m_vbar->value() : m_picturePos.y();
    m_inner->move(x, y);
}

// The wheel scrolls down and up, across with Shift or a sideways wheel.
void FrmImport::wheelScroll(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const bool across = delta.x() != 0 || event->modifiers().testFlag(Qt::ShiftModifier);
    QScrollBar* bar = across ? m_hbar : m_vbar;
    // One wheel notch is 120: a delta of -240 gives -2 steps, so the value rises by two single
    // steps. setValue() keeps it in range, and its signal moves the picture.
    const int steps = (delta.x() != 0 ? delta.x() : delta.y()) / 120;
    if (bar->isVisibleTo(m_scroll)) bar->setValue(bar->value() - steps * bar->singleStep());
}

void FrmImport::showPreviews() {
    m_picFill->image = m_rules.fillPreview();
    m_picRatio->image = m_rules.ratioPreview();
    m_picFill->update();
    m_picRatio->update();
}

void FrmImport::showEvent(QShowEvent* event) {
    // The window's own section first: it names no control, so the two
    // parts' sections come after it.
    m_kit.dress(this, QString(),
                {{"Frame", {"Frame1"}},
                 {"Label", {"Label1", "Label2"}},
                 {"Radio", {"OptFill", "OptRatio"}},
                 {"Button", {"Command1", "Command2"}}});
    ApplyLanguage(m_scroll, m_kit.language);
    ApplyLanguage(m_select, m_kit.language);
    fitToTexts(this);
    QDialog::showEvent(event);
    // The layout reads the frame width and the bars' size hints, so it is computed again once
    // dressing and texts are done.
    layoutSelector();
}

void FrmImport::Command1_Click() {
    // Without a selection the window only says so and stays open.
    if (!m_rules.ImportSelected) {
        say(m_kit.msg(44));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must come before finish(), which clears ImportForPaste and lets ask() go on to read
    // m_result.
    m_result = m_rules.result(m_optRatio->isChecked(), m_request.ImportForPaste);
    QApplication::restoreOverrideCursor();
    finish(true);
}

void FrmImport::Command2_Click() {
    finish(false);
}

void FrmImport::reject() {
    // Goes to finish() and not to QDialog::reject(), so that importDone is emitted and ask() stops
    // waiting.
    finish(false);
}

void FrmImport::closeEvent(QCloseEvent* event) {
    // finish() sets ImportDone before it calls done(), so a close event that comes later does not
    // finish a second time.
    if (!ImportDone) finish(false);
    event->accept();
}

void FrmImport::finish(bool accepted) {
    if (!accepted) m_result.reset();
    m_request.ImportForPaste = false;
    ImportAccepted = accepted;
    ImportDone = true;
    // A call to reject() would lead back here, so done() is used. The signal comes last, when the
    // result and both flags are final.
    QDialog::done(accepted ? Accepted : Rejected);
    emit importDone();
}

void FrmImport::say(const QString& text) {
    m_dialogs.message(text, Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}

std::optional<Dialogs::ImportResult>
FrmImport::ask(QWidget* owner, const Dialogs::ImportRequest& request, const FormKit& kit,
               Dialogs& dialogs) {
    // On the heap: the owner may delete the window while the loop runs (the
    // application ending), and that then counts as Cancel.
    QPointer<FrmImport> window = new FrmImport(request, kit, dialogs, owner);
    // Set before show(), because a window already visible does not take on a new modality.
    window->setWindowModality(Qt::WindowModal);
    QEventLoop loop;
    connect(window, &FrmImport::importDone, &loop, &QEventLoop::quit);
    // A window deleted by its owner sends no importDone, so its destruction has to end the loop as
    // well.
    connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    // An importDone sent while show() is still running finds no loop to end, as quit() does
    // nothing before exec() has started; exec() would then go on waiting. So the window and its
    // flag are tested first.
    if (window && !window->ImportDone) loop.exec(QEventLoop::DialogExec);
    std::optional<Dialogs::ImportResult> result;
    if (window) {
        // Copied out before the window, which holds the result, is deleted.
        if (window->ImportAccepted) result = window->importResult();
        delete window;
    }
    return result;
}

} // namespace pv
