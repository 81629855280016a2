#include "import/import_rules.h"

#include "document/canvas.h"
#include "document/surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pv {
namespace {

constexpr int FineFactor = 4;

// The area as an image that shares the picture's pixels: no copy of a large
// picture before it is scaled down.
QImage areaOf(const QImage& picture, const QRect& r) {
    return QImage(picture.constScanLine(r.y()) + std::size_t(r.x()) * 4, r.width(), r.height(),
                  picture.bytesPerLine(), picture.format());
}

// One smooth resampling; always a copy of its own, never a view of the picture.
QImage smoothScaled(const QImage& area, QSize size) {
    const QImage out = area.size() == size
                           ? area.copy()
                           : area.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out.convertToFormat(QImage::Format_RGB32);
}

QImage filled(QSize size, Colour c) {
    QImage im(size, QImage::Format_RGB32);
    im.fill(toQRgb(c));
    return im;
}

void drawAt(QImage& target, const QImage& picture) {
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, picture);
}

int clampSide(int v) {
    return std::max(1, v);
}

} // namespace

ImportRules::ImportRules(const QImage& picture, int iconWidth, int iconHeight, Colour transparent)
    : m_picture(picture.convertToFormat(QImage::Format_RGB32)), m_iconWidth(clampSide(iconWidth)),
      m_iconHeight(clampSide(iconHeight)), m_transparent(transparent) {
    m_fill = filled({m_iconWidth, m_iconHeight}, m_transparent);
    m_ratio = m_fill;
}

QSize ImportRules::boxSize() const {
    return m_fill.size();
}

// --- selecting ----------------------------------------------------------------

void ImportRules::mouseDown(QPointF p) {
    SelDragging = 0;
    SelStartX = SelEndX = std::clamp(p.x(), 0.0, double(m_picture.width()));
    SelStartY = SelEndY = std::clamp(p.y(), 0.0, double(m_picture.height()));
    m_width = m_height = 0;
}

void ImportRules::mouseMove(QPointF p) {
    SelEndX = std::clamp(p.x(), 0.0, double(m_picture.width()));
    SelEndY = std::clamp(p.y(), 0.0, double(m_picture.height()));
    if (SelDragging != 0) return;
    m_width = std::abs(SelEndX - SelStartX);
    m_height = std::abs(SelEndY - SelStartY);
    m_outlineVisible = true;
    // On a straight horizontal or vertical drag the corner stays where it was;
    // the outline then has no height or width and cannot be taken.
    const bool right = SelEndX > SelStartX, left = SelEndX < SelStartX;
    const bool down = SelEndY > SelStartY, up = SelEndY < SelStartY;
    if ((right || left) && (down || up)) {
        m_left = right ? SelStartX : SelEndX;
        m_top = down ? SelStartY : SelEndY;
    }
}

bool ImportRules::mouseUp() {
    return takeOutline(false);
}

void ImportRules::doubleClick() {
    m_left = m_top = 0;
    m_width = m_picture.width();
    m_height = m_picture.height();
    m_outlineVisible = true;
    takeOutline(true);
}

bool ImportRules::selectArea(const QRect& area) {
    const QRect r = area.intersected(m_picture.rect());
    if (r.isEmpty()) return false;
    mouseDown(r.topLeft());
    mouseMove(QPointF(r.x() + r.width(), r.y() + r.height()));
    return takeOutline(r == m_picture.rect());
}

// A drag under 2 x 2 pixels is taken for a click and changes nothing; the
// whole picture is taken whatever its size, so a picture one pixel wide can
// still be imported.
bool ImportRules::takeOutline(bool wholePicture) {
    SelDragging = 1;
    const QRect clip = QRect(toInt16(m_left), toInt16(m_top), toInt16(m_width), toInt16(m_height))
                           .intersected(m_picture.rect());
    const int least = wholePicture ? 1 : 2;
    if (clip.width() < least || clip.height() < least) return false;
    if (ImportSelected && clip == m_clip) return false; // the previews show it already
    drawPreviews(clip);
    ImportSelected = true;
    return true;
}

