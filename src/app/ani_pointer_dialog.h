#pragma once
// What the composer and the viewer share: a fixed-size dialog over the main
// window that can play an animated cursor as the pointer. While it plays,
// every mouse event comes to the dialog (grabMouse), so a click anywhere ends
// the playing; so does closing the dialog. A note in the window says so
// while it plays.

#include "ani/ani_player.h"
#include "document/editor.h"

#include <QDialog>

class QLabel;

namespace pv {

class FormKit;

class AniPointerDialog : public QDialog {
    Q_OBJECT
  public:
    // Texts and skin come from `kit` each time the window is shown.
    AniPointerDialog(Editor& editor, const FormKit& kit, QWidget* parent);
    ~AniPointerDialog() override;

    // AniActive: the animation is the pointer and the mouse is captured.
    bool AniActive() const { return m_player.isPlaying(); }
    const AniPlayer& player() const { return m_player; }

  protected:
    // Captures the mouse and plays what the player has loaded.
    void startPlaying();
    // Releases the mouse and brings back the pointer from before.
    void stopPlaying();

    // The kit's texts and the skin styles of the window's own controls.
    virtual void dress() = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    Editor& m_editor;
    const FormKit& m_kit;
    AniPlayer m_player;
    // "Playing - click to stop" from the language file, hidden until then;
    // each window places it.
    QLabel* lblPlaying = nullptr;
};

} // namespace pv
