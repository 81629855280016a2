/*
 * Ties the player's run to a mouse grab: both begin in startPlaying and end in stopPlaying. A
 * mouse release while playing, hiding, closing and destruction all lead to stopPlaying, which may
 * therefore run when nothing plays. Derived windows load m_player, place lblPlaying and supply
 * dress, which runs at each show.
 */
#include "app/ani_pointer_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace pv {

AniPointerDialog::AniPointerDialog(Editor& editor, const FormKit& kit, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_kit(kit) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEC, 0xEC));
    setPalette(back);
    setAutoFillBackground(true);
    setMouseTracking(true);
    lblPlaying = new QLabel(QStringLiteral("Playing - click to stop"), this);
    lblPlaying->setObjectName(QStringLiteral("lblPlaying"));
    lblPlaying->hide();
}

AniPointerDialog::~AniPointerDialog() {
    // Once this destructor is done, hiding the window no longer reaches this class's hideEvent, so
    // the grab ends here.
    stopPlaying();
}

void AniPointerDialog::startPlaying() {
    if (m_player.frameCount() == 0) return;
    grabMouse();
    m_player.start();
    lblPlaying->setVisible(m_player.isPlaying());
}

void AniPointerDialog::stopPlaying() {
    // Another widget may hold the grab by now, and that one must keep it.
    if (QWidget::mouseGrabber() == this) releaseMouse();
    m_player.stop();
    lblPlaying->hide();
}

void AniPointerDialog::showEvent(QShowEvent* event) {
    dress();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void AniPointerDialog::hideEvent(QHideEvent* event) {
    stopPlaying();
    QDialog::hideEvent(event);
}

void AniPointerDialog::closeEvent(QCloseEvent* event) {
    stopPlaying();
    if (QWidget* owner = parentWidget(); owner && !owner->isVisible()) owner->show();
    QDialog::closeEvent(event);
}

void AniPointerDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the background, or anywhere while the mouse is captured.
    if (AniActive()) stopPlaying();
    QDialog::mouseReleaseEvent(event);
}

void AniPointerDialog::mouseMoveEvent(QMouseEvent* event) {
    // Takes the grab back if it was lost while the animation still runs.
    if (AniActive() && QWidget::mouseGrabber() != this) grabMouse();
    QDialog::mouseMoveEvent(event);
}

} // namespace pv
