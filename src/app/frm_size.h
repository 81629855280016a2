#pragma once
// "Icon Size": the square sizes 16 to 64 or a custom width and height. One
// instance lives as long as the main window and keeps the user's choice and
// typed sizes from one opening to the next; its checks are IconSizeChoice's.

#include "edit/icon_size.h"

#include <QDialog>
#include <QSize>
#include <functional>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace pv {

class frmSize : public QDialog {
    Q_OBJECT
  public:
    explicit frmSize(QWidget* parent = nullptr);

    // Run each time the dialog is shown: the language file's texts, and the
    // skin style names given to its widgets.
    std::function<void(QWidget*)> applyLanguage;
    std::function<void(const QString&, QWidget*)> setSkinStyle;
    // Message text by number, for a refused custom size.
    std::function<QString(int)> messageText;
    // Shows that message; default: a message box over the dialog.
    std::function<void(const QString&)> showMessage;

    // Shows the dialog modally: the accepted size, or nothing when cancelled.
    std::optional<QSize> ask();
    const IconSizeChoice& choice() const { return m_choice; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void optionClicked(int index);
    void okClicked();

    IconSizeChoice m_choice;
    QSize m_accepted;
    QRadioButton* m_options[6] = {};
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
};

} // namespace pv
