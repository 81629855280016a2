/*
 * Runs one modal window that holds Qt's font chooser, a colour button and its own OK and Cancel,
 * and returns font and colour together. The colour lives in a local variable that the button's
 * handler updates, while the font is read from the chooser after the window closes. Both the
 * chooser's own ending and the button box end the outer window.
 */
#include "app/font_dialog.h"

#include "app/form_kit.h"
#include "app/skin.h"
#include "document/surface.h"
#include "services/language_pack.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pv {
namespace {

void showSwatch(QPushButton* swatch, Colour c) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Button, QColor::fromRgb(toQRgb(c)));
    swatch->setPalette(palette);
    SetSkinStyle(QStringLiteral("Swatch"), swatch);
}

} // namespace

std::optional<Dialogs::FontChoice> askFont(QWidget* owner, const FormKit& kit,
                                           const Dialogs::FontChoice& initial) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("frmFont"));
    auto* layout = new QVBoxLayout(&dialog);

    // Qt's chooser embedded without its own buttons.
    auto* fonts = new QFontDialog(initial.font, &dialog);
    // Qt's own widget version is required, as a native font window could not be placed in a
    // layout.
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Drops the dialog window type, so the chooser is laid out as an ordinary child and does not
    // open as a window of its own.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setSizeGripEnabled(false);
    layout->addWidget(fonts);
    // Enter in its lists and Escape end the chooser, a dialog itself: they end
    // the whole window, not just hide the chooser inside it.
    QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);

    Colour colour = initial.colour;
    auto* row = new QHBoxLayout;
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("lblColor"));
    row->addWidget(label);
    auto* swatch = new QPushButton;
    swatch->setObjectName(QStringLiteral("fontColour"));
    swatch->setProperty(NoLanguageProperty, true); // a colour, no text
    showSwatch(swatch, colour);
    row->addWidget(swatch);
    row->addStretch();
    layout->addLayout(row);
    // The handler holds references to locals of this function. That works because exec below does
    // not return until the window has closed.
    QObject::connect(swatch, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgb(toQRgb(colour)), &dialog);
        // Cancelling the colour window gives an invalid colour, and the earlier one stays.
        if (!chosen.isValid()) return;
        colour = RGB(chosen.red(), chosen.green(), chosen.blue());
        showSwatch(swatch, colour);
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Runs after all widgets are in the layouts: adding the row made the label and the swatch
    // children of the dialog, where they can be found by name.
    kit.dress(&dialog, QString(), {});
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The outer OK does not accept the chooser itself, so its selectedFont would not be filled in;
    // currentFont is what its lists show.
    return Dialogs::FontChoice{fonts->currentFont(), colour};
}

} // namespace pv
