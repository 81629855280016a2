/*
 * Gives the program's widgets their own look, laid over the desktop's Qt style. LoadSkin reads a
 * colour file into the style object, installs that object in the application and sets the
 * palettes; SetSkinStyle tags a widget with a name that the style looks up while painting and
 * measuring. For each kind of control a small function turns its state into a Box, and drawing,
 * inner rectangles and size hints are worked out from that same Box or from numbers that must
 * match it. What the skin does not recognise goes on to the base style.
 */
#include "app/skin.h"

#include "formats/outside_file.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <qdrawutil.h>

#include <variant>

namespace pv {
namespace {

// The skin's colours by the names the skin file gives them.
struct Colours {
    // These defaults make a whole skin by themselves. LoadSkin starts from them and a file
    // replaces just the colours it names.
    QColor ink{0x2d, 0x34, 0x40};       // text and outlines
    QColor titleInk{0x27, 0x30, 0x1a};  // titles and readouts
    QColor faintInk{0x8c, 0x90, 0x7f};  // disabled texts
    QColor oliveDark{0x5d, 0x6b, 0x2e}; // strong borders
    QColor oliveDeep{0x3f, 0x4a, 0x1a}; // focus, the armed tool's rim
    QColor oliveRim{0x8e, 0x9c, 0x56};  // borders
    QColor olive{0xc2, 0xcd, 0x95};     // the menu bar, selected menu items
    QColor oliveMid{0xa9, 0xb8, 0x74};  // pressed menu titles, the menu bar's rule
    QColor panel{0xb5, 0xc2, 0x83};     // tool box and toolbar
    QColor toolHover{0xdb, 0xe3, 0xb8};
    QColor toolPressed{0x97, 0xa6, 0x5e};
    QColor armedTool{0xff, 0xf5, 0xb0};
    QColor armedToolHover{0xff, 0xfb, 0xd6};
    QColor button{0xee, 0xf2, 0xdc};
    QColor buttonHover{0xf8, 0xfa, 0xee};
    QColor buttonPressed{0xc8, 0xd2, 0x9c};
    QColor buttonDisabled{0xe4, 0xe7, 0xd6};
    QColor buttonRimDisabled{0xb9, 0xc0, 0x9b};
    QColor cream{0xff, 0xff, 0xc0}; // dialog buttons
    QColor creamHover{0xff, 0xff, 0xdc};
    QColor creamPressed{0xf0, 0xe7, 0x8e};
    QColor creamDisabled{0xf4, 0xf3, 0xd8};
    QColor creamRim{0xa6, 0x9a, 0x4e};
    QColor creamRimHover{0x7b, 0x6f, 0x28};
    QColor creamRimDisabled{0xcc, 0xc6, 0xa0};
    QColor creamInkDisabled{0x9a, 0x97, 0x84};
    QColor field{0xfb, 0xfc, 0xf4};    // lists
    QColor fieldInk{0x1c, 0x22, 0x10}; // selected list and menu items
    QColor edit{0xff, 0xff, 0xff};     // text fields
    QColor editDisabled{0xee, 0xf0, 0xe4};
    QColor editInkDisabled{0x55, 0x5a, 0x48};
    QColor frame{0xa6, 0xad, 0x8a}; // named frames
    QColor mist{0xea, 0xec, 0xec};  // dialogs
    QColor menu{0xf7, 0xf8, 0xef};
    QColor menuInkDisabled{0xa0, 0xa3, 0x94};
    QColor menuRule{0xc9, 0xcf, 0xb0};
    QColor tip{0xff, 0xfb, 0xe0};
    QColor canvasFrame{123, 126, 196};
};

// Reads "name: #rrggbb;" lines; other lines (comments) and unknown names are
// passed over, so an older or newer file still gives a whole skin.
void readColours(const QByteArray& text, Colours& c) {
    // Points from the file's names straight into `c`, so the table must not outlive the call. A
    // new colour needs a member in Colours and an entry here; without the entry the file cannot
    // change it.
    const QHash<QString, QColor*> names{
        {"ink", &c.ink},
        {"title-ink", &c.titleInk},
        {"faint-ink", &c.faintInk},
        {"olive-dark", &c.oliveDark},
        {"olive-deep", &c.oliveDeep},
        {"olive-rim", &c.oliveRim},
        {"olive", &c.olive},
        {"olive-mid", &c.oliveMid},
        {"panel", &c.panel},
        {"tool-hover", &c.toolHover},
        {"tool-pressed", &c.toolPressed},
        {"armed-tool", &c.armedTool},
        {"armed-tool-hover", &c.armedToolHover},
        {"button", &c.button},
        {"button-hover", &c.buttonHover},
        {"button-pressed", &c.buttonPressed},
        {"button-disabled", &c.buttonDisabled},
        {"button-rim-disabled", &c.buttonRimDisabled},
        {"cream", &c.cream},
        {"cream-hover", &c.creamHover},
        {"cream-pressed", &c.creamPressed},
        {"cream-disabled", &c.creamDisabled},
        {"cream-rim", &c.creamRim},
        {"cream-rim-hover", &c.creamRimHover},
        {"cream-rim-disabled", &c.creamRimDisabled},
        {"cream-ink-disabled", &c.creamInkDisabled},
        {"field", &c.field},
        {"field-ink", &c.fieldInk},
        {"edit", &c.edit},
        {"edit-disabled", &c.editDisabled},
        {"edit-ink-disabled", &c.editInkDisabled},
        {"frame", &c.frame},
        {"mist", &c.mist},
        {"menu", &c.menu},
        {"menu-ink-disabled", &c.menuInkDisabled},
        {"menu-rule", &c.menuRule},
        {"tip", &c.tip},
        {"canvas-frame", &c.canvasFrame},
    };
    // Split by hand: a pattern engine would cost start-up more than the file.
    for (const QByteArray& raw : text.split('\n')) {
        // Trimming also removes the carriage return of files with Windows line ends.
        const QByteArray line = raw.trimmed();
        const qsizetype colon = line.indexOf(':');
        const qsizetype end = line.indexOf(';');
        // Refuses a line with no colon, with nothing before the colon, or with a missing semicolon
        // (-1) or one that stands before the colon. For "ink: #2d3440;" colon is 3 and end is 13,
        // and the value is cut from between them.
        if (colon <= 0 || end < colon) continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1, end - colon - 1).trimmed();
        // Only the full form counts: "#c2cd95" has 7 characters, while "#fff" is passed over and
        // the colour keeps its former value. The size is tested first, so value[0] is not read
        // from an empty value.
        if (value.size() != 7 || value[0] != '#') continue;
        bool ok = false;
        const uint rgb = value.mid(1).toUInt(&ok, 16);
        if (!ok) continue;
        // An unknown name yields a null pointer and is skipped. When a name comes twice, the later
        // line wins. The colour is set fully opaque.
        if (QColor* slot = names.value(QString::fromLatin1(name))) *slot = QColor::fromRgb(rgb);
    }
}

// A box as the skin draws it: a ground, a border of one width on every side
// (or under it only) and round corners, the room inside the border.
struct Box {
    // A colour left as a default QColor is invalid, and drawBox takes that as "draw nothing" for
    // the ground or the rim.
    QColor back;
    QColor rim;
    int width = 0;
    int radius = 0;
    QMargins padding;
    bool bottomOnly = false;

