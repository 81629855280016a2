#pragma once
// "Text Editing": one line of text and its font for the text tool. One
// instance lives as long as the main window and is hidden between uses, so
// it shows the last text and font again.

#include "document/dialogs.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;

namespace pv {

class FormKit;

class Form4 : public QDialog {
    Q_OBJECT
  public:
    // The font dialog comes from `dialogs`, texts and skin from `kit`.
    Form4(const FormKit& kit, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the dialog modally with the text in `colour` (the pressed
    // button's): the text to draw on OK (or Enter), nothing on Cancel.
    std::optional<Dialogs::PlacedText> ask(Colour colour);

    void cmdFont_Click();
    Dialogs::PlacedText placedText() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void showTextStyle();

    const FormKit& m_kit;
    Dialogs& m_dialogs;
    QLineEdit* m_text = nullptr; // Text1
    QFont m_font;                // the text's font
    Colour m_colour = 0;         // the text's colour
    bool m_shownBefore = false;
};

} // namespace pv
