/*
 * Joins the player's pointer animation to a mouse capture, so that both begin in startPlaying()
 * and end in stopPlaying(). Hiding, closing, destroying the dialog and releasing a button all lead
 * to stopPlaying(), which may run repeatedly.
 */
#include "app/ani_pointer_dialog.h"

#include "app/ini_reader.h"
#include "app/language_pack.h"
#include "app/skin.h"
#include "app/text_fit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace pv {

AniPointerDialog::AniPointerDialog(Editor& editor, AniWindowHooks hooks, QWidget* parent)
    : QDialog(parent), m_editor(editor), m_hooks(std::move(hooks)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEC, 0xEC));
    setPalette(back);
    setAutoFillBackground(true);
    // Without tracking, moves with no button held would not arrive, and mouseMoveEvent() could not
    // renew the capture.
    setMouseTracking(true);
}

AniPointerDialog::~AniPointerDialog() {
    stopPlaying();
}

void AniPointerDialog::startPlaying() {
    // With no frames the player would not start, and a mouse captured here would not be let go by
    // a click, since AniActive() stays false.
    if (m_player.frameCount() == 0) return;
    grabMouse();
    m_player.start();
}

void AniPointerDialog::stopPlaying() {
    if (QWidget::mouseGrabber() == this) releaseMouse();
    m_player.stop();
}

void AniPointerDialog::showEvent(QShowEvent* event) {
    if (m_hooks.applyLanguage)
        m_hooks.applyLanguage(this);
    else
        ApplyLanguage(this, IniFile(m_editor.lang.LanguageFile));
    applySkin(m_hooks.setSkinStyle ? m_hooks.setSkinStyle
                                   : [](const QString& s, QWidget* w) { SetSkinStyle(s, w); });
    fitToTexts(this);
    // Centring follows the fitting because it needs the final size: a 400x300 dialog on a
    // 1920x1040 area goes to (760, 370).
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
    // Takes the capture back if it was lost while the animation still plays.
    if (AniActive() && QWidget::mouseGrabber() != this) grabMouse();
    QDialog::mouseMoveEvent(event);
}

} // namespace pv
