#pragma once
// "As Windows Shows It": every image of an icon or cursor at actual size, one
// device pixel to an image pixel, side by side over a light, a dark and a
// checkered ground as Windows draws them (formats/windows_look.h), each with
// its size and depth under it, and below them the warnings of
// formats/windows_warnings.h for the reduction the user picks.

#include "document/colour.h"
#include "formats/icon_family.h"

#include <QDialog>
#include <QList>

class QLabel;
class QRadioButton;
class QScrollArea;
class QVBoxLayout;

namespace pv {

class FormKit;

class WindowsLookWindow : public QDialog {
    Q_OBJECT
  public:
    WindowsLookWindow(IconFamily family, Colour transparent, const FormKit& kit,
                      QWidget* parent = nullptr);

    // The depth (1, 4 or 8) the colour warnings are counted for.
    int reductionDepth() const { return m_depth; }
    void setReductionDepth(int depth);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString text(const char* key, const char* english) const;
    QString depthText(const IconImage& image) const;
    void setTexts();
    void showWarnings();
    void fitToScreen();

    const FormKit& m_kit;
    IconFamily m_family;
    Colour m_transparent;
    int m_depth = 8;
    QList<QLabel*> m_captions;   // one an image
    QList<QWidget*> m_tiles;     // three an image: light, dark, checkered
    QList<QRadioButton*> m_depthOptions;
    QWidget* m_sheet = nullptr;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_warnings = nullptr;
    QLabel* m_nothing = nullptr;
};

} // namespace pv
