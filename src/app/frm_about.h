#pragma once
// The about box: the program's icon, name and version, and the texts of the
// language file's "frmAbout" section, which replace the built-in ones each
// time the box is shown.

#include "document/editor.h"
#include "document/version.h"

#include <QDialog>
#include <functional>

namespace pv {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    // Run each time the box is shown: the language file's texts, and the
    // skin style names ("smallForm", "Button", "Label") given to its widgets.
    std::function<void(QWidget*)> applyLanguage;
    std::function<void(const QString&, QWidget*)> setSkinStyle;

protected:
    void showEvent(QShowEvent* event) override;
};

// Help > About: shows the box modally over `owner`, in the editor's language.
void mnuHelpAbout_Click(Editor& e, QWidget* owner);

} // namespace pv
