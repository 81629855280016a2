// THROWAWAY (not committed): grabs every window to $SHOT_DIR.
#include "app/main_window.h"
#include "app/save_depth_dialog.h"
#include "app/hotspot_dialog.h"
#include "app/text_dialog.h"
#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/ani_composer_window.h"
#include "app/import_windows.h"
#include "app/icon_size_dialog.h"
#include "app/ani_viewer_window.h"
#include "app/font_dialog.h"
#include "app/qt_dialogs.h"
#include "app/skin.h"
#include "document/recent_files.h"
#include <QAbstractItemView>
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "support/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QAbstractButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

using namespace pv;

namespace {

// The fallback folder serves only when SHOT_DIR is unset. The folder must exist before the first
// save(), which initTestCase() sees to.
QString dir() { return qEnvironmentVariable("SHOT_DIR", "/tmp/shots/x"); }

// Runs the pending events and then 50 ms more of the event loop, so that a window just shown, or a
// state just set, is laid out and painted before the grab. A picture of the same name is
// overwritten.
void save(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    QTest::qWait(50);
    w->grab().toImage().save(dir() + "/" + name + ".png");
}

// Grabs the modal window that `run` opens, then closes it.
template <class F>
void grabModal(const QString& name, F run) {
    // The timer is armed before run(), because run() blocks in the modal window's own event loop,
    // and it is that loop which fires the timer. The name is captured by value.
    QTimer::singleShot(200, [name] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) m = QApplication::activePopupWidget();
        if (!m) {
            // With neither a modal window nor a popup active, any visible top-level dialog will
            // do; of several, the last in the list is taken.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QDialog*>(w)) m = w;
        }
        if (!m) { qWarning("no modal for %s", qPrintable(name)); return; }
        save(m, name);
        // Rejecting ends the dialog's loop, so that run() below can return; a window that is no
        // dialog is closed instead.
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    });
    run();
}

// The order counts: the file's path is set before the IniFile is read from it, and the messages
// are loaded from that IniFile. kit.messages points into this object's own editor, so a Setup must
// outlive every window built from its kit.
struct Setup : test::WindowParts {
    Setup() {
        const QString language = "English";
        editor.lang.LanguageName = language;
        editor.lang.LanguageFile = languagesFolder() + "/" + language + ".ini";
        kit.language = IniFile(editor.lang.LanguageFile);
        editor.lang.MessageTable = LoadMessages(kit.language);
        kit.messages = &editor.lang;
        settings.write(DialogSection, "Lang", language);
    }
};

} // namespace

