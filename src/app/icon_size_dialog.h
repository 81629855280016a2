#pragma once
// "Icon Size": the square sizes 16 to 64 or a custom width and height. One
// instance lives as long as the main window and keeps the user's choice and
// typed sizes from one opening to the next; its checks are IconSizeChoice's.

#include "edit/icon_size.h"

#include <QDialog>
#include <QSize>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace pv {

class Dialogs;
class FormKit;

class frmSize : public QDialog {
    Q_OBJECT
  public:
    // Texts and skin from `kit`; a refused custom size is told through `dialogs`.
    frmSize(const FormKit& kit, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the dialog modally: the accepted size, or nothing when cancelled.
    std::optional<QSize> ask();
    const IconSizeChoice& choice() const { return m_choice; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void optionClicked(int index);
    void okClicked();

    const FormKit& m_kit;
    Dialogs& m_dialogs;
    IconSizeChoice m_choice;
    QSize m_accepted;
    QRadioButton* m_options[6] = {};
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
};

} // namespace pv
