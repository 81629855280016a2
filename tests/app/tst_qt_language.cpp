// Qt's own texts follow the language file: the buttons of message boxes, the
// key names in the menus, and the main window's texts that the program
// writes itself (the Recent Files placeholder, the position readout, the
// brush-width frame's caption).

#include "formats/file_formats.h"
#include "app/command_table.h"
#include "app/language_pack_qt.h"
#include "ani/ani_composer.h"
#include "app/qt_dialogs.h"
#include "document/recent_files.h"
#include "files/extract_command.h"
#include "files/image_from_file.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "files/xcursor_export.h"
#include "services/app_paths.h"
#include "support/main_window.h"
#include "tools/readouts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;

namespace {

// Notes the text of every menu item the menu draws.
class DrawnMenuTexts : public QProxyStyle {
  public:
    QStringList texts;
    // The drawing call is the one place where the final text, caption and key name together, can
    // be seen. QStyle declares it const, hence the cast to add to the list.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem)
            if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
                const_cast<DrawnMenuTexts*>(this)->texts << item->text;
        // The base style still draws the item, so the menu looks and measures as usual.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Button texts are fetched when the buttons are made, so each call builds a fresh box to get the
// current language. The box is never shown. Mnemonic marks are dropped, "&Yes" becoming "Yes", and
// the order is Yes, No, Cancel whatever the platform's layout.
QStringList messageBoxButtons() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (auto which : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        texts << box.button(which)->text().remove('&');
    return texts;
}

// Searches the item data, not the visible caption. The result is the row that LstLang_Click takes,
// or -1 when the list has no such language.
int languageIndex(Form1& form, const QString& name) {
    return form.findChild<QComboBox*>("LstLang")->findData(name); // the file's name
}

} // namespace

// Translations and the default locale belong to the whole process, so the tests here share them:
// one that switches to German would change the texts the next one sees if cleanup did not run
// between them.
class TestQtLanguage : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after each test function, also after a failed one.
    void cleanup() { useQtLanguage("en"); }

    // Section and key are matched without regard to case, and spaces around the equals sign do not
    // count. A Locale under another section is ignored, and without one the answer is "en".
    void theLanguageFileNamesItsLocale() {
        QCOMPARE(languageLocale(IniFile::fromBytes("[Language]\nLocale=de\n")), QString("de"));
        QCOMPARE(languageLocale(IniFile::fromBytes("[language]\nlocale = fr_CA\n")), QString("fr_CA"));
        QCOMPARE(languageLocale(IniFile::fromBytes("[Form1]\nLocale=de\n")), QString("en"));
        QCOMPARE(languageLocale(IniFile()), QString("en"));
    }

    // Each switch replaces the translation before it; back in English none is left.
    void qtSpeaksTheChosenLanguage() {
        // On failure the message shows the folder where Qt keeps its translations, since a missing
        // German file there is a likely cause.
        QVERIFY2(useQtLanguage("de"), qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QString("Strg"));
        QCOMPARE(messageBoxButtons(), QStringList({"Ja", "Nein", "Abbrechen"}));
        // A default-made QLocale is the program's default locale, so this shows that number and
        // date formats switch along with the texts.
        QCOMPARE(QLocale().language(), QLocale::German);
        // Choosing German a second time still succeeds, and the single switch to English below
        // must undo both.
        QVERIFY(useQtLanguage("de"));
        useQtLanguage("en");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QString("Ctrl"));
        QCOMPARE(messageBoxButtons(), QStringList({"Yes", "No", "Cancel"}));
        QCOMPARE(QLocale().language(), QLocale::English);
        // The call reports false, yet the texts stay English and usable.
        QVERIFY(!useQtLanguage("tlh")); // no translation: Qt's English
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // What the File menu draws, in English and after the switch to German.
    void menusNameTheKeysInTheLanguage() {
        MemorySettings settings;
        test::MainWindow w(settings);
        QVERIFY(w.form.startUp({}));
        auto* file = w.form.findChild<QMenu*>("mnuFileMenu");
        DrawnMenuTexts style;
        file->setStyle(&style);
        // Grabbing the menu renders it without opening it, which sends each drawn item through the
        // style above. Old texts are cleared first so that only this drawing counts. If no item
        // starts with the caption, all the texts come back joined, and the failed comparison then
        // shows what was drawn.
        auto drawnItem = [&](const QString& caption) {
            style.texts.clear();
            file->adjustSize();
            file->grab();
            for (const QString& t : std::as_const(style.texts))
                if (t.startsWith(caption)) return t;
            return style.texts.join(" | ");
        };
        // Qt puts a tab between a menu item's caption and its key name.
        QCOMPARE(drawnItem("&New"), QString("&New\tCtrl+N"));
        w.form.LstLang_Click(languageIndex(w.form, "German"));
        QCOMPARE(drawnItem("&Neu"), QString("&Neu\tStrg+N"));
        QCOMPARE(drawnItem("Ö&ffnen"), QString("Ö&ffnen...\tStrg+O"));
        w.form.LstLang_Click(languageIndex(w.form, "English"));
        QCOMPARE(drawnItem("&New"), QString("&New\tCtrl+N"));
        // A widget does not own the style set on it, and this one is a local that is destroyed
        // before the window, so the menu must let go of it first.
        file->setStyle(nullptr);
    }

