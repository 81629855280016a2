#pragma once
// "Set Cursor Hotspots": the user clicks the pixel of the scratch icon that is
// to be the cursor's hotspot; each click writes the cursor file at once and
// makes it the pointer of a test pad where the user can draw to try it.

#include "files/hotspot.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pv {

// What the dialog needs from the application, as hooks so that it needs no
// header of the application layer.
struct HotspotHooks {
    std::function<QString(int)> message;                        // message text by number
    std::function<void(QWidget*)> applyLanguage;                // texts of the language file
    std::function<void(const QString&, QWidget*)> setSkinStyle; // skin style by name
    std::function<void(const QString&)> showMessage;            // default: a message box
};

class Form3 : public QDialog {
    Q_OBJECT
  public:
    Form3(const QString& tempIcon, const QString& target, HotspotHooks hooks,
          QWidget* parent = nullptr);

    // Reads the scratch icon and shows it; false with a reason when it cannot.
    bool load(QString* error = nullptr);
    bool hotspotSet() const { return m_hotspotSet; }
    // A button released over the icon at image pixel `p`: writes the cursor.
    void setHotspotAt(QPoint p);
    // The test pad's drawing.
    QImage testPad() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void okClicked();
    void say(const QString& text);

    QString m_tempIcon;
    QString m_target;
    HotspotHooks m_hooks;
    HotspotWriter m_writer;
    bool m_hotspotSet = false;
    class IconView* m_icon = nullptr;
    class TestPad* m_pad = nullptr;
    QLineEdit* m_x = nullptr;
    QLineEdit* m_y = nullptr;
};

// Shows the dialog modally; true when closed with OK after a hotspot was
// written, false when cancelled (Cancel or the close box) or when the scratch
// icon cannot be read (the reason is shown first).
bool runForm3(QWidget* parent, const QString& tempIcon, const QString& target,
              const HotspotHooks& hooks);

} // namespace pv
