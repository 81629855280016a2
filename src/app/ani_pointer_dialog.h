#pragma once
// What the composer and the viewer share: a fixed-size dialog over the main
// window that can play an animated cursor as the pointer. While it plays,
// every mouse event comes to the dialog (grabMouse), so a click anywhere ends
// the playing; so does closing the dialog.

#include "ani/ani_player.h"
#include "document/editor.h"

#include <QDialog>
#include <functional>

namespace pv {

// How the windows get their texts and looks; an empty hook falls back to the
// editor's language file and the skin's SetSkinStyle.
struct AniWindowHooks {
    std::function<void(QWidget*)> applyLanguage;
    std::function<void(const QString&, QWidget*)> setSkinStyle;
};

class AniPointerDialog : public QDialog {
    Q_OBJECT
  public:
    AniPointerDialog(Editor& editor, AniWindowHooks hooks, QWidget* parent);
    ~AniPointerDialog() override;

    // AniActive: the animation is the pointer and the mouse is captured.
    bool AniActive() const { return m_player.isPlaying(); }
    const AniPlayer& player() const { return m_player; }

  protected:
    // Captures the mouse and plays what the player has loaded.
    void startPlaying();
    // Releases the mouse and brings back the pointer from before.
    void stopPlaying();

    // The skin styles of the window's own controls.
    virtual void applySkin(const std::function<void(const QString&, QWidget*)>& style) = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    Editor& m_editor;
    AniPlayer m_player;

  private:
    AniWindowHooks m_hooks;
};

} // namespace pv
