#pragma once
// "Create Animated Cursor": browse for cursor files, list the frames, preview,
// set the interval, and Create ANI && Test, which writes the file and plays it
// as the pointer until the next click.
//
// The drive list has no meaning on this platform: it lists the file system's
// root and the mount points under /media and /mnt.

#include "ani/ani_composer.h"
#include "app/ani_pointer_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pv {

class frmAni : public AniPointerDialog {
    Q_OBJECT
  public:
    frmAni(Editor& editor, const FormKit& kit, QWidget* parent = nullptr);

    AniComposer& rules() { return m_rules; }

    // Click of cmdCreate, also Enter anywhere in the dialog.
    void cmdCreate_Click();

  protected:
    void dress() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void showFolder();
    void showFrames(bool previewSelection = false);
    void showPreview(const std::optional<QImage>& picture);

    AniComposer m_rules;
    QComboBox* drvDrive = nullptr;
    QListWidget* drDir = nullptr;
    QListWidget* fleFile = nullptr;
    QListWidget* lstFiles = nullptr;
    QLabel* picPrev = nullptr;
    QLineEdit* txtInterval = nullptr;
    bool m_showing = false; // the lists are being refilled: their signals are not the user's
};

} // namespace pv
