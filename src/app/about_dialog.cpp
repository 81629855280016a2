#include "app/about_dialog.h"

#include "app/form_kit.h"
#include "app/program_icon.h"
#include "document/editor.h"
#include "services/language_pack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pv {

namespace {

constexpr int TextWidth = 280; // the longer texts wrap at this width

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    l->setFixedWidth(TextWidth);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

frmAbout::frmAbout(const FormKit& kit, QWidget* owner) : QDialog(owner), m_kit(kit) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + Editor::AppName);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xEA, 0xEC, 0xEC));
    setPalette(back);
    setAutoFillBackground(true);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setProperty(NoLanguageProperty, true); // a picture, no text
    logo->setPixmap(QPixmap::fromImage(programIconImage(64)));
    logo->setFixedSize(64, 64);

    QLabel* name = label(this, "Label2", Editor::AppName);
    QFont big = name->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    QLabel* version =
        label(this, "Label1", QStringLiteral("Version ") + QLatin1String(VersionText));
    QLabel* description = label(this, "Label3", Editor::AppName);
    QLabel* more = label(this, "Label4", QString());
    QLabel* credits = label(this, "Label5", QString());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QPalette p = ok->palette();
    p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    ok->setPalette(p);
    ok->setDefault(true);
    ok->setMinimumWidth(80);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    for (QLabel* l : {name, version, description, more, credits}) texts->addWidget(l);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(18, 18, 18, 14);
    all->setSpacing(14);
    all->addLayout(top);
    all->addLayout(buttons);
    // The box takes the size of its texts in every language, and keeps it.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::showEvent(QShowEvent* event) {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Button", {"cmdOK"}}, {"Label", {"Label1", "Label2", "Label3", "Label4", "Label5"}}});
    // The language files name the version as %1, so that no translation
    // keeps an old number.
    auto* version = findChild<QLabel*>(QStringLiteral("Label1"));
    version->setText(version->text().replace(QStringLiteral("%1"), QLatin1String(VersionText)));
    // Empty texts take no room; wrapped ones all the lines they need (a
    // fixed-size layout does not ask a label for its height at a width).
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->property(NoLanguageProperty).toBool()) continue;
        l->setVisible(!l->text().isEmpty());
        l->setMinimumHeight(qMax(0, l->heightForWidth(TextWidth)));
    }
    QDialog::showEvent(event);
}

} // namespace pv
