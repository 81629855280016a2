#pragma once
// The about box: the program's icon, name and version, and the texts of the
// language file's "frmAbout" section, which replace the built-in ones each
// time the box is shown.

#include <QDialog>

namespace pv {

inline constexpr int VersionMajor = 3;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 1;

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
