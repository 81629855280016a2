/*
 * Lets the user pick a square size or type a custom one, with the selection and its checks kept in
 * one IconSizeChoice. Option clicks and changes to the text fields go straight into it, and it
 * decides whether the fields are enabled. OK asks it for a verdict: an accepted size is stored for
 * ask() to return, a refused one brings a message and leaves the window open. Nothing is reset
 * between openings, so the next ask() starts from the last state.
 */
#include "app/icon_size_dialog.h"

#include "services/language_pack.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include "app/form_kit.h"
#include <QPushButton>
#include <QRadioButton>

namespace pv {

frmSize::frmSize(const FormKit& kit, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_kit(kit), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmSize"));
    setWindowTitle(QStringLiteral("Icon Size"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(217, 176);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEC, 0xEC));
    setPalette(back);
    setAutoFillBackground(true);

    auto* frame = new QGroupBox(QStringLiteral("Size"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 4, 201, 132);
    const char* texts[6] = {"16 X 16", "24 X 24", "32 X 32", "48 X 48", "64 X 64", "Custom"};
    // The index is also the number handed to optSize_Click(), so the order of the texts must match
    // the one IconSizeChoice works with.
    for (int i = 0; i < 6; ++i) {
        m_options[i] = new QRadioButton(QString::fromLatin1(texts[i]), frame);
        m_options[i]->setObjectName(QStringLiteral("optSize_%1").arg(i));
        // Rows are 18 pixels apart. The first five options end at x 102, short of the text fields
        // at 110; Custom starts at y 108, below the fields' end at 98, and so may be wider.
        m_options[i]->setGeometry(10, 18 + 18 * i, i == 5 ? 185 : 92, 17);
        connect(m_options[i], &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
    }

    auto field = [frame](const char* labelName, const char* text, const char* name, int top,
                         const QString& value) {
        auto* label = new QLabel(QString::fromLatin1(text), frame);
        label->setObjectName(QLatin1String(labelName));
        label->setGeometry(110, top, 80, 15);
        auto* edit = new QLineEdit(value, frame);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(110, top + 16, 80, 20);
        edit->setMaxLength(20);
        // What the user typed outlives a refused OK and the next opening; the
        // language file's "32" is only the first value.
        edit->setProperty(NoLanguageProperty, true);
        return edit;
    };
    m_width = field("Label1", "Width:", "lblW", 18, m_choice.widthText);
    m_height = field("Label2", "Height:", "lblH", 62, m_choice.heightText);
    // Each edit is written through at once, so okClicked() need not read the widgets.
    connect(m_width, &QLineEdit::textChanged, this, [this](const QString& t) { m_choice.widthText = t; });
    connect(m_height, &QLineEdit::textChanged, this, [this](const QString& t) { m_choice.heightText = t; });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    ok->setGeometry(34, 144, 70, 23);
    cancel->setGeometry(113, 144, 70, 23);
    for (QPushButton* b : {ok, cancel}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
        b->setPalette(p);
    }
    ok->setDefault(true); // Enter is OK
    connect(ok, &QPushButton::clicked, this, &frmSize::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // setChecked() emits no clicked signal, so optionClicked() is called by hand to set the
    // fields' enabled state. It uses both text fields, which must exist by now.
    m_options[m_choice.option()]->setChecked(true);
    optionClicked(m_choice.option());
}

void frmSize::optionClicked(int index) {
    m_choice.optSize_Click(index);
    m_width->setEnabled(m_choice.customFieldsEnabled());
    m_height->setEnabled(m_choice.customFieldsEnabled());
}

void frmSize::okClicked() {
    const IconSizeChoice::Verdict verdict = m_choice.cmdOK_Click();
    if (verdict.accepted()) {
        // Stored before accept(), because ask() reads it as soon as exec() returns.
        m_accepted = verdict.size;
        accept();
        return;
    }
    m_dialogs.message(m_kit.msg(verdict.message), Editor::AppName, Dialogs::Buttons::Ok,
                      Dialogs::Icon::None);
}

std::optional<QSize> frmSize::ask() {
    // Cancel, Escape and the close box alike only hide it: the choice stays.
    if (exec() == QDialog::Accepted) return m_accepted;
    return std::nullopt;
}

void frmSize::showEvent(QShowEvent* event) {
    // Done at each showing, so the reused window is dressed anew from the kit. The two text fields
    // are in none of the lists.
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Frame", {"Frame1"}},
                 {"Button", {"cmdOK", "cmdCancel"}},
                 {"Label", {"Label1", "Label2"}},
                 {"Radio", {"optSize_0", "optSize_1", "optSize_2", "optSize_3", "optSize_4", "optSize_5"}}});
    QDialog::showEvent(event);
}

} // namespace pv
