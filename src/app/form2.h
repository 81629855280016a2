#pragma once
// "Save As" bit-depth dialog. One instance lives as long as the main window:
// OK keeps the choice for the next Save As, Cancel (or the close box) starts
// the next one again at 8 bits.

#include <QDialog>
#include <functional>
#include <optional>

class QRadioButton;

namespace pv {

class Form2 : public QDialog {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    // Run each time the dialog is shown: the language file's texts, and the
    // skin style names ("smallForm", "Frame", "Button") given to its widgets.
    std::function<void(QWidget*)> applyLanguage;
    std::function<void(const QString&, QWidget*)> setSkinStyle;

    // Shows the dialog modally: 1, 4, 8 or 24, or nothing when cancelled.
    std::optional<int> ask();
    // The depth the option buttons show now.
    int depth() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QRadioButton* m_options[4] = {};
};

} // namespace pv
