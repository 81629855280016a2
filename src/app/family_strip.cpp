/*
 * Keeps a row of picture cells in step with the images of the editor's family. sync adds or
 * removes cells at the end until the count fits, then gives each one its picture, label and mark,
 * reusing cells by position. A click goes the other way: it asks the editor to show the image at
 * that index and returns the focus to the canvas, while the mark is left to sync.
 */
#include "app/family_strip.h"

#include "edit/family_commands.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace pv {

namespace {
constexpr int LabelHeight = 24; // two lines: the size, then the depth
constexpr int Pad = 2;

// "16×16 · 8 bit" in two lines.
QStringList labelLines(const QString& label) {
    // The separator is matched with its spaces; a label without it comes back as a single line.
    return label.split(QStringLiteral(" · "));
}
} // namespace

FamilyStripCell::FamilyStripCell(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    // Tab can reach a cell, but a mouse click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void FamilyStripCell::showImage(const QImage& picture, const QString& label, bool current) {
    m_picture = picture;
    // The size hint depends on the label and not on the picture, so the layout is asked to measure
    // again only when the text changes.
    if (m_label != label) {
        m_label = label;
        setAccessibleName(label);
        updateGeometry();
    }
    setChecked(current);
    update();
}

QSize FamilyStripCell::sizeHint() const {
    int text = 0;
    for (const QString& line : labelLines(m_label)) text = std::max(text, fontMetrics().horizontalAdvance(line));
    // With a widest line of 40 pixels the cell is 40 + 4 + 2 = 46 wide; shorter text falls back to
    // the picture's 32, giving 38. The height is 32 + 24 + 4 + 1 = 61 for any label.
    return {std::max(PictureSide, text) + 2 * Pad + 2, PictureSide + LabelHeight + 2 * Pad + 1};
}

void FamilyStripCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (isChecked()) p.fillRect(rect(), QColor(255, 255, 255, 150));
    if (!m_picture.isNull()) {
        QSize size = m_picture.size();
        if (size.width() > PictureSide || size.height() > PictureSide)
            size.scale(PictureSide, PictureSide, Qt::KeepAspectRatio);
        // Centred in the picture square. A 64 by 48 image is scaled to 32 by 24 and starts at y 2
        // + (32 - 24) / 2 = 6.
        const QRect at(QPoint((width() - size.width()) / 2, Pad + (PictureSide - size.height()) / 2), size);
        // Smoothing is for scaled pictures only; one at actual size keeps its pixels sharp.
        p.setRenderHint(QPainter::SmoothPixmapTransform, size != m_picture.size());
        p.drawImage(at, m_picture);
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, Pad + PictureSide + 1, width(), LabelHeight), Qt::AlignHCenter | Qt::AlignTop,
               labelLines(m_label).join(QLatin1Char('\n')));
    if (isChecked() || hasFocus()) {
        p.setPen(QPen(isChecked() ? QColor(200, 0, 0) : QColor(60, 60, 60), 1,
                      isChecked() ? Qt::SolidLine : Qt::DotLine));
        // A one-pixel outline covers one pixel more than the rectangle's width and height, so
        // without the adjustment the right and bottom edges would fall outside the cell.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

FamilyStrip::FamilyStrip(Editor& editor, QWidget* parent) : QScrollArea(parent), m_editor(editor) {
    setObjectName(QStringLiteral("familyStrip"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A thin bar: the strip has the room of one row of pictures and labels.
    horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 8px; }"));
    setWidgetResizable(true);
    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("familyRow"));
    m_row->setAutoFillBackground(false);
    m_layout = new QHBoxLayout(m_row);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    // The stretch stays the last item and pushes the cells to the left; sync inserts in front of
    // it.
    m_layout->addStretch(1);
    setWidget(m_row);
    // The window's own colour shows through, as under the other readouts.
    viewport()->setAutoFillBackground(false);
    viewport()->setBackgroundRole(QPalette::NoRole);
    setStyleSheet(QStringLiteral("#familyStrip, #familyRow { background: transparent; }"));
}

FamilyStripCell* FamilyStrip::cell(int index) const {
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : nullptr;
}

void FamilyStrip::sync() {
    const Editor& e = m_editor;
    // An empty family still counts as one image, the document's own, so there is a first cell to
    // fill below.
    const int count = e.family.isEmpty() ? 1 : e.family.count();
    while (m_cells.size() < count) {
        auto* c = new FamilyStripCell(m_row);
        c->setObjectName(QStringLiteral("familyImage_%1").arg(m_cells.size()));
        c->setFont(font());
        // Captured by value for the life of the cell. It stays right because cells are added and
        // removed only at the end.
        const int index = int(m_cells.size());
        connect(c, &QAbstractButton::clicked, this, [this, index] {
            showFamilyImage(m_editor, index);
            m_editor.focusCanvas();
        });
        m_layout->insertWidget(m_layout->count() - 1, c);
        m_cells << c;
    }
    while (m_cells.size() > count) delete m_cells.takeLast();

    // Only the top left IconWidth by IconHeight pixels of picReal are taken. The current cell
    // shows this and not the family's stored picture.
    const QImage canvas = e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight);
    if (e.family.isEmpty()) {
        m_cells.front()->showImage(canvas, familyImageLabel(e, 0), true);
    } else {
        for (int i = 0; i < count; ++i) {
            const bool current = i == e.family.current;
            m_cells[i]->showImage(current ? canvas : e.family.images.at(i).shown, familyImageLabel(e, i), current);
        }
    }
    const int current = e.family.isEmpty() ? 0 : e.family.current;
    // Scrolls only when the current image changes, so other syncs leave the user's scroll position
    // alone. The initial -2 matches no index, which makes the first sync scroll too.
    if (current != m_shownCurrent) {
        m_shownCurrent = current;
        // Once laid out: a cell just added has no place yet to scroll to.
        QTimer::singleShot(0, this, [this] {
            // The cell is looked up when the timer fires, not captured: it may have been deleted
            // by then, and cell returns null for an index out of range.
            if (FamilyStripCell* c = cell(m_shownCurrent)) ensureWidgetVisible(c, 4, 0);
        });
    }
}

} // namespace pv
