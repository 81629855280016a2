#pragma once
// The strip of the main window that shows every image of the document's
// icon or cursor family: each at actual size (scaled down to the strip's
// height when larger) with its size and depth under it, the current one
// marked. A click shows that image on the canvas; a strip wider than its
// room scrolls sideways. A classic document of one image shows that one.

#include "document/editor.h"

#include <QAbstractButton>
#include <QScrollArea>

class QHBoxLayout;

namespace pv {

// One image of the strip.
class FamilyStripCell : public QAbstractButton {
    Q_OBJECT
  public:
    FamilyStripCell(QWidget* parent = nullptr);
    void showImage(const QImage& picture, const QString& label, bool current);
    QSize sizeHint() const override;

    static constexpr int PictureSide = 32; // a larger image is scaled down to it

  protected:
    void paintEvent(QPaintEvent*) override;
    // Marked by the strip, for the image the canvas shows; a click only asks.
    void nextCheckState() override {}

  private:
    QImage m_picture;
    QString m_label;
};

class FamilyStrip : public QScrollArea {
    Q_OBJECT
  public:
    explicit FamilyStrip(Editor& editor, QWidget* parent = nullptr);

    // Shows the family as the editor holds it now.
    void sync();
    FamilyStripCell* cell(int index) const;
    int cellCount() const { return int(m_cells.size()); }

  private:
    Editor& m_editor;
    QWidget* m_row = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QList<FamilyStripCell*> m_cells;
    int m_shownCurrent = -2;
};

} // namespace pv