// --- fitting --------------------------------------------------------------------

QSize ImportRules::boxSizeFor(QSize clip, int iconWidth, int iconHeight) {
    return {std::min(clip.width(), iconWidth), std::min(clip.height(), iconHeight)};
}

QSize ImportRules::aspectSizeFor(QSize clip, QSize box) {
    const float cw = float(clip.width()), ch = float(clip.height());
    const float w = float(box.width()), h = float(box.height());
    if (cw <= 0 || ch <= 0) return box;
    float aw = w, ah = h;
    if (cw * h >= ch * w)
        ah = ch * w / cw; // relatively wider than the box: its width fills it
    else
        aw = cw * h / ch;
    return {clampSide(int(roundHalfEven(aw))), clampSide(int(roundHalfEven(ah)))};
}

void ImportRules::drawPreviews(const QRect& clip) {
    m_clip = clip;
    const QSize box = boxSizeFor(clip.size(), m_iconWidth, m_iconHeight);
    // One pass over the area, however large it is, to four times the box;
    // both previews come from that, which keeps a release on a photo quick.
    const QSize fine(std::min(clip.width(), FineFactor * box.width()),
                     std::min(clip.height(), FineFactor * box.height()));
    const QImage area = smoothScaled(areaOf(m_picture, clip), fine);
    m_fill = smoothScaled(area, box);
    m_ratio = filled(box, m_transparent);
    drawAt(m_ratio, smoothScaled(area, aspectSizeFor(clip.size(), box)));
}

std::optional<Dialogs::ImportResult> ImportRules::result(bool aspect, bool forPaste) const {
    if (!ImportSelected) return std::nullopt;
    const QImage& chosen = aspect ? m_ratio : m_fill;
    Dialogs::ImportResult r;
    if (forPaste) {
        r.picture = chosen;
        return r;
    }
    // A new document: only the import shows in it, over the transparent colour.
    r.picture = filled({m_iconWidth, m_iconHeight}, m_transparent);
    drawAt(r.picture, chosen);
    r.CellWidth = cellSizeFor(chosen.width());
    r.CellHeight = cellSizeFor(chosen.height());
    return r;
}

// --- the selector ---------------------------------------------------------------

QPoint ImportRules::picturePosition(QSize viewInner, QSize picture, QPoint current) {
    if (picture.width() > viewInner.width() || picture.height() > viewInner.height()) return {0, 0};
    if (picture.width() < viewInner.width() && picture.height() < viewInner.height())
        return {divTrunc(viewInner.width() - picture.width(), 2),
                divTrunc(viewInner.height() - picture.height(), 2)};
    return current;
}

SelectorLayout ImportRules::layoutSelector(QSize available, QSize viewFrame, QSize picture,
                                           QSize bars) {
    const int needW = viewFrame.width() + picture.width();
    const int needH = viewFrame.height() + picture.height();
    int availW = available.width(), availH = available.height();
    SelectorLayout l;
    if (needW > availW) {
        l.hbarVisible = true;
        availH -= bars.height();
    }
    if (needH > availH) {
        l.vbarVisible = true;
        availW -= bars.width();
        if (!l.hbarVisible && needW > availW) {
            l.hbarVisible = true;
            availH -= bars.height();
        }
    }
    availW = std::max(0, availW);
    availH = std::max(0, availH);
    l.view = QRect(0, 0, availW, availH);
    l.hbar = QRect(0, availH, availW, bars.height());
    l.vbar = QRect(availW, 0, bars.width(), availH);
    const int innerW = availW - viewFrame.width(), innerH = availH - viewFrame.height();
    auto range = [](int inner, int side) {
        SelectorLayout::Range r;
        r.max = inner - side;
        r.largeChange = inner;
        r.smallChange = int(roundHalfEven(inner / 5.0));
        return r;
    };
    l.hRange = range(innerW, picture.width());
    l.vRange = range(innerH, picture.height());
    return l;
}

} // namespace pv
