// The menu bar of the main window: every item with its object name, stored
// caption and shortcut. The language file replaces the captions.

#include "form1.h"

#include <QMenuBar>

namespace pv {

namespace {

// One entry of a menu. A separator comes in two forms: "-" as the name gives a nameless one, while
// "-" as the caption gives one that keeps its object name.
struct MenuItem {
    const char* name;     // object name; "-" for a separator
    const char* caption;  // as stored, before the language file
    const char* shortcut; // QKeySequence text, may be empty
    bool enabled = true;
};

struct MenuDef {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// Built once, on the first call, and shared from then on. Items appear in the order given. The
// object names are used exactly as spelled: mnuAni and nmuAni are two different items.
const std::vector<MenuDef>& menuTable() {
    static const std::vector<MenuDef> table = {
        {"mnuFileMenu", "&File",
         {{"mnuNew", "&New", "Ctrl+N"},
          {"mnuOpen", "&Open", "Ctrl+O"},
          {"-", "", ""},
          {"mnuExtract", "&Extract Icon from a file", "Ctrl+E"},
          {"-", "", ""},
          {"mnuNormalSave", "Save", "Ctrl+S"},
          {"mnuSave", "&Save As", "Ctrl+U"},
          {"mnuSize", "Icon Size", "Ctrl+I"},
          {"-", "", ""},
          {"mnuRecentFiles_0", "Recent Files", ""},
          {"-", "", ""},
          {"mnuAssoc", "A&ssociate program with ico files", ""},
          {"-", "", ""},
          {"mnuExit", "E&xit", "Ctrl+Q"}}},
        {"MnuEdit", "E&dit",
         {{"MnuEditOpts_0", "&Undo", "Ctrl+Z", false},
          {"MnuEditOpts_1", "&Redo", "Ctrl+Y", false},
          {"MnuEditOpts_2", "-", ""},
          {"MnuEditOpts_3", "Cu&t", "Ctrl+X"},
          {"MnuEditOpts_4", "&Copy", "Ctrl+C"},
          {"MnuEditOpts_5", "&Paste", "Ctrl+V"},
          {"MnuEditOpts_6", "-", ""},
          {"MnuEditOpts_7", "&Delete", "Del"},
          {"MnuEditOpts_8", "C&lear Clipboard", "Shift+Del"},
          {"MnuEditOpts_9", "C&ancel Select", "Alt+Backspace"},
          {"mnuSelectAll", "Select All", "Ctrl+A"}}},
        {"nmuEffects", "&Effects",
         {{"mnuHorz", "Flip &Horizonally", "F5"},
          {"mnuVert", "Flip &Vertically", "F6"},
          {"mnuRotateLeft", "Rotate +90", "F7"},
          {"mnuRotateRight", "Rotate -90", "F8"}}},
        {"mnuAniMenu", "&Animated Cursur",
         {{"mnuAni", "&Create", "Ctrl+R"}, {"nmuAni", "&View", "Ctrl+W"}}},
        {"mnuHelp", "&Help", {{"mnuHelpContent", "&Contents", "F1"}, {"mnuHelpAbout", "&About", ""}}},
    };
    return table;
}

} // namespace

// Turns the table into menus and then adds the selection's pop-up menu. Items get no handlers
// here; they are reached later through their object names, by action or the members set below.
void Form1::buildMenus() {
    for (const MenuDef& def : menuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromUtf8(def.name));
        // The menu and its title action share a name. Lookups by type keep them apart, and action
        // finds the title.
        menu->menuAction()->setObjectName(QString::fromUtf8(def.name));
        if (QLatin1String(def.name) == QLatin1String("mnuFileMenu")) m_fileMenu = menu;
        for (const MenuItem& item : def.items) {
            const QString name = QString::fromUtf8(item.name);
            const QString caption = QString::fromUtf8(item.caption);
            if (name == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            // A named separator such as MnuEditOpts_2 is an action like the others, so the
            // numbering of the Edit items runs on without a gap.
            QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
            a->setObjectName(name);
            // Tests the first character: an empty string sets no shortcut.
            if (*item.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            a->setEnabled(item.enabled);
            // The placeholder is both the anchor and the first element of the list of recent
            // entries.
            if (name == QLatin1String("mnuRecentFiles_0")) {
                m_recentAnchor = a;
                m_recentActions << a;
            }
        }
    }
    // The pop-up menu of the floating selection, never in the bar.
    auto* popup = new QMenu(this);
    // The form is the parent, so action finds the pop-up's items as well.
    popup->setObjectName(QStringLiteral("mnuPopUp"));
    popup->menuAction()->setObjectName(QStringLiteral("mnuPopUp"));
    const std::pair<const char*, const char*> popItems[] = {
        {"mnuPopCut", "Cu&t"}, {"mnuPopCopy", "&Copy"}, {"mnuPopPaste", "&Paste"},
        {"-", ""}, {"mnuPopDelete", "&Delete"}, {"mnuPopCancel", "C&ancel Select"}};
    for (const auto& [name, caption] : popItems) {
        if (QLatin1String(name) == QLatin1String("-")) {
            popup->addSeparator();
            continue;
        }
        // These entries carry no shortcuts. The same keys on two active actions of one window
        // would be ambiguous to Qt, and neither would fire.
        popup->addAction(QString::fromUtf8(caption))->setObjectName(QString::fromUtf8(name));
    }
}

// Searches all descendants of the form, at any depth. An unknown name gives null, so a caller that
// may pass one has to check.
QAction* Form1::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

} // namespace pv
