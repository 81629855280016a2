#include "app/artwork.h"
#include "app/tool_drawings.h"
#include "tool_icon_pixels.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>

namespace pv {

namespace {

// Grey, lighter and faded: unmistakably "not now" on the olive window.
QImage disabledForm(const QImage& normal) {
    QImage img = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = 110 + qGray(line[x]) * 120 / 255;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) * 45 / 100);
        }
    }
    return img;
}

// The icons at the toolbar's size are drawn when the program is built, with
// the same drawings: painting thirty of them cost a twentieth of start-up.
QImage drawnAhead(int index) {
    static_assert(DrawnToolIconSide == ToolIconSide);
    return QImage(reinterpret_cast<const uchar*>(drawnToolIcons[index]), ToolIconSide,
                  ToolIconSide, ToolIconSide * 4, QImage::Format_ARGB32_Premultiplied);
}

// Draws an icon only at the sizes and modes that are asked for.
class ToolIconEngine : public QIconEngine {
  public:
    explicit ToolIconEngine(int index) : m_index(index) {}
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const bool disabled = mode == QIcon::Disabled;
        const quint64 key = quint64(side) << 1 | (disabled ? 1 : 0);
        if (const auto it = m_cache.constFind(key); it != m_cache.cend()) return *it;
        const QImage normal = side == ToolIconSide
                                  ? drawnAhead(m_index)
                                  : drawToolIcon(toolIconNames()[m_index], side);
        const QPixmap pm = QPixmap::fromImage(disabled ? disabledForm(normal) : normal);
        m_cache.insert(key, pm);
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new ToolIconEngine(*this); }

  private:
    int m_index;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

QIcon toolIcon(const QString& buttonName) {
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(buttonName); it != cache.cend()) return *it;
    const qsizetype index = toolIconNames().indexOf(buttonName);
    if (index < 0) return {};
    QIcon icon(new ToolIconEngine(int(index)));
    cache.insert(buttonName, icon);
    return icon;
}

} // namespace pv
