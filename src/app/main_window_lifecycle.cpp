// Start-up, language switching, recent files and closing of the main window.

#include "main_window.h"

#include "app/accessible_names.h"
#include "app/command_table.h"
#include "app/save_depth_dialog.h"
#include "app/hotspot_dialog.h"
#include "app/text_dialog.h"
#include "app/import_windows.h"
#include "app/language_apply.h"
#include "app/language_pack_qt.h"
#include "app/qt_dialogs.h"
#include "app/skin.h"
#include "app/text_fit.h"
#include "document/canvas.h"
#include "document/history.h"
#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/extract_command.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "services/app_paths.h"
#include "services/startup_rules.h"
#include "tools/tool_state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

namespace pv {

// Takes the main window from constructed to usable, then handles language changes, the recent
// files menu, paths that arrive by drop or from a second start, and closing. Start-up applies skin
// styles, fills the language list, sets the texts, checks the screen, and only then shows the
// window and opens the document. Both start-up and the language list store the language's name and
// file path in the editor state before calling applyLanguage, which reads the path from there.
// Steps that open documents end in syncFromEditor, which brings the controls in line with the
// editor.
bool Form1::startUp(const QStringList& arguments) {
    // Styled before the texts are fitted: measured in the fonts they show,
    // and polished once.
    SetSkinStyle(QStringLiteral("ToolBox"), picToolBox);
    SetSkinStyle(QStringLiteral("ToolBar"), picToolBar);
    SetSkinStyle(QStringLiteral("Button"), cmbBW);
    SetSkinStyle(QStringLiteral("Title"), txtTitle);
    Editor& e = m_editor;
    Load_Language(); // a first start chooses among the listed languages
    e.lang.LanguageName = startLanguage(e.settings, m_languages, QLocale::system().uiLanguages());
    e.lang.LanguageFile = languageFilePath(languagesFolder(), e.lang.LanguageName);
    // Setting the index from code does not emit activated, so LstLang_Click stays out of start-up
    // and the language is applied once, just below.
    if (!m_languages.isEmpty())
        LstLang->setCurrentIndex(selectedLanguageIndex(m_languages, e.lang.LanguageName));
    applyLanguage();

    cmbBW->setCurrentIndex(0);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QString problem = screenProblem(screen->size(), screen->depth());
        if (!problem.isEmpty()) {
            m_dialogs.message(problem, screenProblemTitle(), Dialogs::Buttons::Ok,
                              Dialogs::Icon::Critical);
            // Nothing has been shown and no document opened yet, so the caller can simply end the
            // program.
            return false;
        }
        // Centred on the screen; the window manager adds its frame around it.
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    startUpDocument(e, commandLinePaths(arguments));
    syncFromEditor();
    // Told only after show(), so the message appears over a visible window; its wording comes from
    // the built-in texts.
    if (m_builtInTexts)
        m_dialogs.message(m_kit.language.read(objectName(), QStringLiteral("NoLanguageFile"))
                              .arg(QDir::toNativeSeparators(languagesFolder())),
                          Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
    return true;
}

// Rows are added in the order of m_languages, so a row index of LstLang is also an index into that
// list, which LstLang_Click relies on.
void Form1::Load_Language() {
    m_languages = listLanguages(languagesFolder());
    LstLang->clear();
    for (const LanguageEntry& lang : m_languages) {
        // A language without a flag gets a blank 20 by 14 picture; a new QPixmap has undefined
        // contents until it is filled.
        QPixmap flag = lang.flag.isNull() ? QPixmap(20, 14) : QPixmap::fromImage(lang.flag);
        if (lang.flag.isNull()) flag.fill(Qt::transparent);
        LstLang->addItem(QIcon(flag), lang.ownName, lang.name);
    }
    // The list is narrower than "Deutsch" with its flag and the sheet's
    // padding: its drop-down grows to its widest name.
    QAbstractItemView* view = LstLang->view();
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth());
}

void Form1::applyLanguage() {
    Editor& e = m_editor;
    m_kit.language = IniFile(e.lang.LanguageFile);
    m_builtInTexts = !m_kit.language.isLoaded();
    // Replaced before anything below reads a text, so the later steps work the same with or
    // without a language file.
    if (m_builtInTexts) m_kit.language = builtInLanguage();
    useQtLanguage(languageLocale(m_kit.language));
    ApplyLanguage(this, m_kit.language);
    // Follows ApplyLanguage because the fitting depends on the texts now set.
    fitToTexts(this);
    e.lang.MessageTable = LoadMessages(m_kit.language);
    e.lang.positionWords = m_kit.language.read(objectName(), QStringLiteral("lblMsePos"),
                                               LanguageState().positionWords);
    for (QToolButton* b : m_skinButtons)
        if (b->objectName() != QLatin1String("Help"))
            b->setToolTip(GetToolTipText(b->objectName(), m_kit.language));
    nameControls(this, m_kit.language);
    // Needs the message table loaded above. Filled only while empty, so a later switch keeps the
    // path shown.
    if (e.file.lblPath.isEmpty()) e.file.lblPath = e.lang.msg(10);
    // A named untitled document takes the new language's untitled name.
    if (isUntitled(e) && !e.file.caption.isEmpty()) setUntitled(e);
    // A full sync, which also puts the chosen transparent colour's label back over the caption in
    // Label5.
    syncFromEditor();
}

void Form1::LstLang_Click(int index) {
    if (index < 0 || index >= m_languages.size()) return;
    Editor& e = m_editor;
    e.lang.LanguageName = m_languages[index].name;
    e.lang.LanguageFile = m_languages[index].iniPath;
    applyLanguage();
    e.settings.write(DialogSection, QStringLiteral("Lang"), e.lang.LanguageName);
    // Emptied so that a non-empty list counts as changed at the next file sync and its items are
    // rebuilt, even with the same paths.
    m_shownRecent.clear();
    LoadRecnetFiles(e);
}

void Form1::rebuildRecentFiles() {
    const QStringList& list = m_editor.file.RecentFileList;
    m_shownRecent = list;
    // buildMenus already put the anchor in as item 0, so the first call creates items from 1 up
    // and later calls create none.
    for (int i = int(m_recentActions.size()); i < RecentFileCount; ++i) {
        auto* a = new QAction(m_fileMenu);
        a->setObjectName(QStringLiteral("mnuRecentFiles_%1").arg(i));
        a->setProperty(NoLanguageProperty, true);
        QAction* before = m_recentActions.size() > i - 1 ? m_recentActions[i - 1] : m_recentAnchor;
        const auto actions = m_fileMenu->actions();
        const int pos = int(actions.indexOf(before));
        // insertAction places the item before the given one, so the action after the predecessor
        // is passed: with the predecessor at 4, that is actions[5]. Null appends at the end of the
        // menu.
        m_fileMenu->insertAction(pos + 1 < actions.size() ? actions[pos + 1] : nullptr, a);
        m_recentActions << a;
    }
    for (int i = 0; i < RecentFileCount; ++i) {
        QAction* a = m_recentActions[i];
        const QString text = i < list.size() ? list[i] : QString();
        // Items are reused on each rebuild; without this, connections would pile up and one click
        // would open the file several times.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        a->setText(text);
        a->setVisible(!text.isEmpty());
        a->setEnabled(!text.isEmpty());
        connect(a, &QAction::triggered, this, [this, i] { mnuRecentFiles_Click(m_editor, i); });
    }
    // Item 0 is hidden here when the list has no first path; it then returns as a disabled
    // placeholder.
    if (!m_recentActions[0]->isVisible()) {
        // The placeholder's caption is the item's own, from the language file.
        m_recentActions[0]->setText(
            m_kit.language.read(objectName(), QLatin1String(RecentFilesAnchor), QString()));
        m_recentActions[0]->setVisible(true);
        m_recentActions[0]->setEnabled(false);
    }
}

void Form1::openDropped(const QString& path) {
    dropFile(m_editor, path);
    syncFromEditor();
}

void Form1::openHandedOverPaths(const QStringList& paths) {
    // A window the user is answering (a file dialog, a question) is finished
    // first; the document must not change under it.
    if (QApplication::activeModalWidget()) {
        // Tries again every 250 ms until no modal window is left. The paths are copied into the
        // call, and the timer drops it if this window is destroyed first.
        QTimer::singleShot(250, this, [this, paths] { openHandedOverPaths(paths); });
        return;
    }
    // raise() alone does not bring back a minimized window.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    openHandedOver(m_editor, paths);
    syncFromEditor();
}

bool Form1::queryUnload() { return QueryUnload(m_editor); }

// The editor's closeRequested is connected to close(), so it passes through the same question as
// the window's own close button.
void Form1::closeEvent(QCloseEvent* event) {
    if (queryUnload())
        event->accept();
    else
        event->ignore();
}

} // namespace pv
