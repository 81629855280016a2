#include "app/text_dialog.h"

#include "app/form_kit.h"

#include "document/surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace pv {
namespace {
constexpr QRgb FormBack = qRgb(0xEA, 0xEC, 0xEC);
constexpr QRgb ButtonBack = qRgb(0xFF, 0xFF, 0xC0);
// The text box shows the font's face at no more than this size, so that the
// dialog stays usable with a font meant to fill the image.
constexpr double LargestShownPoints = 16;
} // namespace

Form4::Form4(const FormKit& kit, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_kit(kit), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Text Editing"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(300, 96);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(FormBack));
    setPalette(back);
    setAutoFillBackground(true);

    m_text = new QLineEdit(QStringLiteral("Text"), this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(8, 10, 284, 34);
    m_font = QApplication::font();
    m_font.setPointSize(8);

    const char* names[3] = {"cmdOK", "cmdFont", "cmdCancel"};
    const char* texts[3] = {"OK", "Font...", "Cancel"};
    QPushButton* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(QString::fromLatin1(texts[i]), this);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setGeometry(8 + i * 102, 58, 80, 25);
        QPalette p = buttons[i]->palette();
        p.setColor(QPalette::Button, QColor(ButtonBack));
        buttons[i]->setPalette(p);
        buttons[i]->setAutoDefault(false);
    }
    buttons[0]->setDefault(true); // Enter in the text box is OK
    connect(buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons[1], &QPushButton::clicked, this, &Form4::cmdFont_Click);
    connect(buttons[2], &QPushButton::clicked, this, &QDialog::reject);
    showTextStyle();
}

std::optional<Dialogs::PlacedText> Form4::ask(Colour colour) {
    m_colour = colour;
    showTextStyle();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return placedText();
}

Dialogs::PlacedText Form4::placedText() const {
    return {m_text->text(), m_font, m_colour};
}

void Form4::cmdFont_Click() {
    // The window offers the text's own colour: without a pick it stays.
    const auto chosen = m_dialogs.chooseFont({m_font, m_colour});
    if (!chosen) return;
    m_font = chosen->font;
    m_colour = chosen->colour;
    showTextStyle();
}

void Form4::showTextStyle() {
    QFont shown = m_font;
    if (shown.pointSizeF() > LargestShownPoints) shown.setPointSizeF(LargestShownPoints);
    m_text->setFont(shown);
    QPalette p = m_text->palette();
    p.setColor(QPalette::Text, QColor::fromRgb(toQRgb(m_colour)));
    m_text->setPalette(p);
}

void Form4::showEvent(QShowEvent* event) {
    // The language file names the first text only: later uses show the last one.
    const QString text = m_text->text();
    m_kit.dress(this, QStringLiteral("smallForm"), {{"Button", {"cmdOK", "cmdFont", "cmdCancel"}}});
    if (m_shownBefore) m_text->setText(text);
    m_shownBefore = true;
    m_text->selectAll();
    m_text->setFocus();
    QDialog::showEvent(event);
}

} // namespace pv