    QRect inside(const QRect& r) const {
        const QMargins border =
            bottomOnly ? QMargins(0, 0, 0, width) : QMargins(width, width, width, width);
        return r.marginsRemoved(border);
    }
    // What is left for text or icon: a 100 x 24 button with a rim of 1 and padding 10, 3, 10, 3
    // has 100 - 2 - 20 = 78 by 24 - 2 - 6 = 16 pixels inside.
    QRect contents(const QRect& r) const { return inside(r).marginsRemoved(padding); }
};

bool visible(const QColor& c) {
    return c.isValid() && c.alpha() > 0;
}

// The corner radius a rectangle has room for: none when two corners would meet.
int roomForRadius(const QRect& r, int radius) {
    // A radius of 6 needs 12 pixels each way, so a box 10 high gets square corners; one exactly 12
    // high still gets round ones.
    return 2 * radius > r.width() || 2 * radius > r.height() ? 0 : radius;
}

// Ground and border, antialiased: the ground follows the middle of the border
// line round the corners, the border is four bars and the arcs between them.
void drawBox(QPainter* p, const QRect& r, const Box& b) {
    // Round corners come only with a border: a box of width 0 is filled as a plain rectangle
    // whatever its radius.
    const int radius = b.width > 0 ? roomForRadius(r, b.radius) : 0;
    // QRectF's right() and bottom() are x + width and y + height, not one less as in QRect. The
    // sums below count on that.
    const QRectF f(r);
    const qreal w = b.width, half = w / 2;
    const bool aa = p->testRenderHint(QPainter::Antialiasing);
    if (visible(b.back)) {
        if (radius == 0 || b.bottomOnly) {
            p->fillRect(r, b.back);
        } else {
            // The diameter of the border's middle line: radius 5 with a border of 1 gives 9. The
            // path runs clockwise from the top left, and the negative sweeps are clockwise too,
            // since Qt counts angles the other way. Ending the ground under the middle of the rim
            // keeps its soft edge from showing outside it.
            const qreal d = 2 * radius - w;
            QPainterPath path;
            path.moveTo(f.x() + radius, f.y() + half);
            path.lineTo(f.right() - radius, f.y() + half);
            const qreal right = f.right() - half, bottom = f.bottom() - half, left = f.x() + half;
            path.arcTo(right - 2 * radius + w, f.y() + half, d, d, 90, -90);
            path.lineTo(right, f.bottom() - radius);
            path.arcTo(right - 2 * radius + w, bottom - 2 * radius + w, d, d, 0, -90);
            path.lineTo(f.x() + radius, bottom);
            path.arcTo(left, f.bottom() - 2 * radius + half, d, d, 270, -90);
            path.lineTo(left, f.y() + radius);
            path.arcTo(left, f.y() + half, d, d, 180, -90);
            path.closeSubpath();
            p->setRenderHint(QPainter::Antialiasing);
            p->fillPath(path, b.back);
            // Puts back the hint the caller had, as no save and restore surrounds the ground.
            p->setRenderHint(QPainter::Antialiasing, aa);
        }
    }
    if (b.width <= 0 || !visible(b.rim)) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Bars and arcs take turns on the same painter, so each sets both pen and brush rather than
    // relying on what the last one left.
    const auto bar = [&](const QRectF& rect) {
        p->setPen(Qt::NoPen);
        p->setBrush(b.rim);
        p->drawRect(rect);
    };
    // A single bar along the lower edge, with no corners to join.
    if (b.bottomOnly) {
        bar(QRectF(f.x(), f.y() + f.height() - w, f.width(), w));
        p->restore();
        return;
    }
    // The arcs follow the middle of the border. With R = 5 and w = 2, d is 8: a circle of radius 4
    // whose pen covers the ring from 3 to 5, which meets the bars flush.
    const qreal R = radius, d = 2 * R - w;
    // Square caps run half the pen's width past each end, so an arc overlaps its bar and the other
    // half of its corner instead of leaving a seam.
    QPen pen(b.rim, w, Qt::SolidLine, Qt::SquareCap);
    const auto arc = [&](qreal x, qreal y, int start, int span) {
        p->setBrush(Qt::NoBrush);
        p->setPen(pen);
        // drawArc counts in sixteenths of a degree, positive being counter-clockwise. Each corner
        // is made of two spans of 45 degrees, one drawn with each neighbouring side.
        p->drawArc(QRectF(x, y, d, d), start * 16, span * 16);
    };
    const qreal x0 = f.x(), y0 = f.y(), x1 = f.x() + f.width(), y1 = f.y() + f.height();
    // bottom, right, left, top: the order in which the later ones cover the joins
    bar(QRectF(x0 + R, y1 - w, f.width() - 2 * R, w));
    // With no radius the bars already run the full length of the sides and meet at the corners, so
    // there is nothing to join.
    if (R > 0) {
        arc(x0 + half, y1 - 2 * R + half, -90, -45);
        arc(x1 - 2 * R + half, y1 - 2 * R + half, -90, 45);
    }
    bar(QRectF(x1 - w, y0 + R, w, f.height() - 2 * R));
    if (R > 0) {
        arc(x1 - 2 * R + half, y0 + half, 45, -45);
        arc(x1 - 2 * R + half, y1 - 2 * R + half, 315, 45);
    }
    bar(QRectF(x0, y0 + R, w, f.height() - 2 * R));
    if (R > 0) {
        arc(x0 + half, y0 + half, 135, 45);
        arc(x0 + half, y1 - 2 * R + half, 180, 45);
    }
    bar(QRectF(x0 + R, y0, f.width() - 2 * R, w));
    if (R > 0) {
        arc(x0 + half, y0 + half, 135, -45);
        arc(x1 - 2 * R + half, y0 + half, 45, 45);
    }
    p->restore();
}

// The name SetSkinStyle stored on the widget. A null widget or one without a name gives an empty
// string, which matches none of the skin's names.
QString styleOf(const QWidget* w) {
    return w ? w->property("skinStyle").toString() : QString();
}

bool isSkinTool(const QWidget* w) {
    // qobject_cast turns null into null, so callers may pass a missing widget.
    if (!qobject_cast<const QToolButton*>(w)) return false;
    const QString s = styleOf(w);
    return s == QLatin1String("BoxTool") || s == QLatin1String("BarTool");
}

// A line edit inside a list or spin box belongs to its owner's look.
bool isOwnLineEdit(const QWidget* w) {
    if (!qobject_cast<const QLineEdit*>(w)) return false;
    const QWidget* parent = w->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent);
}

// Reads the widget without a null check: call it after isOwnLineEdit, which refuses null, or with
// a widget known to exist.
bool isReadout(const QWidget* w) {
    return w->objectName() == QLatin1String("lblD") ||
           w->objectName() == QLatin1String("lblMsePos");
}

bool inComboBox(const QWidget* w) {
    // Climbs the whole parent chain, because a list's popup view sits in a container of its own
    // and is not a direct child of the combo box. The search starts at the parent, so the combo
    // box itself does not count.
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

bool inSmallForm(const QWidget* w) {
    // Starts at the widget itself, unlike inComboBox. Dialogs with another style name are passed
    // over and the climb goes on.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QDialog*>(p) && styleOf(p) == QLatin1String("smallForm"))
            return true;
    return false;
}

void setAll(QPalette& p, QPalette::ColorRole role, const QColor& c) {
    // A palette keeps its colours apart for active, inactive and disabled widgets; setting one
    // group alone would let the colour change when the window loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, c);
}

void setTexts(QPalette& p, QPalette::ColorGroup group, const QColor& c) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(group, role, c);
    QColor placeholder = c;
    // Placeholder text is the same ink at half strength: an alpha of 255 becomes 256 / 2 = 128.
    placeholder.setAlpha((c.alpha() + 1) / 2);
    p.setColor(group, QPalette::PlaceholderText, placeholder);
}

void setTexts(QPalette& p, const QColor& c) {
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        setTexts(p, group, c);
}

