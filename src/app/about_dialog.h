#pragma once
// The about box: the program's icon, name and version, and the texts of the
// language file's "frmAbout" section, which replace the built-in ones each
// time the box is shown.

#include "document/version.h"

#include <QDialog>

namespace pv {

class FormKit;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Texts and skin come from `kit` each time the box is shown.
    explicit frmAbout(const FormKit& kit, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const FormKit& m_kit;
};

} // namespace pv
