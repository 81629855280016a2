/*
 * Asks for a colour depth, whether to store as PNG and whether to treat every image alike. The
 * widgets themselves hold the state: setChoice() writes a choice into them, depthChosen() keeps
 * the PNG box in step with the depth, and choice() reads them back. ask() runs these around a
 * modal exec() and returns nothing unless the dialog was accepted.
 */
#include "app/image_depth_dialog.h"

#include "app/form_kit.h"
#include "app/widget_building.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace pv {

frmImageDepth::frmImageDepth(const FormKit& kit, QWidget* parent) : QDialog(parent), m_kit(kit) {
    setObjectName(QStringLiteral("frmImageDepth"));
    setWindowTitle(QStringLiteral("Image Depth"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(220, 242);
    paint(this, QPalette::Window, QColor(FormBack));

    auto* frame = place<QGroupBox>(this, "Frame1", QRect(8, 4, 204, 150), QStringLiteral("Depth"));
    const char* names[5] = {"opt1Bit", "opt4Bit", "opt8Bit", "opt24Bit", "opt32Bit"};
    const char* texts[5] = {"1 Bit - B/W", "4 Bit - 16 Colors", "8 Bit - 256 Colors",
                            "24 Bit - True Color", "32 Bit - True Color + Alpha"};
    for (int i = 0; i < 5; ++i) {
        m_options[i] = place<QRadioButton>(frame, names[i], QRect(10, 22 + 24 * i, 188, 18),
                                           QString::fromLatin1(texts[i]));
        // Unlike clicked, toggled also fires when code checks an option, so setChoice() sets off
        // depthChosen() too. That slot uses m_png, which is made further down, so no option may be
        // checked before then.
        connect(m_options[i], &QRadioButton::toggled, this, &frmImageDepth::depthChosen);
    }
    m_png = place<QCheckBox>(this, "chkPng", QRect(18, 160, 194, 18), QStringLiteral("Store as PNG"));
    m_every = place<QCheckBox>(this, "chkEvery", QRect(18, 184, 194, 18), QStringLiteral("Apply to every image"));

    auto* ok = place<QPushButton>(this, "cmdOK", QRect(30, 210, 76, 24), QStringLiteral("OK"));
    auto* cancel = place<QPushButton>(this, "cmdCancel", QRect(114, 210, 76, 24), QStringLiteral("Cancel"));
    for (QPushButton* b : {ok, cancel}) paint(b, QPalette::Button, QColor(ButtonBack));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setChoice({}, false);
}

void frmImageDepth::setChoice(const Dialogs::ImageDepth& initial, bool several) {
    // 32 bits is the fallback: a depth outside Depths, such as 16, matches nothing in the loop and
    // leaves this option checked. The options share a parent, so checking one unchecks the others.
    m_options[4]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        if (Depths[i] == initial.depth) m_options[i]->setChecked(true);
    m_png->setChecked(initial.png);
    m_every->setChecked(several && initial.everyImage);
    m_every->setEnabled(several);
    depthChosen();
}

void frmImageDepth::depthChosen() {
    // A PNG block below 32 bits would only be reduced first: not offered.
    m_png->setEnabled(m_options[4]->isChecked());
}

Dialogs::ImageDepth frmImageDepth::choice() const {
    Dialogs::ImageDepth chosen;
    for (int i = 0; i < 5; ++i)
        if (m_options[i]->isChecked()) chosen.depth = Depths[i];
    // The PNG box keeps its tick while disabled, so going from 32 to 8 bits and back restores it.
    // This test keeps such a tick from counting at 8 bits.
    chosen.png = chosen.depth == 32 && m_png->isChecked();
    chosen.everyImage = m_every->isEnabled() && m_every->isChecked();
    return chosen;
}

std::optional<Dialogs::ImageDepth> frmImageDepth::ask(const Dialogs::ImageDepth& initial, bool several) {
    setChoice(initial, several);
    if (exec() == QDialog::Accepted) return choice();
    return std::nullopt;
}

void frmImageDepth::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Frame", {"Frame1"}},
                 {"Button", {"cmdOK", "cmdCancel"}},
                 {"Radio", {"opt1Bit", "opt4Bit", "opt8Bit", "opt24Bit", "opt32Bit"}}});
    QDialog::showEvent(event);
}

} // namespace pv
