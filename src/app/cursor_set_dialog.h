#pragma once
// "Export Cursor Set": the source folder (an X11 cursor theme or a folder of
// role-named cursors), the output folder, the scheme's name and the sizes
// in one window. The name follows the source (cursorSetName) until the user
// types one; OK checks the form by cursorSetFormProblem and says what is
// missing through `dialogs`, staying open.

#include "document/dialogs.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace pv {

class FormKit;

class frmCursorSet : public QDialog {
    Q_OBJECT
  public:
    frmCursorSet(const FormKit& kit, Dialogs& dialogs, const Dialogs::CursorSetForm& initial,
                 QWidget* parent = nullptr);

    // Shows the window modally: the form on OK, nothing when cancelled.
    std::optional<Dialogs::CursorSetForm> ask();
    // What the window holds now.
    Dialogs::CursorSetForm form() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void browse(QLineEdit* field);
    void sourceChanged();
    void okClicked();

    const FormKit& m_kit;
    Dialogs& m_dialogs;
    QLineEdit* txtSource = nullptr;
    QLineEdit* txtOut = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSizes = nullptr;
    QRadioButton* optOwnSizes = nullptr;
    QRadioButton* optListSizes = nullptr;
    bool m_nameTyped = false; // the user's own name: a new source leaves it
};

} // namespace pv