// The style itself. Each override picks out the widgets it knows and returns early for them; a
// case that only breaks falls through to QProxyStyle at the end of the function. State lives in
// the option passed in, so the object holds nothing but the colours.
class SkinStyle : public QProxyStyle {
  public:
    // The proxy takes ownership of `base`, which therefore must not belong to anyone else.
    explicit SkinStyle(QStyle* base) : QProxyStyle(base) {}
    // Public because LoadSkin fills it in. A change here shows at the next painting, but palettes
    // that polish has already handed out keep the old colours.
    Colours c;

    Box panelBox() const { return {c.panel, c.oliveRim, 1, 6, {}}; }

    // Later tests override earlier ones: pressed beats hover, and an armed tool beats both.
    // `armable` is false for toolbar buttons, so a checked one gets no armed look.
    Box toolBox(const QStyleOption* o, bool armable) const {
        Box b{QColor(), QColor(), 1, 5, QMargins(2, 2, 2, 2)};
        const bool enabled = o->state & State_Enabled;
        const bool hover = enabled && (o->state & State_MouseOver);
        if (hover) b.back = c.toolHover, b.rim = c.oliveRim;
        if (o->state & State_Sunken) b.back = c.toolPressed, b.rim = c.oliveDark;
        if (armable && (o->state & State_On)) {
            b.back = hover ? c.armedToolHover : c.armedTool;
            // The thicker rim comes out of the contents, not out of the button's size, so the tool
            // box does not shift when a tool is armed.
            b.width = 2;
            b.rim = c.oliveDeep;
        }
        // Comes last so that it also clears the armed look: a disabled tool shows its icon without
        // ground or rim.
        if (!enabled) b.back = b.rim = QColor();
        return b;
    }

    // Works out the box and, through `ink`, the text colour; `ink` must not be null. Measuring
    // code calls it too and throws the ink away.
    Box pushButtonBox(const QStyleOptionButton* o, const QWidget* w, QColor* ink) const {
        const bool enabled = o->state & State_Enabled;
        const bool hover = enabled && (o->state & State_MouseOver);
        const bool pressed = o->state & State_Sunken;
        const QString style = styleOf(w);
        Box b{c.button, c.oliveRim, 1, 4, QMargins(10, 3, 10, 3)};
        // The cream dialog buttons return before the default and focus rules below, so neither of
        // those changes their rim.
        if (style == QLatin1String("Button")) {
            b.back = c.cream, b.rim = c.creamRim;
            if (hover) b.back = c.creamHover, b.rim = c.creamRimHover;
            if (pressed) b.back = c.creamPressed;
            if (!enabled) b.back = c.creamDisabled, b.rim = c.creamRimDisabled;
            *ink = enabled ? c.ink : c.creamInkDisabled;
            return b;
        }
        if (hover) b.back = c.buttonHover, b.rim = c.oliveDark;
        if (pressed) b.back = c.buttonPressed;
        // The default button is told by a rim of 2 instead of 1. That makes its contents a pixel
        // smaller on each side, and sizeFromContents adds the difference back.
        if (o->features & QStyleOptionButton::DefaultButton) b.width = 2, b.rim = c.oliveDark;
        if (o->state & State_HasFocus) b.rim = c.oliveDeep;
        if (!enabled) b.back = c.buttonDisabled, b.rim = c.buttonRimDisabled;
        // A swatch shows the colour of its own palette whatever its state, so this must follow the
        // hover, pressed and disabled grounds.
        if (style == QLatin1String("Swatch")) b.back = o->palette.color(QPalette::Button);
        *ink = enabled ? c.ink : c.faintInk;
        return b;
    }

    Box comboBox(const QStyleOption* o, const QWidget* w, QColor* ink) const {
        const bool enabled = o->state & State_Enabled;
        Box b{c.field, c.oliveRim, 1, 4, QMargins(4, 1, 4, 1)};
        if (enabled && (o->state & State_MouseOver)) b.rim = c.oliveDark;
        if (!enabled) b.back = c.buttonDisabled;
        // Set last, so a list styled as "Button" keeps the cream ground and rim under the pointer
        // and when disabled; there only the ink tells the disabled state.
        if (styleOf(w) == QLatin1String("Button")) b.back = c.cream, b.rim = c.creamRim;
        *ink = enabled ? c.ink : c.faintInk;
        return b;
    }

    Box lineEditBox(const QStyleOption* o, const QWidget* w) const {
        // An empty Box has no ground, rim or padding, so the readout shows as bare text and its
        // size hint grows by nothing.
        if (isReadout(w)) return {};
        Box b{c.edit, c.oliveRim, 1, 3, QMargins(3, 1, 3, 1)};
        if (o->state & State_HasFocus) b.rim = c.oliveDeep;
        if (!(o->state & State_Enabled)) b.back = c.editDisabled;
        return b;
    }

    Box groupBox(const QWidget* w) const {
        if (w && w->objectName() == QLatin1String("frameBW")) return {QColor(), QColor(), 0, 0, {}};
        if (styleOf(w) == QLatin1String("Frame"))
            return {QColor(), c.frame, 1, 5, QMargins(0, 4, 0, 0)};
        return {QColor(), c.oliveRim, 1, 5, QMargins(0, 4, 0, 0)};
    }
    int groupBoxTopMargin(const QWidget* w) const {
        // The frame starts 8 pixels below the widget's top, which lets its upper rim run behind
        // the title instead of over it. The same number goes into the frame and contents
        // rectangles and the size hint.
        return w && w->objectName() == QLatin1String("frameBW") ? 0 : 8;
    }

    // The frames the skin gives a border of its own: their box, if any.
    bool frameBox(const QWidget* w, Box* b) const {
        // Labels are frames as well, so tagged labels come through here. On false `*b` is left
        // untouched; on true it has been filled before the value is returned.
        if (!w || !qobject_cast<const QFrame*>(w)) return false;
        const QString style = styleOf(w);
        if (style == QLatin1String("Frame")) return *b = {QColor(), c.frame, 1, 5, {}}, true;
        if (style == QLatin1String("CanvasFrame"))
            return *b = {QColor(), c.canvasFrame, 5, 0, {}}, true;
        if (style == QLatin1String("ColourReadout"))
            return *b = {QColor(), QColor(), 0, 0, QMargins(2, 0, 2, 0)}, true;
        if (qobject_cast<const QAbstractItemView*>(w) && inComboBox(w))
            return *b = {QColor(), c.oliveDark, 1, 0, {}}, true;
        // Qt's tool tip class is private, so it can only be recognised by name.
        if (w->inherits("QTipLabel"))
            return *b = {c.tip, c.oliveDark, 1, 0, QMargins(4, 2, 4, 2)}, true;
        return false;
    }

    Box menuBox() const { return {c.menu, c.oliveDark, 1, 0, QMargins(0, 3, 0, 3)}; }
    Box menuItemBox(const QStyleOptionMenuItem* o, QColor* ink) const {
        // The margins of 22, 24, 4 and 4 return as plain sums in sizeFromContents under
        // CT_MenuItem; change both together or texts will be cut off.
        Box b{QColor(), QColor(), 0, 0, QMargins(22, 4, 24, 4)};
        *ink = c.ink;
        if (o->state & State_Selected) b.back = c.olive, *ink = c.fieldInk;
        // Tested after the selection, so a disabled item under the pointer keeps the olive ground
        // but has the disabled ink.
        if (!(o->state & State_Enabled)) *ink = c.menuInkDisabled;
        return b;
    }
    Box menuBarBox() const {
        Box b{c.olive, c.oliveMid, 1, 0, {}};
        b.bottomOnly = true;
        return b;
    }
    Box menuBarItemBox(const QStyleOption* o) const {
        // Padding of 8 at the sides and 3 above and below, matched by the 16 x 6 that
        // CT_MenuBarItem adds.
        Box b{QColor(), QColor(), 0, 3, QMargins(8, 3, 8, 3)};
        if (o->state & State_Selected) b.back = c.toolHover;
        if (o->state & State_Sunken) b.back = c.oliveMid;
        return b;
    }

