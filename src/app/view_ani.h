#pragma once
// "View Animated Cursor": opens an animated cursor file and plays it as the
// pointer until the next click on the dialog.

#include "app/ani_pointer_dialog.h"

namespace pv {

class ViewAni : public AniPointerDialog {
    Q_OBJECT
  public:
    explicit ViewAni(Editor& editor, QWidget* parent = nullptr, AniWindowHooks hooks = {});

    // Click of cmdOpen: the open dialog, then the playing; a file that cannot
    // be played is reported and nothing plays.
    void cmdOpen_Click();

  protected:
    void applySkin(const std::function<void(const QString&, QWidget*)>& style) override;
};

// The menu item nmuAni (Ctrl+W): shows the viewer modally over `owner`.
void nmuAni_Click(Editor& e, QWidget* owner, const AniWindowHooks& hooks = {});

} // namespace pv
