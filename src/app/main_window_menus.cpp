// The menu bar, the pop-up menu, the toolbar and the tool box of the main
// window, all built from the command table.

#include "main_window.h"

#include "app/artwork.h"
#include "app/command_table.h"
#include "app/commands.h"
#include "tools/tool_state.h"

#include <QMenuBar>
#include <QToolButton>

namespace pv {

void Form1::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const Menu& def : menuTable()) {
        const QString name = QString::fromUtf8(def.name);
        // The pop-up menu of the floating selection is never in the bar.
        QMenu* menu = name == QLatin1String("mnuPopUp")
                          ? new QMenu(this)
                          : menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        menus.insert(name, menu);
    }
    m_fileMenu = menus.value(QStringLiteral("mnuFileMenu"));

    for (const Command& c : commandTable()) {
        if (!c.menu) continue;
        QMenu* menu = menus.value(QString::fromUtf8(c.menu));
        const QString name = QString::fromUtf8(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        if (caption == QLatin1String("-")) {
            QAction* s = menu->addSeparator();
            if (name != QLatin1String("-")) s->setObjectName(name); // a member of a control array
            continue;
        }
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (*c.shortcut) a->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(c.shortcut)));
        if (name == QLatin1String(RecentFilesAnchor)) {
            m_recentAnchor = a; // the recent files wire themselves
            m_recentActions << a;
            continue;
        }
        a->setCheckable(c.checked != nullptr);
        connect(a, &QAction::triggered, this, [this, &c] {
            runCommand(m_editor, c);
            syncFromEditor();
        });
        m_commandActions.append({a, &c});
    }
}

void Form1::buildToolButtons() {
    for (const Command& c : commandTable()) {
        if (c.bar == Bar::None) continue;
        const bool box = c.bar == Bar::ToolBox;
        auto* b = new QToolButton(box ? picToolBox : picToolBar);
        b->setObjectName(QString::fromUtf8(c.button));
        b->setProperty(NoLanguageProperty, true);
        // Named rather than found under their panel: a rule that has to look
        // at a widget's parents costs each button more, each time it is styled.
        b->setProperty("skinStyle", box ? "BoxTool" : "BarTool");
        if (box)
            b->setGeometry(3 + (c.slot % 2) * 38, 4 + (c.slot / 2) * 38, 34, 34);
        else
            b->setGeometry(2 + 36 * c.slot, 2, 34, 34);
        b->setIcon(toolIcon(b->objectName()));
        b->setIconSize(QSize(ToolIconSide, ToolIconSide));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The canvas tools stay pressed while armed.
        b->setCheckable(box && c.slot < FirstEffectSlot);
        connect(b, &QToolButton::clicked, this, [this, b] {
            skinButtonClicked(m_editor, b->objectName());
            syncFromEditor();
        });
        m_skinButtons << b;
        m_buttonCommands << &c;
    }
}

// What may run now, from the editor state: menu items and buttons alike.
void Form1::syncCommandStates() {
    const Editor& e = m_editor;
    for (const auto& [a, c] : m_commandActions) {
        a->setEnabled(isCommandEnabled(*c, e));
        if (c->checked) a->setChecked(c->checked(e));
    }
    const QString armed = toolBoxName(e.tool.armed);
    for (qsizetype i = 0; i < m_skinButtons.size(); ++i) {
        QToolButton* b = m_skinButtons[i];
        const Command* c = m_buttonCommands[i];
        b->setEnabled(c && c->run && isCommandEnabled(*c, e));
        if (b->isCheckable()) b->setChecked(b->objectName() == armed);
    }
}

QAction* Form1::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

} // namespace pv