    // --- polish -----------------------------------------------------------

    void polish(QWidget* w) override {
        // The base style goes first so that the skin's settings are the ones that last.
        // SetSkinStyle runs this again on a widget already shown, so the steps below must bear
        // being repeated.
        QProxyStyle::polish(w);
        const QString style = styleOf(w);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The ground is the skin's, round at the corners: the palette's fill would square them.
            b->setAutoFillBackground(false);
            // Only ever raised, so a larger minimum set by the form stays and a second polish
            // changes nothing. 24 is also the height sizeFromContents gives a one-line button.
            b->setMinimumHeight(std::max(b->minimumHeight(), 24));
            if (style == QLatin1String("Swatch"))
                b->setMinimumWidth(std::max(b->minimumWidth(), 70));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            combo->setAutoFillBackground(false);
            combo->setMinimumHeight(std::max(combo->minimumHeight(), 20));
        } else if (isOwnLineEdit(w)) {
            w->setAutoFillBackground(false);
            if (isReadout(w)) {
                QPalette p = w->palette();
                setTexts(p, c.titleInk);
                w->setPalette(p);
            }
        } else if (qobject_cast<QGroupBox*>(w)) {
            // A frame takes the dialog's title ink when the dialog is a small
            // form by the time the frame is shown or named.
            w->setProperty("pvFormTitle", inSmallForm(w));
        } else if (qobject_cast<QMenu*>(w)) {
            // Also the ground of a list's popup, which takes a menu's palette.
            QPalette p = w->palette();
            setTexts(p, c.ink);
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                setAll(p, role, c.menu);
            w->setPalette(p);
        } else if (qobject_cast<QMenuBar*>(w)) {
            // With this attribute Qt asks the style for the widget's background as PE_Widget, and
            // drawPrimitive paints the bar there. Without it the skin's ground would not appear.
            w->setAttribute(Qt::WA_StyledBackground);
        } else if (style == QLatin1String("ToolBox") || style == QLatin1String("ToolBar")) {
            w->setAttribute(Qt::WA_StyledBackground);
            w->setAutoFillBackground(false);
        } else if (style == QLatin1String("Title")) {
            QFont f = w->font();
            // Setting the font again on a second polish would send a needless font change through
            // the widget.
            if (!f.bold()) {
                f.setBold(true);
                w->setFont(f);
            }
            QPalette p = w->palette();
            // The disabled group is left out on purpose of meaning: a disabled title keeps the
            // disabled ink it already had.
            setTexts(p, QPalette::Active, c.titleInk);
            setTexts(p, QPalette::Inactive, c.titleInk);
            w->setPalette(p);
        } else if (style == QLatin1String("smallForm") && qobject_cast<QDialog*>(w)) {
            // The ground only: the controls on it keep the grounds of their own palettes.
            w->setAttribute(Qt::WA_StyledBackground);
        } else if (style == QLatin1String("ColourReadout")) {
            QPalette p = w->palette();
            setTexts(p, Qt::white);
            setAll(p, QPalette::Base, Qt::black);
            setAll(p, QPalette::Window, Qt::black);
            w->setPalette(p);
            w->setAutoFillBackground(true);
        } else if (qobject_cast<QAbstractItemView*>(w) && inComboBox(w)) {
            QPalette p = w->palette();
            setTexts(p, c.ink);
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                setAll(p, role, c.field);
            // The selected row takes the colours of a selected menu item, olive under the dark
            // field ink.
            setAll(p, QPalette::Highlight, c.olive);
            setAll(p, QPalette::HighlightedText, c.fieldInk);
            w->setPalette(p);
        }
    }
    using QProxyStyle::polish;

    // --- drawing ----------------------------------------------------------

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* o, QPainter* p,
                       const QWidget* w) const override {
        switch (pe) {
        case PE_Widget: {
            const QString style = styleOf(w);
            if (style == QLatin1String("ToolBox") || style == QLatin1String("ToolBar"))
                return drawBox(p, o->rect, panelBox());
            if (qobject_cast<const QMenuBar*>(w)) return drawBox(p, o->rect, menuBarBox());
            if (style == QLatin1String("smallForm") && qobject_cast<const QDialog*>(w))
                return p->fillRect(o->rect, c.mist);
            // Widgets that are none of these get the base style's background at the end of the
            // function.
            break;
        }
        case PE_PanelLineEdit:
            if (isOwnLineEdit(w)) return drawBox(p, o->rect, lineEditBox(o, w));
            // The field inside a list draws no panel, because the list has already drawn its
            // ground and rim under it.
            if (w && qobject_cast<const QComboBox*>(w->parentWidget())) return;
            break;
        case PE_PanelTipLabel:
            if (w && w->inherits("QTipLabel")) {
                Box b;
                frameBox(w, &b);
                return drawBox(p, o->rect, b);
            }
            break;
        case PE_IndicatorRadioButton:
        case PE_IndicatorCheckBox:
            if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w))
                return QProxyStyle::drawPrimitive(pe, optionOf(desktopShades(o, w)), p, w);
            break;
        case PE_Frame:
        case PE_PanelScrollAreaCorner:
            // The changed copy is a temporary, which lives until the whole call has finished; the
            // pointer from optionOf must not be kept beyond it.
            if (w) return QProxyStyle::drawPrimitive(pe, optionOf(desktopShades(o, w)), p, w);
            break;
        case PE_PanelMenu:
            if (qobject_cast<const QMenu*>(w)) return drawBox(p, o->rect, menuBox());
            break;
        case PE_FrameMenu:
            // Nothing left to draw: the rim came with the ground under PE_PanelMenu.
            if (qobject_cast<const QMenu*>(w)) return;
            break;
        case PE_PanelMenuBar:
            // The ground and the rule below it were painted as the widget's background under
            // PE_Widget.
            if (qobject_cast<const QMenuBar*>(w)) return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(pe, o, p, w);
    }

    // The controls the desktop's style draws take the shades of their rims
    // from the desktop palette, not from the form's ground under them.
    // QStyleOption has no virtual destructor, so the copy is held as its own
    // type rather than through a pointer to the base.
    using ShadedOption = std::variant<QStyleOption, QStyleOptionFrame, QStyleOptionSlider, QStyleOptionButton>;
    // Copies the option as the type it really is, since the base style casts it back to read the
    // fields of that type. An option of a type not listed is copied with the common fields alone,
    // so a control that needs more must get its type added to ShadedOption.
    static ShadedOption desktopShades(const QStyleOption* o, const QWidget* w) {
        ShadedOption copy;
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(o))
            copy = *f;
        else if (const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(o))
            copy = *s;
        else if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o))
            copy = *b;
        else
            copy = *o;
        // The palette the application holds for this kind of widget, not the widget's own, which
        // may carry the form's ground.
        const QBrush ground = QApplication::palette(w).brush(QPalette::Window);
        std::visit([&](QStyleOption& held) { held.palette.setBrush(QPalette::Window, ground); }, copy);
        return copy;
    }
    static const QStyleOption* optionOf(const ShadedOption& held) {
        return std::visit([](const QStyleOption& o) { return &o; }, held);
    }

    void drawControl(ControlElement ce, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override {
        switch (ce) {
        case CE_PushButton:
        case CE_PushButtonBevel:
            if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
                b && qobject_cast<const QPushButton*>(w)) {
                QColor ink;
                const Box box = pushButtonBox(b, w, &ink);
                drawBox(p, b->rect, box);
                // The bevel alone was asked for: ground and rim without text or focus mark.
                if (ce == CE_PushButtonBevel) return;
                QStyleOptionButton label(*b);
                label.rect = box.contents(b->rect);
                label.palette.setBrush(QPalette::ButtonText, ink);
                QProxyStyle::drawControl(CE_PushButtonLabel, &label, p, w);
                if (b->state & State_HasFocus) {
                    QStyleOptionFocusRect focus;
                    // Copies just the part common to all options, such as state, palette and
                    // direction, into the focus option. The rectangle copied along with it is the
                    // whole button's, so it is replaced next.
                    focus.QStyleOption::operator=(*b);
                    focus.rect = label.rect;
                    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, w);
                }
                return;
            }
            break;
        case CE_MenuItem:
            if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o)) {
                if (qobject_cast<const QMenu*>(w)) return drawMenuItem(m, p, w);
                if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
                    // A list's rows drawn as menu items, on the list's own ground.
                    QColor ink;
                    // The option is the row's, not the list's, so a disabled row in an enabled
                    // list gets the faint ink.
                    const Box box = comboBox(o, combo, &ink);
                    QStyleOptionMenuItem item(*m);
                    for (const auto role :
                         {QPalette::Button, QPalette::Window, QPalette::Highlight})
                        item.palette.setColor(role, box.back);
                    item.palette.setColor(QPalette::Light, box.back.lighter(115));
                    item.palette.setColor(QPalette::Midlight, box.back.lighter(107));
                    item.palette.setColor(QPalette::Dark, box.back.darker(150));
                    item.palette.setColor(QPalette::Shadow, box.back.darker(300));
                    for (const auto role : {QPalette::ButtonText, QPalette::WindowText,
                                            QPalette::Text, QPalette::HighlightedText})
                        item.palette.setColor(role, ink);
                    // Rows that are not selected have no ground of their own, and the popup's
                    // colour shows through.
                    if (!(o->state & State_Selected)) {
                        item.palette.setColor(QPalette::Window, Qt::transparent);
                        item.palette.setColor(QPalette::Button, Qt::transparent);
                    }
                    return QProxyStyle::drawControl(ce, &item, p, w);
                }
            }
            break;
        case CE_MenuEmptyArea:
            if (qobject_cast<const QMenu*>(w)) return;
            break;
        case CE_MenuBarEmptyArea:
            if (qobject_cast<const QMenuBar*>(w)) return;
            break;
        case CE_MenuBarItem:
            if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
                m && qobject_cast<const QMenuBar*>(w)) {
                const Box box = menuBarItemBox(o);
                drawBox(p, m->rect, box);
                int flags =
                    Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
                // The show flag alone underlines the access key. The hide flag still swallows the
                // "&" but leaves out the line, as the desktop's setting asks.
                if (!proxy()->styleHint(SH_UnderlineShortcut, m, w)) flags |= Qt::TextHideMnemonic;
                proxy()->drawItemText(p, box.contents(m->rect), flags, m->palette,
                                      m->state & State_Enabled, m->text, QPalette::ButtonText);
                return;
            }
            break;
        case CE_ComboBoxLabel:
            if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
                cb && qobject_cast<const QComboBox*>(w))
                return drawComboLabel(cb, p, w);
            break;
        case CE_ShapedFrame: {
            Box b;
            if (frameBox(w, &b)) {
                // Only the rim is wanted here. The tip is the one frame box with a ground, and
                // PE_PanelTipLabel paints that.
                b.back = QColor();
                return drawBox(p, o->rect, b);
            }
            if (w) return QProxyStyle::drawControl(ce, optionOf(desktopShades(o, w)), p, w);
            break;
        }
        default:
            break;
        }
        QProxyStyle::drawControl(ce, o, p, w);
    }

    // Draws one row from the ground up: box, then icon or check mark, then text and shortcut, then
    // the submenu arrow. The space it uses must agree with what sizeFromContents reserves under
    // CT_MenuItem.
    void drawMenuItem(const QStyleOptionMenuItem* m, QPainter* p, const QWidget* w) const {
        if (m->menuItemType == QStyleOptionMenuItem::Separator) {
            // A separator row is 7 pixels high, so taking 3 off above and below leaves a line of
            // 1, set in by 8 at each end.
            p->fillRect(m->rect.adjusted(8, 3, -8, -3), c.menuRule);
            return;
        }
        QColor ink;
        const Box box = menuItemBox(m, &ink);
        drawBox(p, m->rect, box);
        QStyleOptionMenuItem mi(*m);
        mi.palette.setColor(QPalette::Window, c.menu);
        setTexts(mi.palette, ink);
        mi.palette.setColor(QPalette::ButtonText, ink);
        mi.palette.setColor(QPalette::HighlightedText, ink);
        // The width of the menu's widest icon, not this item's, so that the texts of items with
        // and without icons line up.
        int textOffset = m->maxIconWidth;
        if (!mi.icon.isNull()) {
            const int side = proxy()->pixelMetric(PM_SmallIconSize, m, w);
            const QIcon::Mode mode = !(m->state & State_Enabled)   ? QIcon::Disabled
                                     : (m->state & State_Selected) ? QIcon::Active
                                                                   : QIcon::Normal;
            // A checked item with an icon shows the icon's "on" picture; the check mark is drawn
            // only for items without one.
            const bool on = m->checkType != QStyleOptionMenuItem::NotCheckable && m->checked;
            const QPixmap pm = mi.icon.pixmap(QSize(side, side), p->device()->devicePixelRatio(),
                                              mode, on ? QIcon::On : QIcon::Off);
            // On a high-density screen the pixmap has more pixels than it covers; placing it needs
            // the size in the painter's units.
            const QSize size = pm.deviceIndependentSize().toSize();
            QRect iconRect =
                QStyle::alignedRect(m->direction, Qt::AlignLeft | Qt::AlignVCenter, size, m->rect);
            p->drawPixmap(iconRect.topLeft(), pm);
        } else if (m->menuHasCheckableItems) {
            // Measured even when this item has no mark, because one checkable item in the menu
            // moves the texts of the others over too.
            const QSize mark(QProxyStyle::pixelMetric(PM_IndicatorWidth, nullptr, w),
                             QProxyStyle::pixelMetric(PM_IndicatorHeight, nullptr, w));
            const QRect markRect =
                QStyle::alignedRect(m->direction, Qt::AlignLeft | Qt::AlignVCenter,
                                    QSize(mark.width(), mark.height()), m->rect);
            if (m->checkType != QStyleOptionMenuItem::NotCheckable && m->checked) {
                QStyleOptionMenuItem check(mi);
                check.rect = markRect;
                check.state |= State_On;
                proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &check, p, w);
            }
            textOffset = std::max(m->maxIconWidth, markRect.width());
        }
        const QFont font = p->font();
        p->setFont(m->font);
        // Take a row 200 wide with 20 for icons and 50 reserved for shortcuts. The padding leaves
        // x = 22 to 175, the icon column moves the left edge to 42, and taking off the shortcuts
        // leaves 84 pixels, up to x = 125. Shortcuts go from there to 175.
        QRect text = box.contents(m->rect);
        text.setLeft(text.left() + textOffset);
        text.setWidth(text.width() - m->reservedShortcutWidth);
        // Positions are worked out left to right and mirrored here for right-to-left menus, so
        // `text` itself must stay unmirrored for the shortcut rectangle below.
        const QRect shown = QStyle::visualRect(m->direction, m->rect, text);
        p->setPen(ink);
        QStringView s(mi.text);
        if (!s.isEmpty()) {
            int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                        Qt::TextSingleLine;
            if (!proxy()->styleHint(SH_UnderlineShortcut, m, w)) flags |= Qt::TextHideMnemonic;
            // Qt puts the shortcut after a tab in the item's text: "Open\tCtrl+O" is drawn as two
            // pieces, each in its own column.
            const qsizetype tab = s.indexOf(u'\t');
            if (tab >= 0) {
                const QRect inside = box.contents(m->rect);
                const QRect keys = QStyle::visualRect(
                    m->direction, inside,
                    QRect(text.topRight(), QPoint(inside.right(), text.bottom())));
                p->drawText(keys, flags, s.mid(tab + 1).toString());
                s = s.left(tab);
            }
            p->drawText(shown, flags, s.toString());
        }
        if (m->menuItemType == QStyleOptionMenuItem::SubMenu) {
            QStyleOptionMenuItem arrow(mi);
            // The 13 pixels of the arrow fit into the 24 kept free at the end of the row, so it
            // does not touch the text.
            arrow.rect = QStyle::alignedRect(m->direction, Qt::AlignRight | Qt::AlignVCenter,
                                             QSize(13, 13), m->rect);
            proxy()->drawPrimitive(m->direction == Qt::RightToLeft ? PE_IndicatorArrowLeft
                                                                   : PE_IndicatorArrowRight,
                                   &arrow, p, w);
        }
        // The font is put back by hand, since no save and restore surrounds this function.
        p->setFont(font);
    }

    void drawComboLabel(const QStyleOptionComboBox* cb, QPainter* p, const QWidget* w) const {
        QRect edit = subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w);
        p->save();
        // Keeps a long text or a large icon from running on to the drop-down button.
        p->setClipRect(edit);
        if (!cb->currentIcon.isNull()) {
            const QIcon::Mode mode = cb->state & State_Enabled ? QIcon::Normal : QIcon::Disabled;
            const QPixmap pm =
                cb->currentIcon.pixmap(cb->iconSize, p->device()->devicePixelRatio(), mode);
            QRect iconRect(edit);
            iconRect.setWidth(cb->iconSize.width());
            iconRect =
                alignedRect(cb->direction, Qt::AlignLeft | Qt::AlignVCenter, iconRect.size(), edit);
            proxy()->drawItemPixmap(p, iconRect, Qt::AlignCenter, pm);
            const int spacing = 6;
            // Moves the field past the icon and a gap of 6 without making it narrower; the clip
            // set above cuts off what now sticks out.
            edit.translate(cb->direction == Qt::RightToLeft ? -spacing - cb->iconSize.width()
                                                            : cb->iconSize.width() + spacing,
                           0);
        }
        // An editable list shows its text in the line edit inside it, and drawing it here as well
        // would print it twice.
        if (!cb->currentText.isEmpty() && !cb->editable) {
            QColor ink;
            comboBox(cb, w, &ink);
            QPalette pal(cb->palette);
            pal.setBrush(QPalette::Text, ink);
            proxy()->drawItemText(p, edit, cb->textAlignment, pal, cb->state & State_Enabled,
                                  cb->currentText, QPalette::Text);
        }
        p->restore();
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        switch (cc) {
        case CC_ToolButton:
            if (const auto* t = qstyleoption_cast<const QStyleOptionToolButton*>(o);
                t && isSkinTool(w)) {
                // Only tools of the tool box can look armed.
                const Box box = toolBox(o, styleOf(w) == QLatin1String("BoxTool"));
                drawBox(p, o->rect, box);
                QStyleOptionToolButton label(*t);
                label.rect = box.contents(o->rect);
                QProxyStyle::drawControl(CE_ToolButtonLabel, &label, p, w);
                return;
            }
            break;
        case CC_ComboBox:
            if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
                cb && qobject_cast<const QComboBox*>(w)) {
                QColor ink;
                const Box box = comboBox(o, w, &ink);
                drawBox(p, o->rect, box);
                // The caller may ask for the field alone, and then the ground and rim are all
                // there is to draw.
                if (!(o->subControls & SC_ComboBoxArrow)) return;
                // The drop-down button of the classic look, in the list's colours.
                QPalette pal(cb->palette);
                pal.setColor(QPalette::Button, box.back);
                pal.setColor(QPalette::Window, box.back);
                pal.setColor(QPalette::Light, box.back.lighter(115));
                pal.setColor(QPalette::Midlight, box.back.lighter(107));
                pal.setColor(QPalette::Dark, box.back.darker(150));
                pal.setColor(QPalette::Shadow, box.back.darker(300));
                for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
                    pal.setColor(role, ink);
                QRect ar = subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, w);
                const bool sunken =
                    cb->activeSubControls == SC_ComboBoxArrow && (cb->state & State_Sunken);
                if (sunken) {
                    p->setPen(pal.dark().color());
                    p->setBrush(pal.brush(QPalette::Button));
                    // drawRect with a one-pixel pen covers one pixel more than the rectangle's
                    // size, hence the -1 at right and bottom.
                    p->drawRect(ar.adjusted(0, 0, -1, -1));
                } else {
                    // Light and button colours trade places for the raised edge only; the face is
                    // filled with the plain button colour, passed separately.
                    QPalette shade(pal);
                    shade.setColor(QPalette::Button, pal.light().color());
                    shade.setColor(QPalette::Light, pal.button().color());
                    qDrawWinButton(p, ar, shade, false, &pal.brush(QPalette::Button));
                }
                ar.adjust(2, 2, -2, -2);
                QStyleOption arrow;
                // Together with the line above this takes 3 pixels off each side, so the 16-pixel
                // column leaves 10 for the arrow.
                arrow.rect = ar.adjusted(1, 1, -1, -1);
                arrow.palette = pal;
                // The option starts with no state and receives just the bits the arrow should
                // show; the hover state of the list, for one, is not passed on.
                arrow.state = State_None;
                if (o->state & State_Enabled) arrow.state |= State_Enabled;
                if (o->state & State_HasFocus) arrow.state |= State_HasFocus;
                if (sunken) arrow.state |= State_Sunken;
                proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, p, w);
                return;
            }
            break;
        case CC_GroupBox:
            if (const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
                gb && qobject_cast<const QGroupBox*>(w))
                return drawGroupBox(gb, p, w);
            break;
        case CC_ScrollBar:
            if (const auto* sb = qstyleoption_cast<const QStyleOptionSlider*>(o); sb && w) {
                // The base style shades the bar from the desktop's ground, for the reason given at
                // desktopShades. The whole slider option is copied, as the bar's position and
                // range are needed too.
                QStyleOptionSlider bar(*sb);
                bar.palette.setBrush(QPalette::Window,
                                     QApplication::palette(w).brush(QPalette::Window));
                return QProxyStyle::drawComplexControl(cc, &bar, p, w);
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawComplexControl(cc, o, p, w);
    }

    // Draws the rim first with a gap cut out for the title, then the title in the gap, then the
    // focus mark. The caller has made sure that `w` is a group box.
    void drawGroupBox(const QStyleOptionGroupBox* gb, QPainter* p, const QWidget* w) const {
        const bool hasTitle = !gb->text.isEmpty();
        QRect label;
        bool clipped = false;
        if (hasTitle) {
            label = subControlRect(CC_GroupBox, gb, SC_GroupBoxLabel, w);
            // Takes the larger of the skin's title size and Qt's common one, in width and height
            // separately.
            label.setSize(label.size().expandedTo(
                QCommonStyle::subControlRect(CC_GroupBox, gb, SC_GroupBoxLabel, w).size()));
            p->save();
            // Everything but the title, widened by 3 at each side, may be painted, so the upper
            // rim stops short of the text and begins again after it.
            p->setClipRegion(QRegion(gb->rect) - label.adjusted(-3, 0, 3, 0));
            clipped = true;
        }
        Box frame = groupBox(w);
        frame.back = QColor();
        drawBox(p, subControlRect(CC_GroupBox, gb, SC_GroupBoxFrame, w), frame);
        // Must come before the title is drawn, as the clip shuts out the very place where it goes.
        if (clipped) p->restore();
        if (!hasTitle) return;
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, gb, w)) flags |= Qt::TextHideMnemonic;
        QPalette pal = gb->palette;
        pal.setColor(QPalette::WindowText,
                     w->property("pvFormTitle").toBool() ? c.ink : c.oliveDeep);
        proxy()->drawItemText(p, label, flags, pal, gb->state & State_Enabled, gb->text,
                              QPalette::WindowText);
        if (gb->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*gb);
            focus.rect = label;
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        }
    }

    int styleHint(StyleHint sh, const QStyleOption* o, const QWidget* w,
                  QStyleHintReturn* r) const override {
        // The list inside draws the popup's border.
        if (sh == SH_ComboBox_PopupFrameStyle && qobject_cast<const QComboBox*>(w))
            return QFrame::NoFrame;
        return QProxyStyle::styleHint(sh, o, w, r);
    }

    // --- geometry ---------------------------------------------------------

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc,
                         const QWidget* w) const override {
        switch (cc) {
        case CC_ComboBox:
            if (qobject_cast<const QComboBox*>(w)) {
                QColor ink;
                const Box box = comboBox(o, w, &ink);
                const QRect inside = box.inside(o->rect);
                // QRect's right() is the last pixel inside, so starting 15 before it gives 16
                // pixels that end at the rim. In a list 100 wide the inside runs from 1 to 98 and
                // the arrow from 83 to 98. The edit field runs from 5 to 78, which leaves 4 pixels
                // between them.
                const QRect arrow(inside.right() - 15, inside.top(), 16, inside.height());
                switch (sc) {
                case SC_ComboBoxFrame:
                    return o->rect;
                case SC_ComboBoxEditField:
                    return visualRect(o->direction, o->rect,
                                      box.contents(o->rect).adjusted(0, 0, -16, 0));
                case SC_ComboBoxArrow:
                    return visualRect(o->direction, o->rect, arrow);
                default:
                    // Other parts, such as the popup, are left to the base style.
                    break;
                }
            }
            break;
        case CC_GroupBox:
            if (const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(o);
                gb && qobject_cast<const QGroupBox*>(w)) {
                const int top = groupBoxTopMargin(w);
                const Box box = groupBox(w);
                switch (sc) {
                case SC_GroupBoxFrame:
                    return o->rect.adjusted(0, top, 0, 0);
                case SC_GroupBoxContents:
                    return box.contents(o->rect.adjusted(0, top, 0, 0));
                case SC_GroupBoxLabel: {
                    // The title is first placed 6 wider than its text and 8 in from the edge, then
                    // 3 come off each side. A text 40 wide gets 8 to 53 and then 11 to 50, exactly
                    // its own width. The 3 pixels are what drawGroupBox keeps clear around it.
                    const QSize text(o->fontMetrics.horizontalAdvance(gb->text),
                                     o->fontMetrics.height());
                    const QRect title =
                        alignedRect(o->direction, Qt::AlignLeft | Qt::AlignTop, text + QSize(6, 0),
                                    o->rect)
                            .translated(o->direction == Qt::LeftToRight ? 8 : -8, 0);
                    return title.adjusted(3, 0, -3, 0);
                }
                default:
                    break;
                }
            }
            break;
        case CC_ToolButton:
            // The whole button is one part: the skin draws no separate menu arrow beside it.
            if (isSkinTool(w) && sc == SC_ToolButton) return o->rect;
            break;
        default:
            break;
        }
        return QProxyStyle::subControlRect(cc, o, sc, w);
    }

    QRect subElementRect(SubElement se, const QStyleOption* o, const QWidget* w) const override {
        switch (se) {
        case SE_PushButtonContents:
        case SE_PushButtonFocusRect:
        case SE_PushButtonBevel:
            if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
                b && qobject_cast<const QPushButton*>(w)) {
                // The box is drawn over the full rectangle; only the contents and the focus mark
                // lie within its rim and padding.
                if (se == SE_PushButtonBevel) return o->rect;
                QColor ink;
                return visualRect(o->direction, o->rect,
                                  pushButtonBox(b, w, &ink).contents(o->rect));
            }
            break;
        case SE_LineEditContents:
            if (isOwnLineEdit(w))
                return visualRect(o->direction, o->rect, lineEditBox(o, w).contents(o->rect));
            break;
        case SE_FrameContents:
        case SE_ShapedFrameContents: {
            Box b;
            // Uses the same box as CE_ShapedFrame draws, so what lies inside a frame starts where
            // its rim and padding end.
            if (frameBox(w, &b)) return visualRect(o->direction, o->rect, b.contents(o->rect));
            break;
        }
        case SE_PushButtonLayoutItem:
        case SE_ComboBoxLayoutItem:
        case SE_GroupBoxLayoutItem:
        case SE_FrameLayoutItem:
            // Layouts then measure their spacing from the edge the skin really draws, not from a
            // margin the desktop's style may assume around its own controls.
            if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                qobject_cast<const QGroupBox*>(w))
                return o->rect;
            break;
        default:
            break;
        }
        return QProxyStyle::subElementRect(se, o, w);
    }

    QSize sizeFromContents(ContentsType ct, const QStyleOption* o, const QSize& size,
                           const QWidget* w) const override {
        switch (ct) {
        case CT_PushButton:
            if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
                b && qobject_cast<const QPushButton*>(w)) {
                QColor ink;
                const Box box = pushButtonBox(b, w, &ink);
                // A text of 40 x 14 is first raised to 40 x 16; the padding makes it 60 x 22 and
                // the rim 62 x 24. An empty swatch comes to 48 + 20 + 2 = 70 wide. Both 24 and 70
                // are the minimums polish sets.
                QSize s =
                    size.expandedTo(QSize(styleOf(w) == QLatin1String("Swatch") ? 48 : 0, 16));
                return s.grownBy(box.padding) + QSize(2 * box.width, 2 * box.width);
            }
            break;
        case CT_ComboBox:
            if (qobject_cast<const QComboBox*>(w)) {
                QColor ink;
                const Box box = comboBox(o, w, &ink);
                // The first 16 in the added width is the arrow's column. The height comes to at
                // least 16 + 2 of padding + 2 of rim = 20, the minimum polish sets.
                return size.expandedTo(QSize(0, 16)).grownBy(box.padding) + QSize(16 + 2 + 2, 2);
            }
            break;
        case CT_LineEdit:
            if (isOwnLineEdit(w)) {
                const Box box = lineEditBox(o, w);
                return size.grownBy(box.padding) + QSize(2 * box.width, 2 * box.width);
            }
            break;
        case CT_GroupBox:
            if (qobject_cast<const QGroupBox*>(w)) {
                const Box box = groupBox(w);
                // The reverse of SC_GroupBoxContents: contents of 100 x 50 grow by 4 above, by the
                // rim of 1 all round and by the 8 above the frame, to 102 x 64.
                return size.grownBy(box.padding) +
                       QSize(2 * box.width, 2 * box.width + groupBoxTopMargin(w));
            }
            break;
        case CT_ToolButton:
            // Adds 9 each way. An armed tool needs 8 of them, 2 of rim and 2 of padding on each
            // side, so its icon is not squeezed.
            if (isSkinTool(w)) return size + QSize(3 + 4 + 2, 3 + 4 + 2);
            break;
        case CT_Menu:
            // Rim and margins of a menu come from the pixel metrics below, which the menu adds by
            // itself; adding them here would count them twice.
            if (qobject_cast<const QMenu*>(w)) return size;
            break;
        case CT_MenuBar:
            if (qobject_cast<const QMenuBar*>(w)) return size;
            break;
        case CT_MenuBarItem:
            if (qobject_cast<const QMenuBar*>(w)) return size + QSize(16, 6);
            break;
        case CT_MenuItem:
            if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(o);
                m && qobject_cast<const QMenu*>(w)) {
                if (m->menuItemType == QStyleOptionMenuItem::Separator)
                    return QSize(size.width(), 7);
                QSize s(size);
                // Keeps a gap between the label and the shortcut.
                if (m->text.contains(u'\t')) s.rwidth() += 12;
                // The same three cases as in drawMenuItem: own icon, room for a check mark, or
                // just the menu's icon column. The first two add a gap of 4.
                if (!m->icon.isNull()) {
                    const int side = pixelMetric(PM_SmallIconSize, m, w);
                    const QSize icon = m->icon.actualSize(QSize(side, side));
                    s.rwidth() += std::max(m->maxIconWidth, icon.width()) + 4;
                } else if (m->menuHasCheckableItems) {
                    s.rwidth() +=
                        std::max(m->maxIconWidth,
                                 QProxyStyle::pixelMetric(PM_IndicatorWidth, nullptr, w)) +
                        4;
                } else {
                    s.rwidth() += m->maxIconWidth;
                }
                // The left and right, then the upper and lower padding of menuItemBox.
                return s + QSize(22 + 24, 4 + 4);
            }
            break;
        default:
            break;
        }
        return QProxyStyle::sizeFromContents(ct, o, size, w);
    }

    int pixelMetric(PixelMetric pm, const QStyleOption* o, const QWidget* w) const override {
        switch (pm) {
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
        case PM_ButtonMargin:
        case PM_ButtonDefaultIndicator:
            // A pressed button shows by its colour alone, so its label must not move, and no extra
            // margin may be added to the box's own padding.
            if (qobject_cast<const QPushButton*>(w) || isSkinTool(w)) return 0;
            break;
        case PM_DefaultFrameWidth: {
            if (qobject_cast<const QPushButton*>(w)) return 1;
            // These widths must equal the rims of the boxes above, because Qt places the contents
            // of a control by them.
            if (isOwnLineEdit(w)) return isReadout(w) ? 0 : 1;
            if (qobject_cast<const QComboBox*>(w)) return 1;
            if (qobject_cast<const QGroupBox*>(w)) return groupBox(w).width;
            Box b;
            if (frameBox(w, &b)) return b.width;
            break;
        }
        case PM_ToolTipLabelFrameWidth:
            // The tip's rim of 1 and its side padding of 4, as in frameBox.
            if (w && w->inherits("QTipLabel")) return 1 + 4;
            break;
        case PM_MenuPanelWidth:
            if (qobject_cast<const QMenu*>(w)) return 1;
            break;
        case PM_MenuHMargin:
            if (qobject_cast<const QMenu*>(w)) return 0;
            if (qobject_cast<const QComboBox*>(w))
                return 4; // a list's popup, inside the list's padding
            break;
        case PM_MenuVMargin:
            // The 3 pixels above and below in menuBox; the rim of 1 is given by PM_MenuPanelWidth.
            if (qobject_cast<const QMenu*>(w)) return 3;
            if (qobject_cast<const QComboBox*>(w)) return 1;
            break;
        case PM_MenuBarPanelWidth:
            if (qobject_cast<const QMenuBar*>(w)) return 0;
            break;
        case PM_ScrollView_ScrollBarSpacing: {
            Box b;
            // Scroll bars touch the frame the skin draws, with no strip of ground between.
            if (frameBox(w, &b)) return 0;
            break;
        }
        default:
            break;
        }
        return QProxyStyle::pixelMetric(pm, o, w);
    }
};

} // namespace