    void fileTypesAreNamedInTheLanguage() {
        // Captions and patterns alternate between the bars. The words before the bracket are
        // looked up in the language file, and semicolons become the spaces Qt expects: "Icons
        // (*.ico;*.cur)" turns into "Symbole (*.ico *.cur)". A type the file does not name keeps
        // its own words.
        const QString filter = "Icons (*.ico;*.cur)|*.ico;*.cur|Pictures (*.bmp;*.png)|*.bmp;*.png|"
                               "Unknown Things (*.xyz)|*.xyz";
        const IniFile german(languagesFolder() + "/German.ini");
        QCOMPARE(QtDialogs::nameFilters(filter, german),
                 QStringList({"Symbole (*.ico *.cur)", "Grafiken (*.bmp *.png)", "Unknown Things (*.xyz)"}));
        QCOMPARE(QtDialogs::nameFilters(filter, IniFile()).first(), QString("Icons (*.ico *.cur)"));
    }

    // Every file type the program offers is named in each shipped language;
    // an X11 cursor, which has no extension, says why its filter shows all files.
    void everyFileTypeIsNamedInEachLanguage() {
        const QString filters[] = {openFilterGroups(), saveAsFilter(), ExtractFilter, AniFilter, XcursorFilter,
                                   addImageFilter()};
        for (const char* language : {"English", "German"}) {
            const IniFile ini(languagesFolder() + "/" + language + ".ini");
            for (const QString& filter : filters) {
                const QStringList parts = filter.split('|');
                // Steps by two to visit the captions and skip the patterns between them.
                for (qsizetype i = 0; i < parts.size(); i += 2) {
                    // "Icons (*.ico;*.cur)" gives the key "Icons"; a caption without a bracket is
                    // taken whole.
                    const QString type = parts[i].left(parts[i].indexOf('(')).trimmed();
                    QVERIFY2(ini.keys("FileTypes").contains(type), qPrintable(QString(language) + ": " + type));
                }
            }
        }
        const IniFile german(languagesFolder() + "/German.ini");
        QCOMPARE(QtDialogs::nameFilters(XcursorFilter, german),
                 QStringList({"X11-Mauszeiger, beliebiger Name (*)"}));
        QCOMPARE(QtDialogs::nameFilters(XcursorFilter, IniFile()), QStringList({"X11 Cursors, any name (*)"}));
    }

    void programTextsOfTheMainWindowFollowTheLanguage() {
        MemorySettings settings;
        test::MainWindow w(settings);
        QVERIFY(w.form.startUp({}));
        // The action is found by its fixed anchor name, so the same pointer serves after its text
        // has been translated.
        QAction* placeholder = w.form.action(QString::fromLatin1(RecentFilesAnchor));
        QCOMPARE(placeholder->text(), QString("Recent Files"));
        // The same point is read out in both languages: the numbers 2,3 must stay while the words
        // around them change.
        QCOMPARE(positionReadout(w.editor, 15, 25), QString("Position (X,Y) is 2,3"));
        w.form.LstLang_Click(languageIndex(w.form, "German"));
        QCOMPARE(placeholder->text(), QString("Zuletzt geöffnete Dateien"));
        // The switch rewrites the text only; the placeholder must not become clickable by it.
        QVERIFY(!placeholder->isEnabled());
        QCOMPARE(positionReadout(w.editor, 15, 25), QString("Position (X,Y): 2,3"));
    }

    void theBrushWidthFrameTakesItsCaption() {
        QTemporaryDir dir;
        QFile ini(dir.filePath("Test.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Form1]\nframeBW=Brush\nLabel1=Width\n");
        // Closing writes out the buffered text, so the file is complete before the form reads it.
        ini.close();
        MemorySettings settings;
        test::MainWindow w(settings);
        QVERIFY(w.form.startUp({}));
        // This file is in a temporary folder and not in the language list, so its path is set
        // directly and then applied.
        w.editor.lang.LanguageFile = ini.fileName();
        w.form.applyLanguage();
        auto* frame = w.form.findChild<QGroupBox*>("frameBW");
        QVERIFY(frame);
        // The title must come from the frameBW key, not from Label1 beside it, which says "Width".
        QCOMPARE(frame->title(), QString("Brush"));
    }
};

QTEST_MAIN(TestQtLanguage)
#include "tst_qt_language.moc"
