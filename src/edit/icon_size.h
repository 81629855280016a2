#pragma once
// Icon Size: the rules of the size dialog frmSize, kept apart from its widget
// so a test can drive them, and the size change, which is one history step.

#include "document/editor.h"

#include <QSize>
#include <QString>
#include <array>

namespace pv {

// Messages of a refused custom size, tested in this order.
inline constexpr int MsgSizeBelowFour = 35;
inline constexpr int MsgSizeAboveSixtyFour = 36;
inline constexpr int MsgWidthNotMultipleOfFour = 37;

// What frmSize shows and keeps from one opening to the next: the option
// buttons optSize (0 .. 4 the square sizes, 5 "Custom") and the texts of the
// custom fields lblW and lblH. It starts at 32 x 32.
class IconSizeChoice {
  public:
    static constexpr int CustomOption = 5;
    static constexpr std::array<int, 5> SquareSizes{16, 24, 32, 48, 64};

    int option() const { return m_option; }
    // Click of optSize(index); an index outside 0 .. 5 changes nothing.
    void optSize_Click(int index);
    // lblW and lblH are enabled only while "Custom" is selected.
    bool customFieldsEnabled() const { return m_option == CustomOption; }

    QString widthText = QStringLiteral("32");  // lblW
    QString heightText = QStringLiteral("32"); // lblH

    // OK: the size to apply, or the number of the message that refuses it
    // (the dialog then stays open with the user's input).
    struct Verdict {
        QSize size;
        int message = 0;
        bool accepted() const { return message == 0; }
    };
    Verdict cmdOK_Click() const;

  private:
    int m_option = 2;
};

// The new size with its cell sizes, and Resize_it set with the canvas's
// stored picture emptied: the next MyPaint rescales the image (RESIZE_PIX).
void setImageSize(Editor& e, int width, int height);
// Applies the size already in IconWidth and IconHeight: the picture is
// stretched or shrunk to it, the canvas redrawn, one history step recorded
// (Undo brings the old size back). Modified is left as it was.
void DoOK(Editor& e);
// Icon Size (Ctrl+I): asks the dialog and applies the size it accepted;
// nothing changes when it is cancelled.
void mnuSize_Click(Editor& e);

} // namespace pv