// Names the look a widget should have. It may be called before the widget is shown, when storing
// the name is enough, or later, when the widget is brought up to date at once. A null widget is
// ignored.
void SetSkinStyle(const QString& styleName, QWidget* widget) {
    if (!widget) return;
    widget->setProperty("skinStyle", styleName);
    // The skin reads the name as it paints; the palette or font a name gives is
    // set by polish, which a widget not polished yet meets when first shown.
    if (!widget->testAttribute(Qt::WA_WState_Polished)) return;
    // Runs after the name has been stored, since polish reads it to choose palette, font and
    // attributes.
    widget->style()->polish(widget);
    // Size hints and frame widths follow the name.
    QEvent change(QEvent::StyleChange);
    // sendEvent delivers before it returns, so an event on the stack is fine here.
    QCoreApplication::sendEvent(widget, &change);
    widget->update();
}

// Reads the file, fills the style's colours, then sets the application's palettes from them. When
// the file cannot be read it returns false before touching anything, and the look stays as it was.
bool LoadSkin(QApplication& app, const QString& skinPath) {
    // A skin file is a few kilobytes.
    const OutsideFile file =
        readOutsideFile(skinPath, 4 * 1024 * 1024, QStringLiteral("a skin file"));
    if (!file.ok()) return false;
    // A second load finds the style already installed and refills it, so skins do not pile up as
    // proxies of proxies. The class has no Q_OBJECT, so qobject_cast could not tell it apart.
    auto* style = dynamic_cast<SkinStyle*>(app.style());
    if (!style) {
        // Wraps a new instance of the current style instead of the running one: the application
        // deletes the style it replaces, and the proxy would be left with a dead base.
        style = new SkinStyle(QStyleFactory::create(app.style()->name()));
        app.setStyle(style);
    }
    // Back to the defaults first, or a colour the new file does not name would linger from the
    // skin before.
    style->c = Colours();
    readColours(file.bytes, style->c);
    const Colours& c = style->c;
    // Every colour of the skin is chosen for a light palette, and the skin
    // gives text its colour but leaves many grounds to the palette: under a
    // dark desktop palette Qt's own windows (message boxes, file lists) would
    // show the skin's dark text on dark ground. A light desktop palette stays.
    QPalette palette = QApplication::palette();
    // Lightness runs from 0 to 255, and either ground below the middle is enough to count the
    // palette as dark.
    if (palette.color(QPalette::Window).lightness() < 128 ||
        palette.color(QPalette::Base).lightness() < 128)
        palette = QPalette(QColor(239, 239, 239)); // light grey ground, black text, white fields
    setTexts(palette, c.ink);
    // Has to come before the palettes for single classes below: setting the application's palette
    // without a class name overrides those set earlier.
    app.setPalette(palette);
    // What a kind of control shows of its own palette: faint texts when
    // disabled, the text fields' ink and selection.
    QPalette faint = palette;
    // Only the disabled group changes; enabled labels keep the ink set above.
    setTexts(faint, QPalette::Disabled, c.faintInk);
    for (const char* kind : {"QLabel", "QRadioButton", "QCheckBox"})
        QApplication::setPalette(faint, kind);
    QPalette edit = palette;
    setTexts(edit, QPalette::Disabled, c.editInkDisabled);
    // The selection has the same colours in an active, inactive or disabled field, so it stays
    // visible when the window loses focus.
    setAll(edit, QPalette::Highlight, c.oliveDark);
    setAll(edit, QPalette::HighlightedText, c.edit);
    QApplication::setPalette(edit, "QLineEdit");
    QPalette tip = palette;
    setTexts(tip, c.ink);
    setAll(tip, QPalette::ToolTipText, c.ink);
    for (const auto role :
         {QPalette::ToolTipBase, QPalette::Window, QPalette::Base, QPalette::Button})
        setAll(tip, role, c.tip);
    // Tool tips have a palette of their own, which the application's does not reach.
    QToolTip::setPalette(tip);
    return true;
}

} // namespace pv
