#pragma once
// "View Animated Cursor": opens an animated cursor file and plays it as the
// pointer until the next click on the dialog.

#include "app/ani_pointer_dialog.h"

namespace pv {

class ViewAni : public AniPointerDialog {
    Q_OBJECT
  public:
    ViewAni(Editor& editor, const FormKit& kit, QWidget* parent = nullptr);

    // Click of cmdOpen: the open dialog, then the playing; a file that cannot
    // be played is reported and nothing plays.
    void cmdOpen_Click();

  protected:
    void dress() override;
};

} // namespace pv
