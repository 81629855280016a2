// The icon-size dialog's wiring: the option buttons and the custom fields, a
// refused size that leaves the dialog open with the input, the choice kept
// after Cancel, and the language file's texts that leave the typed sizes.

#include "app/form_kit.h"
#include "app/icon_size_dialog.h"
#include "services/ini_reader.h"
#include "services/language_pack.h"
#include "support/scripted_dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace pv;

namespace {

// Runs `step` once the modal loop of ask() is running; a step that stops
// early on a failed check still closes the dialog.
template <class Step> std::optional<QSize> askWith(frmSize& dialog, Step step) {
    // ask() blocks until the dialog closes, so the steps must be queued before it is called. The
    // zero timer fires on the first pass of the modal loop. With the dialog as context object, the
    // timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, step] {
        step();
        if (dialog.isVisible()) dialog.reject();
    });
    return dialog.ask();
}

// Aborts the test program when the name is unknown, so callers can use the result at once without
// a null check.
template <class W> W* child(frmSize& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

} // namespace

class TestFrmSize : public QObject {
    Q_OBJECT
  private slots:
    void refusedThenAccepted();
    void cancelKeepsTheChoice();
    void languageLeavesTheTypedSizes();
};

void TestFrmSize::refusedThenAccepted() {
    test::ScriptedDialogs dialogs;
    LanguageState lang;
    // Fills numbers 0 to 39 with texts that carry their own number, so the check for "message 37"
    // below shows which entry the dialog looked up.
    for (int n = 0; n < 40; ++n) lang.MessageTable << QStringLiteral("message %1").arg(n);
    FormKit kit;
    kit.messages = &lang;
    frmSize dialog(kit, dialogs);
    auto* w = child<QLineEdit>(dialog, "lblW");
    auto* h = child<QLineEdit>(dialog, "lblH");
    QVERIFY(child<QRadioButton>(dialog, "optSize_2")->isChecked());
    QVERIFY(!w->isEnabled());

    const auto size = askWith(dialog, [&] {
        child<QRadioButton>(dialog, "optSize_5")->click();
        QVERIFY(w->isEnabled() && h->isEnabled());
        // Only the width is typed before the first OK; the height field keeps what the dialog put
        // there. The checks inside this lambda return from the lambda alone, so the outer test
        // goes on to its own checks.
        w->setText(QStringLiteral("10"));
        child<QPushButton>(dialog, "cmdOK")->click();
        QVERIFY(dialog.isVisible()); // still open, input kept
        QCOMPARE(w->text(), QStringLiteral("10"));
        w->setText(QStringLiteral("12"));
        h->setText(QStringLiteral("7"));
        child<QPushButton>(dialog, "cmdOK")->click();
    });
    // OK was clicked twice but one message is expected: the refused size reports itself, the
    // accepted 12 x 7 closes the dialog without a word.
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("message 37"));
    QCOMPARE(size, std::optional<QSize>(QSize(12, 7)));
    QVERIFY(!dialog.isVisible());
}

void TestFrmSize::cancelKeepsTheChoice() {
    test::ScriptedDialogs dialogs;
    FormKit kit;
    frmSize dialog(kit, dialogs);
    auto size = askWith(dialog, [&] {
        child<QRadioButton>(dialog, "optSize_0")->click();
        child<QPushButton>(dialog, "cmdOK")->click();
    });
    QCOMPARE(size, std::optional<QSize>(QSize(16, 16)));
    // The same dialog object is asked a second time, because the choice lives in the object and
    // not in the result of ask().
    size = askWith(dialog, [&] {
        QVERIFY(child<QRadioButton>(dialog, "optSize_0")->isChecked()); // the last choice again
        child<QRadioButton>(dialog, "optSize_4")->click();
        child<QPushButton>(dialog, "cmdCancel")->click();
    });
    // Cancel returns no size, yet option 4, clicked just before it, stays the dialog's choice. The
    // result and the remembered choice are separate things.
    QCOMPARE(size, std::nullopt);
    QCOMPARE(dialog.choice().option(), 4);
    QVERIFY(child<QRadioButton>(dialog, "optSize_4")->isChecked());
}

void TestFrmSize::languageLeavesTheTypedSizes() {
    // The section deliberately has entries for lblW and lblH, the two input fields. Applied like
    // the other captions, they would put 32 over a typed size.
    const IniFile ini = IniFile::fromBytes("[frmSize]\nfrmSize=Symbolgroesse\nFrame1=Groesse\n"
                                           "optSize_5=Benutzerdefiniert\nLabel1=Breite:\n"
                                           "lblW=32\nlblH=32\ncmdOK=OK\n");
    test::ScriptedDialogs dialogs;
    FormKit kit;
    kit.language = ini;
    frmSize dialog(kit, dialogs);
    askWith(dialog, [&] {
        child<QRadioButton>(dialog, "optSize_5")->click();
        child<QLineEdit>(dialog, "lblW")->setText(QStringLiteral("48"));
        dialog.reject();
    });
    // On the second showing the captions must be the file's while the width is still the 48 typed
    // in the first, not the file's 32.
    askWith(dialog, [&] {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Symbolgroesse"));
        QCOMPARE(child<QGroupBox>(dialog, "Frame1")->title(), QStringLiteral("Groesse"));
        QCOMPARE(child<QRadioButton>(dialog, "optSize_5")->text(), QStringLiteral("Benutzerdefiniert"));
        QCOMPARE(child<QLineEdit>(dialog, "lblW")->text(), QStringLiteral("48"));
        dialog.reject();
    });
    // A null name stands for the dialog itself; other names are looked up among its children. The
    // style names are read back as a dynamic property.
    auto skin = [&](const char* name) {
        QWidget* w = name ? dialog.findChild<QWidget*>(name) : &dialog;
        return w->property("skinStyle").toString();
    };
    QCOMPARE(skin(nullptr), QStringLiteral("smallForm"));
    QCOMPARE(skin("optSize_3"), QStringLiteral("Radio"));
    QCOMPARE(skin("Label2"), QStringLiteral("Label"));
    QCOMPARE(skin("cmdCancel"), QStringLiteral("Button"));
}

QTEST_MAIN(TestFrmSize)
#include "tst_icon_size_dialog.moc"
