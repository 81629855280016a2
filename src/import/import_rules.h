#pragma once
// The rules of the large-picture import without a window: the area dragged
// over the picture, the two fitted previews ("Fill" and "Aspect Ratio"), the
// selector's scroll layout and what Import delivers. The import window drives
// one of these; the converter's --area and --aspect use it too.

#include "document/colour.h"
#include "document/dialogs.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <optional>

namespace pv {

// Where the selector puts its view and bars for one size of its area, and
// the bars' ranges: minimum 0, maximum the view's inner side less the
// picture's (zero or negative when a bar is needed), the large change the
// inner side, the small change a fifth of it.
struct SelectorLayout {
    struct Range {
        int min = 0, max = 0, largeChange = 0, smallChange = 0;
    };
    QRect view;
    bool hbarVisible = false, vbarVisible = false;
    QRect hbar, vbar;
    Range hRange, vRange;
};

class ImportRules {
  public:
    // The picture (any format; kept as RGB32) and the image size the chosen
    // area is fitted to.
    ImportRules(const QImage& picture, int iconWidth, int iconHeight, Colour transparent);

    const QImage& picture() const { return m_picture; }
    QSize pictureSize() const { return m_picture.size(); }
    int iconWidth() const { return m_iconWidth; }
    int iconHeight() const { return m_iconHeight; }
    Colour transparent() const { return m_transparent; }

    // --- selecting: mouse positions in picture pixels -------------------------
    void mouseDown(QPointF p);
    void mouseMove(QPointF p);
    // True when it drew new previews.
    bool mouseUp();
    // The whole picture.
    void doubleClick();
    // An area chosen without the mouse (the converter): clamped to the
    // picture, then taken as a drag would be. True when it drew previews.
    bool selectArea(const QRect& area);

    QRectF outline() const { return {m_left, m_top, m_width, m_height}; }
    bool outlineVisible() const { return m_outlineVisible; }
    bool dragging() const { return SelDragging == 0; }

    // A usable area has been chosen: the previews show it.
    bool ImportSelected = false;
    // The area the previews show, in picture pixels.
    QRect clip() const { return m_clip; }
    // W x H of the previews: the image size, or the area's where it is smaller.
    QSize boxSize() const;
    const QImage& fillPreview() const { return m_fill; }
    const QImage& ratioPreview() const { return m_ratio; }

    // What Import delivers with "Aspect Ratio" (aspect) or "Fill" chosen;
    // nullopt before a usable area was chosen.
    std::optional<Dialogs::ImportResult> result(bool aspect, bool forPaste) const;

    // --- the rules on their own -----------------------------------------------
    static QSize boxSizeFor(QSize clip, int iconWidth, int iconHeight);
    // Pixels covered by the area with its proportions kept inside the box
    // (the longer side relative to the box fills it), rounded half to even.
    static QSize aspectSizeFor(QSize clip, QSize box);
    // A picture larger than the view in either direction sits at (0, 0); one
    // smaller in both is centred; otherwise it stays at `current`.
    static QPoint picturePosition(QSize viewInner, QSize picture, QPoint current);
    // `available`: the selector's inner size; `viewFrame`: what the view's
    // frame adds to its inner size; `bars`: the vertical bar's width and the
    // horizontal bar's height.
    static SelectorLayout layoutSelector(QSize available, QSize viewFrame, QSize picture,
                                         QSize bars);

  private:
    void drawPreviews(const QRect& clip);
    bool takeOutline(bool wholePicture);

    QImage m_picture;
    int m_iconWidth, m_iconHeight;
    Colour m_transparent;

    double SelStartX = 0, SelStartY = 0, SelEndX = 0, SelEndY = 0;
    int SelDragging = 1; // 0 while a button is held after a press on the picture
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_outlineVisible = false;

    QRect m_clip;
    QImage m_fill, m_ratio;
};

} // namespace pv
