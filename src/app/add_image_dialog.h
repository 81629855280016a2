#pragma once
// "Add Image": the size of a new image of the family (the sizes icons come
// in, or a custom one up to 256) and whether it starts blank or as the
// current image scaled to it. One instance keeps the last choice.

#include "document/dialogs.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace pv {

class FormKit;

class frmAddImage : public QDialog {
    Q_OBJECT
  public:
    static constexpr int Sides[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};

    explicit frmAddImage(const FormKit& kit, QWidget* parent = nullptr);
    std::optional<Dialogs::NewImage> ask();

    // The choice as OK would hand it back.
    Dialogs::NewImage choice() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void sizeChosen(int index);

    const FormKit& m_kit;
    QComboBox* m_size = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QRadioButton* m_blank = nullptr;
    QRadioButton* m_copy = nullptr;
};

} // namespace pv
