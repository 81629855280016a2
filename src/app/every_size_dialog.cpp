/*
 * Offers a tick box for each entry of EverySizeSides and returns the sides that were ticked. The
 * constructor fills m_sizes in the order of that table, and chosen relies on the shared index to
 * get from a box back to its side. Each toggle runs ticksChanged, which asks chosen whether
 * anything is left and enables OK to match.
 */
#include "app/every_size_dialog.h"

#include "app/form_kit.h"
#include "app/widget_building.h"
#include "edit/family_sizes.h"
#include "services/language_pack.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <iterator>

namespace pv {

frmEverySize::frmEverySize(const FormKit& kit, const Dialogs::EverySizeRequest& request,
                           QWidget* parent)
    : QDialog(parent), m_kit(kit) {
    setObjectName(QStringLiteral("frmEverySize"));
    setWindowTitle(QStringLiteral("Make Every Size"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(290, 218);
    paint(this, QPalette::Window, QColor(FormBack));

    place<QLabel>(this, "Label1", QRect(8, 8, 274, 16),
                  QStringLiteral("Make these sizes from the current image:"));
    // Half the count rounded up, for two columns filled downwards. Nine sides would give five
    // rows, and index 5 would start the second column at x 154, y 32. The note at y 146 limits
    // this to five rows: the fifth box ends at 32 + 4 * 22 + 18 = 138.
    constexpr int Rows = int(std::size(EverySizeSides) + 1) / 2;
    for (int i = 0; i < int(std::size(EverySizeSides)); ++i) {
        const int side = EverySizeSides[i];
        const QString name = QStringLiteral("chkSize_%1").arg(i);
        const QRect at(24 + (i / Rows) * 130, 32 + (i % Rows) * 22, 110, 18);
        auto* box = place<QCheckBox>(this, name.toLatin1().constData(), at);
        // The numbers are the same in every language; the star is explained below.
        box->setProperty(NoLanguageProperty, true);
        const bool present = request.present.contains(side);
        // Both %1 take the side, so a 48 that is present reads "48 x 48 *".
        box->setText(
            QStringLiteral("%1 x %1%2").arg(side).arg(present ? QStringLiteral(" *") : QString()));
        box->setEnabled(side != request.current);
        // The enabled state must be set first, as it is read here: the current image's own side
        // stays unticked even if the request lists it.
        box->setChecked(box->isEnabled() && request.checked.contains(side));
        // Connected only after the initial tick, because ticksChanged uses m_ok, which is still
        // null in this loop.
        connect(box, &QCheckBox::toggled, this, &frmEverySize::ticksChanged);
        m_sizes << box;
    }
    auto* note =
        place<QLabel>(this, "Label2", QRect(8, 146, 274, 30),
                      QStringLiteral("* The icon has this size: it is replaced after a question."));
    note->setWordWrap(true);
    if (request.present.isEmpty()) note->hide(); // no star to explain

    m_ok = place<QPushButton>(this, "cmdOK", QRect(64, 186, 76, 24), QStringLiteral("OK"));
    auto* cancel =
        place<QPushButton>(this, "cmdCancel", QRect(150, 186, 76, 24), QStringLiteral("Cancel"));
    for (QPushButton* b : {m_ok, cancel})
        paint(b, QPalette::Button, QColor(ButtonBack));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The initial ticks were set without the signal, so OK gets its first state here.
    ticksChanged();
}

QList<int> frmEverySize::chosen() const {
    QList<int> sides;
    // The index serves both lists, so the boxes must stay in table order with none left out.
    for (int i = 0; i < int(m_sizes.size()); ++i)
        if (m_sizes[i]->isEnabled() && m_sizes[i]->isChecked()) sides << EverySizeSides[i];
    return sides;
}

void frmEverySize::ticksChanged() {
    m_ok->setEnabled(!chosen().isEmpty());
}

std::optional<QList<int>> frmEverySize::ask() {
    if (exec() == QDialog::Accepted) return chosen();
    return std::nullopt;
}

void frmEverySize::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Button", {"cmdOK", "cmdCancel"}}, {"Label", {"Label1", "Label2"}}});
    QDialog::showEvent(event);
}

} // namespace pv
