// The cursor-set window's wiring: the scheme's name follows the source
// folder until one is typed, the sizes field counts only when its option is
// chosen, and OK on a form that cannot run says why and stays open.

#include "app/cursor_set_dialog.h"
#include "app/form_kit.h"
#include "support/bytes.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pv;

namespace {

// Finds a field by its type and object name, so the names set in the window are part of what these
// tests rely on. A miss ends the whole run through qFatal, because QVERIFY returns without a value
// and cannot be used in a function that has to hand back a pointer.
template <class W> W* child(QWidget& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

void typeSource(frmCursorSet& d, const QString& path) {
    auto* source = child<QLineEdit>(d, "txtSource");
    // Setting the text from code does not emit editingFinished, which a user would cause by
    // leaving the field. It is emitted by hand so that the window looks at the new folder.
    source->setText(path);
    emit source->editingFinished();
}

} // namespace

class TestCursorSetDialog : public QObject {
    Q_OBJECT
  private slots:
    void theNameFollowsTheSourceUntilTyped() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("Sky/cursors")));
        QVERIFY(test::writeBytes(dir.filePath("Sky/index.theme"), "[Icon Theme]\nName=Sky Blue\n"));
        // This folder has no index.theme, so the name has to come from the folder itself, while
        // Sky takes it from the Name line inside its file.
        QVERIFY(QDir().mkpath(dir.filePath("roles")));
        test::ScriptedDialogs dialogs;
        FormKit kit;
        frmCursorSet d(kit, dialogs, {});
        auto* name = child<QLineEdit>(d, "txtName");

        typeSource(d, dir.filePath("Sky"));
        QCOMPARE(name->text(), QString("Sky Blue"));
        typeSource(d, dir.filePath("roles"));
        QCOMPARE(name->text(), QString("roles"));
        name->setText("Mine");
        // setText emits textChanged but not textEdited, the signal for typing. Without this line
        // the name would count as filled in by the window and the next source would replace it.
        emit name->textEdited("Mine");
        typeSource(d, dir.filePath("Sky"));
        QCOMPARE(name->text(), QString("Mine"));
    }

    // The fields are made before their labels and buttons; Tab still goes
    // down the window as it stands.
    void tabGoesDownTheWindow() {
        test::ScriptedDialogs dialogs;
        FormKit kit;
        frmCursorSet d(kit, dialogs, {});
        d.show();
        // Only an active window has a focus widget; without the wait the calls below could get
        // null.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        child<QLineEdit>(d, "txtSource")->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"txtSource", "cmdSource", "txtOut", "cmdOut", "txtName", "optOwnSizes"}));
    }

    void okRefusesWhatCannotRun() {
        test::ScriptedDialogs dialogs;
        LanguageState lang;
        // Only %1 is filled here, so entry 95 reads "m95 %2 %3". The text "m95 8 256" below
        // therefore proves both which message was chosen and what was put into it.
        for (int n = 0; n < 100; ++n) lang.MessageTable << QStringLiteral("m%1 %2 %3").arg(n);
        FormKit kit;
        kit.messages = &lang;
        frmCursorSet d(kit, dialogs, {"/src", "/out", "Set", ""});
        QVERIFY(child<QRadioButton>(d, "optOwnSizes")->isChecked());
        QVERIFY(!child<QLineEdit>(d, "txtSizes")->isEnabled());
        QCOMPARE(d.form().sizes, QString()); // the list shown is not the answer

        child<QRadioButton>(d, "optListSizes")->setChecked(true);
        child<QLineEdit>(d, "txtSizes")->setText("32,x");
        std::optional<Dialogs::CursorSetForm> answer;
        // ask blocks in its own event loop, so the clicks are queued first and run once that loop
        // has started.
        QTimer::singleShot(0, &d, [&] {
            child<QPushButton>(d, "cmdOK")->click();
            QVERIFY(d.isVisible());
            child<QLineEdit>(d, "txtSizes")->setText(" 48,32 ");
            child<QPushButton>(d, "cmdOK")->click();
            // If the second OK is refused as well, this closes the window; ask then returns and
            // the checks below fail instead of the test waiting for ever.
            if (d.isVisible()) d.reject();
        });
        answer = d.ask();
        QCOMPARE(dialogs.messages.size(), std::size_t(1));
        QCOMPARE(dialogs.messages[0].text, QString("m95 8 256"));
        QVERIFY(answer);
        // The spaces around the list are gone, but the order typed is kept: " 48,32 " gives
        // "48,32", not sorted.
        QCOMPARE(answer->sizes, QString("48,32"));
        QCOMPARE(answer->source, QString("/src"));
    }
};

QTEST_MAIN(TestCursorSetDialog)
#include "tst_cursor_set_dialog.moc"
