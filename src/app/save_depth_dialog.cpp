/*
 * Asks for the bit depth to save at, with one radio button for each entry of a fixed depth table.
 * A caller uses ask, which presets the buttons, runs the dialog modally and reads the choice back
 * through depth. The buttons themselves are the only memory between calls, so the object has to
 * outlive a single question for a choice to be kept. Skin and texts are applied on each showing,
 * by the object names set in the constructor.
 */
#include "app/save_depth_dialog.h"

#include "app/form_kit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace pv {
namespace {
// Shares its index with m_options and with the names, texts and tops in the constructor: entry 3
// is 24 bits, "opt24Bit". A change to one of them must be made in all.
constexpr int Depths[5] = {1, 4, 8, 24, 32};
constexpr int DefaultOption = 2; // 8 bits
} // namespace

Form2::Form2(const FormKit& kit, QWidget* parent) : QDialog(parent), m_kit(kit) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Save As"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(149, 189);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEC, 0xEC));
    setPalette(back);
    setAutoFillBackground(true);

    auto* frame = new QGroupBox(QStringLiteral("Saving Options"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(10, 2, 131, 150);
    const char* names[5] = {"opt1Bit", "opt4Bit", "opt8Bit", "opt24Bit", "opt32Bit"};
    const char* texts[5] = {"1 Bit - B/W", "4 Bit - 16 Colors", "8 Bit - 256 Colors",
                            "24 Bit - True Color", "32 Bit - True Color + Alpha"};
    const int tops[5] = {25, 46, 68, 92, 114};
    for (int i = 0; i < 5; ++i) {
        m_options[i] = new QRadioButton(QString::fromLatin1(texts[i]), frame);
        m_options[i]->setObjectName(QLatin1String(names[i]));
        m_options[i]->setGeometry(9, tops[i], 118, 17);
    }
    // From here on one button is checked. Radio buttons under the same parent exclude each other,
    // so checking another one releases this one.
    m_options[DefaultOption]->setChecked(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    ok->setGeometry(10, 154, 62, 23);
    cancel->setGeometry(80, 154, 62, 23);
    for (QPushButton* b : {ok, cancel}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
        b->setPalette(p);
    }
    ok->setDefault(true); // Enter is OK
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int Form2::depth() const {
    for (int i = 0; i < 5; ++i)
        if (m_options[i]->isChecked()) return Depths[i];
    return Depths[DefaultOption];
}

std::optional<int> Form2::ask(int initialDepth) {
    // 24 checks button 3. A depth outside the table, such as the default 0, matches nothing and
    // leaves the button of the last accepted choice.
    for (int i = 0; i < 5; ++i)
        if (Depths[i] == initialDepth) m_options[i]->setChecked(true);
    if (exec() == QDialog::Accepted) return depth();
    // Cancel, Escape and the close box alike: the next Save As starts afresh.
    m_options[DefaultOption]->setChecked(true);
    return std::nullopt;
}

void Form2::showEvent(QShowEvent* event) {
    // Dressed before the base class handles the event. The names listed here must match the object
    // names given in the constructor.
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Frame", {"Frame1"}}, {"Button", {"cmdOK", "cmdCancel"}}});
    QDialog::showEvent(event);
}

} // namespace pv
