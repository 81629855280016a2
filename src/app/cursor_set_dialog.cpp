/*
 * Builds a modal form from the initial values it is given and hands back the trimmed contents of
 * the same fields. The constructor lays out and wires the widgets; a source folder, typed or
 * browsed to, goes through sourceChanged, which fills in the scheme name as long as m_nameTyped is
 * false. The export button leads to okClicked, which closes the window only when the form check
 * reports no problem, and ask then reads the fields once more for the caller. Nothing is exported
 * here.
 */
#include "app/cursor_set_dialog.h"

#include "app/form_kit.h"
#include "app/widget_building.h"
#include "files/cursor_set_export.h"
#include "formats/windows_cursor_set.h"
#include "services/language_pack.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>

namespace pv {

frmCursorSet::frmCursorSet(const FormKit& kit, Dialogs& dialogs, const Dialogs::CursorSetForm& initial,
                           QWidget* parent)
    : QDialog(parent), m_kit(kit), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmCursorSet"));
    setWindowTitle(QStringLiteral("Export Cursor Set"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(480, 262);
    paint(this, QPalette::Window, FormBack);

    // The fields hold the user's folders and name: the language file has no say.
    const auto field = [this](const char* name, QRect at, const QString& text) {
        auto* edit = place<QLineEdit>(this, name, at, text);
        edit->setProperty(NoLanguageProperty, true);
        return edit;
    };
    // The buddy is the field that takes the focus when the label's & shortcut is pressed, so the
    // fields have to exist before their labels are made.
    const auto label = [this](const char* name, QRect at, const char* text, QWidget* buddy) {
        auto* l = place<QLabel>(this, name, at, QString::fromLatin1(text));
        l->setBuddy(buddy);
        return l;
    };
    const auto button = [this](QWidget* parent, const char* name, QRect at, const char* text) {
        auto* b = place<QPushButton>(parent, name, at, QString::fromLatin1(text));
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(ButtonBack));
        b->setPalette(p);
        return b;
    };

    txtSource = field("txtSource", {8, 25, 344, 21}, initial.source);
    txtOut = field("txtOut", {8, 73, 344, 21}, initial.outDir);
    txtName = field("txtName", {8, 121, 344, 21}, initial.name);
    label("lblSource", {8, 8, 464, 15}, "&Source folder: an X11 cursor theme or cursors named by role", txtSource);
    label("lblOut", {8, 56, 344, 15}, "&Output folder:", txtOut);
    label("lblName", {8, 104, 344, 15}, "Scheme &name:", txtName);
    auto* browseSource = button(this, "cmdSource", {358, 24, 114, 23}, "&Browse...");
    auto* browseOut = button(this, "cmdOut", {358, 72, 114, 23}, "Br&owse...");
    connect(browseSource, &QPushButton::clicked, this, [this] { browse(txtSource); });
    connect(browseOut, &QPushButton::clicked, this, [this] { browse(txtOut); });
    // editingFinished comes on Enter or when the field loses focus, so the name is derived from a
    // whole path and not at each keystroke.
    connect(txtSource, &QLineEdit::editingFinished, this, &frmCursorSet::sourceChanged);
    // textEdited reports the user's typing but not setText, so a name filled in by sourceChanged
    // does not count as typed. Emptying the field, or leaving only blanks, clears the flag and the
    // name follows the source again.
    connect(txtName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_nameTyped = !text.trimmed().isEmpty(); });

    auto* frame = place<QGroupBox>(this, "Frame1", {8, 152, 464, 70}, QStringLiteral("Sizes"));
    optOwnSizes = place<QRadioButton>(frame, "optOwnSizes", {10, 20, 440, 17},
                                      QStringLiteral("The source's o&wn"));
    optListSizes = place<QRadioButton>(frame, "optListSizes", {10, 44, 100, 17}, QStringLiteral("&These:"));
    // An empty list in the initial form selects the source's own sizes, yet the field still gets
    // 32,48,64 as a start for whoever switches over. With "16,32" the second button is selected
    // and that text is shown.
    txtSizes = place<QLineEdit>(frame, "txtSizes", {116, 42, 140, 21},
                                initial.sizes.isEmpty() ? QStringLiteral("32,48,64") : initial.sizes);
    txtSizes->setProperty(NoLanguageProperty, true);
    (initial.sizes.isEmpty() ? optOwnSizes : optListSizes)->setChecked(true);
    // The connection below is made after the initial choice, so the first enabled state has to be
    // set by hand.
    txtSizes->setEnabled(optListSizes->isChecked());
    connect(optListSizes, &QRadioButton::toggled, txtSizes, &QWidget::setEnabled);

    auto* ok = button(this, "cmdOK", {286, 232, 92, 23}, "&Export");
    auto* cancel = button(this, "cmdCancel", {380, 232, 92, 23}, "Cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmCursorSet::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The fields are made before their labels and buttons; Tab goes as they stand.
    QWidget* order[] = {txtSource, browseSource, txtOut, browseOut, txtName,
                        optOwnSizes, optListSizes, txtSizes, ok, cancel};
    // Each call links a widget to the one before it, hence the start at 1: ten widgets take nine
    // links.
    for (qsizetype i = 1; i < qsizetype(std::size(order)); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Sizes left in the disabled field are dropped when the source's own are chosen. The empty string
// then means the same as it does to the constructor.
Dialogs::CursorSetForm frmCursorSet::form() const {
    return {txtSource->text().trimmed(), txtOut->text().trimmed(), txtName->text().trimmed(),
            optListSizes->isChecked() ? txtSizes->text().trimmed() : QString()};
}

// The folder window is titled with the text the field's label has at that moment, less the & that
// marks its shortcut key.
void frmCursorSet::browse(QLineEdit* field) {
    const auto* label = field == txtSource ? findChild<QLabel*>(QStringLiteral("lblSource"))
                                           : findChild<QLabel*>(QStringLiteral("lblOut"));
    const QString title = QString(label->text()).remove(QLatin1Char('&'));
    const QString chosen = QFileDialog::getExistingDirectory(this, title, field->text());
    // Cancelling gives an empty string, and the field keeps what it had.
    if (chosen.isEmpty()) return;
    field->setText(QDir::toNativeSeparators(chosen));
    // setText does not emit editingFinished, so a browsed source has to update the name from here.
    if (field == txtSource) sourceChanged();
}

void frmCursorSet::sourceChanged() {
    const QString source = txtSource->text().trimmed();
    // A blank source leaves the present name alone instead of deriving one from nothing.
    if (!m_nameTyped && !source.isEmpty()) txtName->setText(cursorSetName(source));
}

void frmCursorSet::okClicked() {
    if (const auto problem = cursorSetFormProblem(form())) {
        // The kit may come without messages; a default LanguageState then stands in, so the
        // pointer is not followed when null.
        m_dialogs.message(cursorSetProblemText(m_kit.messages ? *m_kit.messages : LanguageState(), *problem),
                          Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return;
    }
    accept();
}

std::optional<Dialogs::CursorSetForm> frmCursorSet::ask() {
    if (exec() == QDialog::Accepted) return form();
    return std::nullopt;
}

void frmCursorSet::showEvent(QShowEvent* event) {
    // The names are the ones the constructor gave its widgets, grouped by kind. A widget renamed
    // or added there needs the same change here.
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Frame", {"Frame1"}},
                 {"Button", {"cmdSource", "cmdOut", "cmdOK", "cmdCancel"}},
                 {"Label", {"lblSource", "lblOut", "lblName"}},
                 {"Radio", {"optOwnSizes", "optListSizes"}}});
    QDialog::showEvent(event);
}

} // namespace pv
