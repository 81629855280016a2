/*
 * Puts questions to the user through Qt windows and turns their results into the caller's own
 * answer types, with an empty optional standing for a cancelled question. Messages, files and
 * colours go through Qt's stock dialogs. The program's own forms come in two kinds: some are built
 * on the stack for a single question, others are made at first use and kept in a QPointer so that
 * their controls stay as the user left them. A kept form takes the owner known at that moment as
 * its parent, and a later setOwner does not move it.
 */
#include "qt_dialogs.h"

#include "app/add_image_dialog.h"
#include "app/font_dialog.h"
#include "app/save_depth_dialog.h"
#include "app/hotspot_dialog.h"
#include "app/text_dialog.h"
#include "app/form_kit.h"
#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/ani_composer_window.h"
#include "app/import_windows.h"
#include "app/icon_size_dialog.h"
#include "app/image_depth_dialog.h"
#include "app/cursor_set_dialog.h"
#include "app/every_size_dialog.h"
#include "app/ani_viewer_window.h"
#include "app/windows_look_window.h"
#include "document/surface.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace pv {

QtDialogs::QtDialogs(const FormKit& kit, QWidget* owner) : m_kit(kit), m_owner(owner) {}
// The owner may have deleted its child windows already. Their QPointers then read null and these
// deletes do nothing, so no window is freed twice.
QtDialogs::~QtDialogs() {
    delete m_form2;
    delete m_frmSize;
    delete m_form4;
    delete m_help;
}

// Builds a fresh box for each question and maps the pressed button back to an Answer. Icon::None
// leaves the box without a picture.
Dialogs::Answer QtDialogs::message(const QString& text, const QString& title, Buttons buttons,
                                   Icon icon) {
    QMessageBox box(m_owner);
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // An Ok box has just one outcome, so whatever ends it counts as Ok. For the other button sets,
    // a result that is none of the three above counts as Cancel, the answer that commits to
    // nothing.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

// Walks the parts in pairs, label then patterns. "Icons (*.ico;*.cur)|*.ico;*.cur" gives the label
// "Icons" and the patterns "*.ico *.cur", joined as "Icons (*.ico *.cur)". Qt separates patterns
// with spaces, hence the replaced semicolons.
QStringList QtDialogs::nameFilters(const QString& pipeFilter, const IniFile& language) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Testing i + 1 drops a last label that has no patterns after it; an empty filter string gives
    // an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i];
        const int paren = label.indexOf(QLatin1Char('('));
        // The bracketed patterns are cut off so that the bare type name can serve as the key in
        // the language file and as the fallback text. They are put back from the pattern part
        // below.
        if (paren >= 0) label = label.left(paren).trimmed();
        label = language.read(QStringLiteral("FileTypes"), label, label);
        // Both texts go in with one arg call, so a "%1" or "%2" inside a translated label is not
        // taken for a place to fill.
        filters << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return filters;
}

// Shared by openFile and saveFile; `save` switches the accept mode, whether the file must exist,
// and the suffix handling. Empty request fields leave Qt's defaults in place.
std::optional<Dialogs::FileChoice> QtDialogs::fileDialog(const FileRequest& request, bool save) {
    QFileDialog dialog(m_owner);
    const QStringList filters = nameFilters(request.filter, m_kit.language);
    dialog.setNameFilters(filters);
    const int index = request.filterIndex;
    // The request counts filters from 1 and the list from 0. An index out of range, such as 0,
    // leaves the dialog on its first filter.
    if (index >= 1 && index <= filters.size()) dialog.selectNameFilter(filters[index - 1]);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (!request.title.isEmpty()) dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        // A name typed without an extension gets the chosen type's, before the
        // dialog asks whether to replace a file of that name.
        auto suffixOf = [](const QString& filter) {
            // Takes the first extension in the filter: "Bitmaps (*.bmp *.dib)" gives "bmp". "All
            // (*.*)" has no word after the dot, so the capture is empty and no suffix is added.
            static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
            return pattern.match(filter).captured(1);
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        // The suffix set above covers just the filter shown at the start; this keeps it in step
        // when the user picks another type.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().first();
    // Back to counting from 1. A filter that is not found gives -1 + 1 = 0, which the next line
    // raises to 1, so callers get a usable index.
    choice.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.filterIndex < 1) choice.filterIndex = 1;
    return choice;
}