class TestShots : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // QImage::save() creates no folders, so this comes before any picture.
        QDir().mkpath(dir());
        // Loaded once for the whole application, before the first window is made. If it fails, Qt
        // Test runs none of the test functions.
        QVERIFY(LoadSkin(*qApp, skinFilePath()));
        qInfo() << "style" << qApp->style()->name();
    }
    void shots() {
        // Declared before all windows and so destroyed after them; they work on its editor,
        // dialogs and kit.
        Setup s;
        {
            Form1 form(s.editor, s.dialogs, s.kit);
            QVERIFY(form.startUp({}));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            save(&form, "Form1");
            // a hovered and a pressed bar button, drawn offscreen
            if (auto* b = form.skinButton("cmdNew")) {
                QStyleOptionToolButton o;
                (void)o;
            }
            // states: hover and pressed
            auto hover = [&](const char* name) { if (auto* w = form.findChild<QWidget*>(name)) { w->setAttribute(Qt::WA_UnderMouse, true); w->update(); } };
            // setDown() gives the pressed look without emitting pressed() or clicked(), so no
            // command runs.
            auto down = [&](const char* name) { if (auto* b = form.findChild<QAbstractButton*>(name)) b->setDown(true); };
            // The attribute stands in for a real pointer over the widget. Names that are not found
            // are passed over. "Rect" is in both lists and so shows hovered and pressed at once.
            for (const char* n : {"Pencil", "Eraser", "Open", "cmdChangeTC", "LstLang", "Rect"}) hover(n);
            for (const char* n : {"New", "cmdMore", "Rect", "Line"}) down(n);
            save(&form, "Form1_states");
            // the File menu
            QMenu* file = form.menuBar()->actions().value(0)->menu();
            // popup() returns at once, where exec() would wait for a choice, so the grab can
            // simply follow.
            file->popup(QPoint(10, 10));
            save(file, "menu_file");
            file->hide();
            // a tooltip
            auto* change = form.findChild<QWidget*>("cmdChangeTC");
            QToolTip::showText(change->mapToGlobal(QPoint(5, 5)), change->toolTip(), change);
            QTest::qWait(300);
            // Qt shows a tooltip in a private top-level widget, which can be found only by its
            // class name.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible()) save(w, "tooltip");
            QToolTip::hideText();
            // the combo's list
            auto* lang = form.findChild<QComboBox*>("LstLang");
            lang->showPopup();
            QTest::qWait(200);
            // The open list lives in a window of its own, so a grab of the form would not contain
            // it.
            if (QWidget* p = lang->view()->window()) save(p, "combo_popup");
            lang->hidePopup();
            // German shown too: fitted sizes
        }
        std::unique_ptr<QWidget> w;
        // From here w holds one window at a time: each assignment builds the new window first and
        // then destroys the one before.
        w = std::make_unique<Form2>(s.kit); w->show(); save(w.get(), "Form2");
        // Both buttons are hovered, and cmdCancel is pressed as well.
        for (const char* n : {"cmdOK", "cmdCancel"}) if (auto* b = w->findChild<QAbstractButton*>(n)) { b->setAttribute(Qt::WA_UnderMouse, true); if (QByteArray(n) == "cmdCancel") b->setDown(true); b->update(); }
        save(w.get(), "Form2_states");
        w = std::make_unique<Form3>("", "", s.kit, s.dialogs); w->show(); save(w.get(), "Form3");
        w = std::make_unique<Form4>(s.kit, s.dialogs); w->show(); save(w.get(), "Form4");
        w = std::make_unique<frmSize>(s.kit, s.dialogs); w->show(); save(w.get(), "frmSize");
        {
            Dialogs::ImportRequest request;
            request.picture = QImage(300, 200, QImage::Format_RGB32);
            request.picture.fill(Qt::darkCyan);
            request.transparentText = s.editor.lang.msg(0) + " - RGB (197, 197, 197)";
            w = std::make_unique<FrmImport>(request, s.kit, s.dialogs); w->show(); save(w.get(), "FrmImport");
        }
        w = std::make_unique<frmAni>(s.editor, s.kit); w->show(); save(w.get(), "frmAni");
        w = std::make_unique<ViewAni>(s.editor, s.kit); w->show(); save(w.get(), "ViewAni");
        w = std::make_unique<frmAbout>(s.kit); w->show(); save(w.get(), "frmAbout");
        {
            // Kept under its own type, as showPage() cannot be reached through a QWidget pointer.
            auto help = std::make_unique<frmHelp>(s.kit);
            help->showPage(helpFolder() + "/en/index.html");
            help->show();
            QTest::qWait(300);
            save(help.get(), "frmHelp");
        }
        // Destroys the last window, so that the search through the top-level widgets in
        // grabModal() cannot come upon it.
        w.reset();
        QtDialogs real(s.kit);
        // The call returns only after the timer in grabModal() has dismissed the box; the answer
        // is not used.
        grabModal("msg_critical", [&] { real.message("The file could not be saved.", "Pixelvane", Dialogs::Buttons::Ok, Dialogs::Icon::Critical); });
        grabModal("msg_question", [&] { real.message("Save the changes to the icon?", "Pixelvane", Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question); });
        grabModal("font", [&] { askFont(nullptr, s.kit, Dialogs::FontChoice{}); });
    }
};

QTEST_MAIN(TestShots)
#include "tst_zz_shots.moc"
