#include "app/text_fit.h"

#include "app/text_room.h"

#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace pv {

namespace {

// The geometry a widget was designed with, and the one the last fit gave it:
// a widget still where the fit put it is measured from its design again; one
// the program has moved since takes its new place as its design.
constexpr char DesignedProperty[] = "pvDesignedGeometry";
constexpr char FittedProperty[] = "pvFittedGeometry";

QRect designedGeometry(QWidget* w) {
    const QVariant fitted = w->property(FittedProperty);
    if (fitted.isValid() && fitted.toRect() == w->geometry())
        return w->property(DesignedProperty).toRect();
    w->setProperty(DesignedProperty, w->geometry());
    return w->geometry();
}

bool isFixedSize(const QWidget* w) {
    return w->minimumSize() == w->maximumSize();
}

void setSize(QWidget* w, QSize size) {
    if (isFixedSize(w))
        w->setFixedSize(size);
    else
        w->resize(size);
}

bool overlaps(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

struct Placed {
    QWidget* widget;
    QRect designed;
    QSize growth;
    QPoint shift;
};

QSize fitInside(QWidget* container, QSize designed);

// Plain panels and frames hold controls placed by hand; other widgets with
// children (lists, combo boxes) own them.
bool isPanel(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || w->metaObject() == &QWidget::staticMetaObject ||
           w->metaObject() == &QFrame::staticMetaObject;
}

QList<QWidget*> placedChildren(const QWidget* container) {
    QList<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->objectName().startsWith(QLatin1String("qt_")))
            children.append(child);
    return children;
}

// A control or frame: its own text's need and what its children need.
QSize growthOf(QWidget* w, QSize designed) {
    const QSize own = textShortfall(w);
    return isPanel(w) ? own.expandedTo(fitInside(w, designed)) : own;
}

// Every control that grows pushes those wholly right of it (and level with
// it) by its growth in width, and those wholly below it (and beside it) by
// its growth in height; pushes add up along a row or a column.
void push(QList<Placed>& items) {
    auto pushAlong = [&items](auto start, auto end, auto across0, auto across1, auto grown, auto moved) {
        std::sort(items.begin(), items.end(),
                  [&](const Placed& a, const Placed& b) { return start(a.designed) < start(b.designed); });
        for (qsizetype i = 0; i < items.size(); ++i)
            for (qsizetype j = 0; j < i; ++j) {
                const QRect a = items[j].designed, b = items[i].designed;
                if (end(a) <= start(b) && overlaps(across0(a), across1(a), across0(b), across1(b)))
                    moved(items[i]) = std::max(moved(items[i]), moved(items[j]) + grown(items[j]));
            }
    };
    const auto left = [](const QRect& r) { return r.x(); };
    const auto right = [](const QRect& r) { return r.x() + r.width(); };
    const auto top = [](const QRect& r) { return r.y(); };
    const auto bottom = [](const QRect& r) { return r.y() + r.height(); };
    pushAlong(left, right, top, bottom, [](const Placed& p) { return p.growth.width(); },
              [](Placed& p) -> int& { return p.shift.rx(); });
    pushAlong(top, bottom, left, right, [](const Placed& p) { return p.growth.height(); },
              [](Placed& p) -> int& { return p.shift.ry(); });
}

// How far a container must grow along one axis: by as much as its contents
// now reach past where they reached before, so that it keeps its margin.
// Children that touched its far edge (a rule across the window) keep
// touching it, and stretch with it.
int growthAlong(QList<Placed>& items, int designedLength, bool across) {
    const auto from = [across](const Placed& p) { return across ? p.designed.x() : p.designed.y(); };
    const auto length = [across](const Placed& p) { return across ? p.designed.width() : p.designed.height(); };
    const auto shift = [across](const Placed& p) { return across ? p.shift.x() : p.shift.y(); };
    const auto grown = [across](Placed& p) -> int& { return across ? p.growth.rwidth() : p.growth.rheight(); };
    int reach = 0, reached = 0, growth = 0;
    for (Placed& p : items) {
        const int end = from(p) + length(p);
        if (end >= designedLength)
            growth = std::max(growth, shift(p) + grown(p));
        else {
            reach = std::max(reach, end);
            reached = std::max(reached, end + shift(p) + grown(p));
        }
    }
    growth = std::max(growth, reached - reach);
    for (Placed& p : items)
        if (from(p) + length(p) >= designedLength)
            grown(p) = growth - shift(p);
    return growth;
}

// Children placed by hand grow to their texts and move out of each other's
// way, and the container grows around them. Returns the container's growth.
QSize fitInside(QWidget* container, QSize designed) {
    if (container->layout()) {
        // A layout sizes its children by their hints; only panels among them
        // hold controls placed by hand, and a fixed-size container grows by
        // what they grew.
        QSize growth(0, 0);
        for (QWidget* child : placedChildren(container))
            if (isPanel(child) && !child->layout()) {
                const QSize d = designedGeometry(child).size();
                const QSize g = fitInside(child, d);
                setSize(child, d + g);
                child->setProperty(FittedProperty, child->geometry());
                growth = growth.expandedTo(g);
            }
        return growth;
    }
    QList<Placed> items;
    for (QWidget* child : placedChildren(container)) {
        const QRect d = designedGeometry(child);
        child->setGeometry(d); // measured at its designed size
        items.append({child, d, growthOf(child, d.size()), {}});
    }
    push(items);
    const QSize growth(growthAlong(items, designed.width(), true),
                       growthAlong(items, designed.height(), false));
    for (const Placed& p : std::as_const(items)) {
        p.widget->setGeometry(QRect(p.designed.topLeft() + p.shift, p.designed.size() + p.growth));
        p.widget->setProperty(FittedProperty, p.widget->geometry());
    }
    return growth;
}

// A window made wider for its title keeps its controls in the middle;
// those that ran from edge to edge stretch with it.
void centreAcross(QWidget* window, int width, int extra) {
    for (QWidget* child : placedChildren(window)) {
        QRect r = child->geometry();
        if (r.left() <= 0 && r.right() + 1 >= width)
            r.setWidth(r.width() + extra);
        else
            r.translate(extra / 2, 0);
        child->setGeometry(r);
        child->setProperty(FittedProperty, r);
    }
}

} // namespace

void fitToTexts(QWidget* window) {
    if (!window) return;
    window->ensurePolished(); // the skin's fonts first
    const QSize before = window->size();
    QSize designed = window->property(DesignedProperty).toSize();
    if (!designed.isValid() || window->property(FittedProperty).toSize() != before) designed = before;
    window->setProperty(DesignedProperty, designed);
    QSize fitted = designed + fitInside(window, designed);
    const int titleLack = titleWidthNeeded(window) - fitted.width();
    if (titleLack > 0) {
        fitted.rwidth() += titleLack;
        if (!window->layout()) centreAcross(window, fitted.width() - titleLack, titleLack);
    }
    // Only the size: a window given a position here would no longer be
    // centred over its owner by Qt, which QDialog does after the show event.
    if (fitted != before) setSize(window, fitted);
    window->setProperty(FittedProperty, window->size());
}

} // namespace pv
