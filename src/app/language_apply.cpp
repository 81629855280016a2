/*
 * Walks all widgets below a window and replaces their texts with the entries found under their
 * object names. ApplyLanguage() sets the caption and feeds each descendant to a Relabeller, which
 * filters out foreign widgets and picks the setter that fits the type. Menus are followed through
 * their actions, so a submenu can be reached by several paths; a shared set of finished objects
 * makes each one count once.
 */
#include "app/language_apply.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>

namespace pv {

namespace {

class Relabeller {
  public:
    Relabeller(const IniFile& file, const QString& section) : m_file(file), m_section(section) {}

    // Widgets of this window only: not those of a dialog parented to it, nor
    // of a toolbar (their texts are tool tips and pictures).
    void widget(QWidget* w, const QWidget* window) {
        // Climbs from the widget itself to the window and gives up at a toolbar or at another
        // window on the way. A QMenu is a window too, in Qt's sense, and has to be let through.
        // Running out of parents means that the widget does not belong to this window.
        for (const QWidget* p = w; p != window; p = p->parentWidget()) {
            if (!p || qobject_cast<const QToolBar*>(p)) return;
            if (p->isWindow() && !qobject_cast<const QMenu*>(p)) return;
        }
        if (auto* menu = qobject_cast<QMenu*>(w)) return this->menu(menu);
        if (takesText(w)) setWidgetText(w, value(w->objectName()));
        // A menu bar has no text of its own; its actions lead to the menus, even to those that are
        // not children of the window.
        if (qobject_cast<QMenuBar*>(w))
            for (QAction* a : w->actions())
                action(a);
    }

  private:
    // A control without an entry gets an empty text, so its built-in caption does not survive.
    QString value(const QString& key) const { return m_file.read(m_section, key, QString()); }

    // Without an object name there is no key to look up, and writing an empty text would only
    // blank the object.
    static bool takesText(const QObject* o) {
        const QString name = o->objectName();
        return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
               !o->property(NoLanguageProperty).toBool();
    }

    // A widget of none of these types is left as it is.
    static void setWidgetText(QWidget* w, const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(text);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(text);
        else if (auto* edit = qobject_cast<QTextEdit*>(w))
            edit->setPlainText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            plain->setPlainText(text);
    }

    // A menu's caption is its title, keyed by the menu's own name (or by the
    // name of the action that carries it, when only that one is named).
    void menu(QMenu* m) {
        if (m_done.contains(m)) return;
        // Marked before the descent, so that meeting the same menu again further down ends there.
        m_done.insert(m);
        if (takesText(m))
            m->setTitle(value(m->objectName()));
        else if (takesText(m->menuAction()))
            m->setTitle(value(m->menuAction()->objectName()));
        // The menu's action carries the title just set. Marking it done stops action() from
        // handling it again when the parent menu or menu bar is walked.
        m_done.insert(m->menuAction());
        for (QAction* a : m->actions())
            action(a);
    }

    void action(QAction* a) {
        if (m_done.contains(a)) return;
        // Comes before the action is marked, because menu() does the marking for both the submenu
        // and its action.
        if (QMenu* sub = a->menu()) return menu(sub);
        m_done.insert(a);
        if (!a->isSeparator() && takesText(a)) a->setText(value(a->objectName()));
    }

    const IniFile& m_file;
    const QString m_section;
    QSet<const QObject*> m_done;
};

} // namespace

void ApplyLanguage(QWidget* window, const IniFile& file) {
    if (!window || window->objectName().isEmpty()) return;
    const QString section = window->objectName();
    window->setWindowTitle(file.read(section, section, section));
    Relabeller relabel(file, section);
    // The search is recursive and also returns the contents of dialogs parented to this window;
    // widget() sorts those out.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children)
        relabel.widget(w, window);
}

} // namespace pv