std::optional<Dialogs::FileChoice> QtDialogs::openFile(const FileRequest& request) {
    return fileDialog(request, false);
}

std::optional<Dialogs::FileChoice> QtDialogs::saveFile(const FileRequest& request) {
    return fileDialog(request, true);
}

std::optional<Colour> QtDialogs::chooseColour(Colour initial) {
    const QColor chosen = QColorDialog::getColor(QColor(toQRgb(initial)), m_owner);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Dialogs::FontChoice> QtDialogs::chooseFont(const FontChoice& initial) {
    return askFont(m_owner, m_kit, initial);
}

std::optional<int> QtDialogs::askSaveDepth(int initialDepth) {
    // Also true after the owner has deleted the form: the QPointer is null again and a new one is
    // made.
    if (!m_form2) m_form2 = new Form2(m_kit, m_owner);
    return m_form2->ask(initialDepth);
}

std::optional<Dialogs::ImageDepth> QtDialogs::askImageDepth(const ImageDepth& initial, bool several) {
    // Built anew for each question, so nothing carries over except what `initial` brings in.
    frmImageDepth window(m_kit, m_owner);
    return window.ask(initial, several);
}

std::optional<QSize> QtDialogs::askIconSize() {
    if (!m_frmSize) m_frmSize = new frmSize(m_kit, *this, m_owner);
    return m_frmSize->ask();
}

std::optional<Dialogs::CursorSetForm> QtDialogs::askCursorSet(const CursorSetForm& initial) {
    frmCursorSet window(m_kit, *this, initial, m_owner);
    return window.ask();
}

std::optional<QList<int>> QtDialogs::askEverySize(const EverySizeRequest& request) {
    frmEverySize window(m_kit, request, m_owner);
    return window.ask();
}

std::optional<Dialogs::NewImage> QtDialogs::askNewImage() {
    if (!m_addImage) m_addImage = new frmAddImage(m_kit, m_owner);
    return m_addImage->ask();
}

bool QtDialogs::setCursorHotspot(const QString& tempIcon, const QString& targetPath,
                                 std::optional<QPoint> initial) {
    return runForm3(m_owner, tempIcon, targetPath, m_kit, *this, initial);
}

std::optional<Dialogs::PlacedText> QtDialogs::placeText(Colour colour) {
    // Kept between uses: it shows the last text and font again.
    if (!m_form4) m_form4 = new Form4(m_kit, *this, m_owner);
    return m_form4->ask(colour);
}

std::optional<Dialogs::ImportResult> QtDialogs::importPicture(const ImportRequest& request) {
    return FrmImport::ask(m_owner, request, m_kit, *this);
}

void QtDialogs::composeAnimatedCursor(Editor& e) {
    frmAni dialog(e, m_kit, m_owner);
    dialog.exec();
}

void QtDialogs::viewAnimatedCursor(Editor& e) {
    ViewAni dialog(e, m_kit, m_owner);
    dialog.exec();
}

void QtDialogs::showAbout() {
    frmAbout box(m_kit, m_owner);
    box.exec();
}

void QtDialogs::showWindowsLook(const IconFamily& family, Colour transparent) {
    WindowsLookWindow window(family, transparent, m_kit, m_owner);
    window.exec();
}

void QtDialogs::showManual(const QString& page) {
    // A window of its own, not held above the main window: the reader puts
    // either in front.
    if (!m_help) m_help = new frmHelp(m_kit);
    m_help->showPage(page, m_owner);
}

// Handlers for waiting events run inside this call, so the caller's state may have changed when it
// returns.
void QtDialogs::processEvents() { QCoreApplication::processEvents(); }

} // namespace pv
