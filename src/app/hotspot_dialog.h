#pragma once
// "Set Cursor Hotspots": the user clicks the pixel of the scratch icon that is
// to be the cursor's hotspot; each click writes the cursor file at once and
// makes it the pointer of a test pad where the user can draw to try it.
// Cancel puts back what the target held before the window opened.

#include "files/hotspot.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pv {

class Dialogs;
class FormKit;

// The hotspot window magnifies the icon: each icon pixel is a square of
// hotspotScale screen pixels, at least MinHotspotScale, and the picture's
// longer side at least MinHotspotView.
inline constexpr int MinHotspotScale = 6;
inline constexpr int MinHotspotView = 192;
int hotspotScale(QSize icon);
// The icon pixel under a position in the magnified picture.
QPoint hotspotPixelAt(QPointF position, int scale);

class Form3 : public QDialog {
    Q_OBJECT
  public:
    // Messages go through `dialogs`, texts and skin come from `kit`.
    Form3(const QString& tempIcon, const QString& target, const FormKit& kit, Dialogs& dialogs,
          QWidget* parent = nullptr);

    // Reads the scratch icon and shows it; false with a reason when it cannot.
    bool load(QString* error = nullptr);
    bool hotspotSet() const { return m_hotspotSet; }
    // A button released over the icon at image pixel `p`: writes the cursor.
    void setHotspotAt(QPoint p);
    // Shows `p` as chosen, for OK to write; writes nothing yet.
    void preselect(QPoint p);
    // The test pad's drawing.
    QImage testPad() const;

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void layOut(QSize view);
    void okClicked();
    void say(const QString& text);
    // The X and Y boxes: a pixel, or empty.
    void showReadout(std::optional<QPoint> p);
    bool choose(QPoint p);
    bool writeChosen();
    void sayFailure(const QString& reason);

    QString m_tempIcon;
    QString m_target;
    const FormKit& m_kit;
    Dialogs& m_dialogs;
    HotspotWriter m_writer;
    bool m_hotspotSet = false;
    bool m_unwritten = false; // the chosen hotspot is not in the target yet
    class IconView* m_icon = nullptr;
    class TestPad* m_pad = nullptr;
    QLineEdit* m_x = nullptr;
    QLineEdit* m_y = nullptr;
};

// Shows the dialog modally; true when closed with OK after a hotspot was
// written, false when cancelled (Cancel or the close box: the target is as it
// was) or when the scratch icon cannot be read (the reason is shown first).
// With `initial`, that hotspot is chosen as the window opens, and OK writes it.
bool runForm3(QWidget* parent, const QString& tempIcon, const QString& target,
              const FormKit& kit, Dialogs& dialogs, std::optional<QPoint> initial = std::nullopt);

} // namespace pv
