// "Text Editing": Enter as OK, the text and font kept between uses, and the
// colour: the pressed button's unless the font dialog chose one.

#include "app/text_dialog.h"
#include "app/form_kit.h"
#include "services/language_pack.h"
#include "support/scripted_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace pv;

namespace {

constexpr Colour Red = RGB(255, 0, 0), Yellow = RGB(255, 255, 0), Blue = RGB(0, 0, 255);

// Runs `steps` once the dialog is shown by ask(); Cancel afterwards if the
// steps left it open, so a failed check cannot leave the test waiting.
std::optional<Dialogs::PlacedText> askWith(Form4& form, Colour colour,
                                           std::function<void(QLineEdit*)> steps) {
    QTimer::singleShot(0, &form, [&form, steps] {
        auto* text = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        if (text) steps(text);
        if (form.isVisible()) form.reject();
    });
    return form.ask(colour);
}

} // namespace

class TestForm4 : public QObject {
    Q_OBJECT
  private slots:
    void enterIsOkAndTheTextIsKept();
    void fontDialogColour();
};

void TestForm4::enterIsOkAndTheTextIsKept() {
    test::ScriptedDialogs dialogs;
    FormKit kit;
    kit.language = IniFile::fromBytes("[Form4]\nForm4=Texte\nText1=Bonjour\ncmdOK=OK\n");
    Form4 form(kit, dialogs);
    auto first = askWith(form, Red, [](QLineEdit* text) {
        QCOMPARE(text->text(), QStringLiteral("Bonjour")); // the language file's first text
        QVERIFY(text->hasSelectedText());
        QTest::keyClicks(text, QStringLiteral("Hi there"));
        QTest::keyClick(text, Qt::Key_Return);
    });
    QVERIFY(first);
    QCOMPARE(first->text, QStringLiteral("Hi there"));
    QCOMPARE(first->colour, Red);
    QCOMPARE(form.windowTitle(), QStringLiteral("Texte"));

    // Hidden, not closed: the next use shows the same text; Cancel draws nothing.
    auto second = askWith(form, Yellow, [](QLineEdit* text) {
        QCOMPARE(text->text(), QStringLiteral("Hi there"));
        QTest::mouseClick(text->window()->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QVERIFY(!second);
    QCOMPARE(form.placedText().text, QStringLiteral("Hi there"));
}

void TestForm4::fontDialogColour() {
    test::ScriptedDialogs dialogs;
    FormKit kit;
    Form4 form(kit, dialogs);
    QFont chosen(QStringLiteral("DejaVu Serif"), 30);
    chosen.setItalic(true);
    dialogs.fonts.push_back(Dialogs::FontChoice{chosen, Blue});
    auto first = askWith(form, Red, [&](QLineEdit* text) {
        QTest::mouseClick(form.findChild<QPushButton*>("cmdFont"), Qt::LeftButton);
        QTest::keyClick(text, Qt::Key_Enter);
    });
    QCOMPARE(dialogs.fontRequests.size(), std::size_t(1));
    QCOMPARE(dialogs.fontRequests[0].colour, Red); // the font window offers the text's colour
    QVERIFY(first);
    QCOMPARE(first->colour, Blue); // chosen since the press
    QCOMPARE(first->font, chosen);

    // The next press starts from its button's colour again, which the font
    // window offers (no pick keeps it); the font is kept, and cancelling the
    // font window keeps all.
    auto second = askWith(form, Yellow, [&](QLineEdit* text) {
        QTest::mouseClick(form.findChild<QPushButton*>("cmdFont"), Qt::LeftButton);
        QTest::keyClick(text, Qt::Key_Return);
    });
    QCOMPARE(dialogs.fontRequests.size(), std::size_t(2));
    QCOMPARE(dialogs.fontRequests[1].colour, Yellow);
    QCOMPARE(dialogs.fontRequests[1].font, chosen);
    QVERIFY(second);
    QCOMPARE(second->colour, Yellow);
    QCOMPARE(second->font, chosen);
}

QTEST_MAIN(TestForm4)
#include "tst_text_dialog.moc"
