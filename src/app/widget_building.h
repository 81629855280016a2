#pragma once
// What the hand-laid windows build their controls with: a child at a fixed
// place under its object name, and a colour given to one role of a palette.

#include <QPalette>
#include <QRect>
#include <QWidget>
#include <utility>

namespace pv {

// The form's and the buttons' background in every window.
inline constexpr QRgb FormBack = qRgb(0xEA, 0xEC, 0xEC);
inline constexpr QRgb ButtonBack = qRgb(0xFF, 0xFF, 0xC0);

// A new W(args..., parent) named `name` at `geometry`.
template <class W, class... A>
W* place(QWidget* parent, const char* name, QRect geometry, A&&... args) {
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

// Paints `role` of the widget's palette in `colour`, its background filled.
inline void paint(QWidget* w, QPalette::ColorRole role, QColor colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace pv
