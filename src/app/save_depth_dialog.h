#pragma once
// "Save As" bit-depth dialog. One instance lives as long as the main window:
// OK keeps the choice for the next Save As, Cancel (or the close box) starts
// the next one again at 8 bits.

#include <QDialog>
#include <optional>

class QRadioButton;

namespace pv {

class FormKit;

class Form2 : public QDialog {
    Q_OBJECT
  public:
    // Texts and skin come from `kit` each time the dialog is shown.
    explicit Form2(const FormKit& kit, QWidget* parent = nullptr);

    // Shows the dialog modally: 1, 4, 8, 24 or 32, or nothing when cancelled.
    // It starts at `initialDepth` when that is one of the five, else as left.
    std::optional<int> ask(int initialDepth = 0);
    // The depth the option buttons show now.
    int depth() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const FormKit& m_kit;
    QRadioButton* m_options[5] = {};
};

} // namespace pv
