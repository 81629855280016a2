#pragma once
// Image > Image Depth: the depth the current image (or every image) is
// written at, and whether a 32-bit one is stored as PNG. A fresh window each
// time, opened on the image's own depth.

#include "document/dialogs.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QRadioButton;

namespace pv {

class FormKit;

class frmImageDepth : public QDialog {
    Q_OBJECT
  public:
    static constexpr int Depths[5] = {1, 4, 8, 24, 32};

    explicit frmImageDepth(const FormKit& kit, QWidget* parent = nullptr);
    // Shows the choice `initial`; "every image" only offered with `several`.
    void setChoice(const Dialogs::ImageDepth& initial, bool several);
    std::optional<Dialogs::ImageDepth> ask(const Dialogs::ImageDepth& initial, bool several);
    // The choice as OK would hand it back; PNG only at 32 bits.
    Dialogs::ImageDepth choice() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void depthChosen();

    const FormKit& m_kit;
    QRadioButton* m_options[5] = {};
    QCheckBox* m_png = nullptr;
    QCheckBox* m_every = nullptr;
};

} // namespace pv
