/*
 * Turns the size dialog's input into a size or a refusal, and carries out the size change.
 * mnuSize_Click writes the accepted size to the document and DoOK does the rest: setImageSize
 * flags the rescale, MyPaint performs it and RecordStep stores the result, so these must keep
 * their order.
 */
#include "icon_size.h"

#include "document/canvas.h"
#include "document/history.h"
#include "document/leading_number.h"
#include "tools/tool_state.h"

#include <cmath>

namespace pv {

namespace {

constexpr int SmallestSide = 4;
constexpr int LargestSide = 64;

bool withinLimits(QSize s) {
    return s.width() >= SmallestSide && s.width() <= LargestSide &&
           s.height() >= SmallestSide && s.height() <= LargestSide;
}

} // namespace

void IconSizeChoice::optSize_Click(int index) {
    if (index >= 0 && index <= CustomOption) m_option = index;
}

IconSizeChoice::Verdict IconSizeChoice::cmdOK_Click() const {
    if (m_option != CustomOption) {
        const int side = SquareSizes[std::size_t(m_option)];
        return {QSize(side, side)};
    }
    const double w = leadingNumber(widthText);
    const double h = leadingNumber(heightText);
    // Both limits test the numbers before rounding: 64.4 is refused although it would round to 64.
    // Only the width must be a multiple of four, and that after rounding, so 31.6 passes as 32
    // while 30 does not.
    if (!(w >= SmallestSide && h >= SmallestSide)) return {{}, MsgSizeBelowFour};
    if (w > LargestSide || h > LargestSide) return {{}, MsgSizeAboveSixtyFour};
    const double width = roundHalfEven(w);
    if (std::fmod(width, 4.0) != 0) return {{}, MsgWidthNotMultipleOfFour};
    return {QSize(int(width), int(roundHalfEven(h)))};
}

void setImageSize(Editor& e, int width, int height) {
    setIconSize(e, width, height);
    e.doc.Resize_it = true;
    e.view.picContainer.clearPicture();
}

void DoOK(Editor& e) {
    setImageSize(e, e.doc.IconWidth, e.doc.IconHeight);
    MyPaint(e);
    RecordStep(e);
    e.view.picContainer.keepDrawing();
    e.refresh();
}

void mnuSize_Click(Editor& e) {
    const std::optional<QSize> size = e.dialogs.askIconSize();
    // The dialog has checked the size; the limits guard the allocation anyway.
    if (!size || !withinLimits(*size)) return;
    dropFloatingPicture(e); // into the image as it is, before the resampling
    // withinLimits holds both sides to 4 .. 64, so the narrowing loses nothing.
    e.doc.IconWidth = std::int16_t(size->width());
    e.doc.IconHeight = std::int16_t(size->height());
    DoOK(e);
}

} // namespace pv
