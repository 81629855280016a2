/*
 * Measures how far a control's text overruns the space it is drawn in, and how wide a window's
 * title bar has to be. Nothing is resized here: textShortfall picks a measurement by widget class,
 * and fitToTexts turns the results into new geometry. Room is taken from the widget's current
 * size, so fitInside puts each child back at its designed geometry before asking; otherwise an
 * earlier fit would hide the shortfall.
 */
#include "app/text_room.h"

#include "services/language_pack.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <algorithm>

namespace pv {

namespace {

// Each axis is clamped on its own, so spare height never offsets missing width: a need of 120 × 16
// in a room of 100 × 20 gives (20, 0).
QSize lack(QSize need, QSize room) {
    return {std::max(0, need.width() - room.width()), std::max(0, need.height() - room.height())};
}

QSize labelShortfall(const QLabel* label) {
    const QString text = label->text();
    // Plain font metrics would count markup tags as visible text, so rich text reports no
    // shortfall.
    if (text.isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return {};
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0) room.setWidth(room.width() - label->indent());
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
        // The width is held and the height left practically unbounded, so a wrapping label asks
        // only for more height.
        const QRect wrapped = fm.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                              int(label->alignment()) | Qt::TextWordWrap, text);
        return {0, std::max(0, wrapped.height() - room.height())};
    }
    // A label shows "&" as written unless it names a buddy's access key.
    return lack(fm.size(label->buddy() ? Qt::TextShowMnemonic : 0, text), room.size());
}

QSize buttonShortfall(const QAbstractButton* button) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    QStyle::SubElement contents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (auto* push = qobject_cast<const QPushButton*>(button)) {
        contents = QStyle::SE_PushButtonContents;
        // These features go into the option because a style may reserve a different border for
        // default or flat buttons, which changes the contents rectangle.
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    } else {
        return {}; // tool buttons show pictures
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize need = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, option.text);
    // The icon shares the contents rectangle with the text: a 16-pixel icon adds 20, its width
    // plus a gap of 4.
    if (!option.icon.isNull()) need.rwidth() += option.iconSize.width() + 4;
    return lack(need, room.size());
}

// A title is drawn from where the style puts it; one wider than the frame is
// cut at the frame's edge. It keeps as much room after it as before it.
QSize groupShortfall(const QGroupBox* group) {
    if (group->title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect title =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // A title starting at 10 and 100 wide needs 10 + 100 + 10 = 120, so a frame of 105 lacks 15.
    return {std::max(0, title.right() + 1 + title.left() - group->width()), 0};
}

} // namespace

int titleWidthNeeded(const QWidget* window) {
    // Zero keeps fitToTexts from widening an untitled window.
    if (!window || window->windowTitle().isEmpty()) return 0;
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const QFontMetrics fm(font);
    // Icon, minimise, maximise, close and the margins: some window managers
    // show all three buttons even on a fixed-size dialog.
    constexpr int Squares = 5;
    // With a font height of 16 the squares add 5 × 24 = 120 pixels to the text's width.
    return fm.horizontalAdvance(window->windowTitle()) + Squares * (fm.height() + 8);
}

QSize textShortfall(const QWidget* widget) {
    // An unset property reads as false, so controls are measured unless they opt out.
    if (!widget || widget->property(NoLanguageProperty).toBool()) return {};
    if (auto* label = qobject_cast<const QLabel*>(widget)) return labelShortfall(label);
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return buttonShortfall(button);
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) return groupShortfall(group);
    return {};
}

} // namespace pv
