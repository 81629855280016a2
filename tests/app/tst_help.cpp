// Help Contents opens the manual of the current language, the about box
// shows the version and its language texts, and the manuals name every menu
// item, tool and shortcut with the words the program shows.

#include "app/main_window.h"
#include "app/form_kit.h"
#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/help.h"
#include "app/program_icon.h"
#include "app/qt_dialogs.h"
#include "services/app_paths.h"
#include "services/ini_reader.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace pv;

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void touch(const QString& path) { write(path, {}); }

// A stand-in for the user's browser while the object lives.
struct OpenerInPlace {
    explicit OpenerInPlace(UrlOpener opener) : previous(setUrlOpener(std::move(opener))) {}
    ~OpenerInPlace() { setUrlOpener(std::move(previous)); }
    UrlOpener previous;
};

QString languageFile(const QString& name) {
    return languagesFolder() + "/" + name + ".ini";
}

// The manual's words as a reader sees them: tags gone, entities decoded.
QString manualText(const QString& code) {
    // An unreadable manual gives an empty string, which the caller checks before it searches for
    // words.
    QFile f(helpFolder() + "/" + code + "/index.html");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    // Non-breaking spaces become plain ones, so that a caption of several words is found even
    // where the page keeps its words together.
    return doc.toPlainText().replace(QChar(0xA0), ' ');
}

// A caption without its access-key marks and trailing dots.
QString plainCaption(QString caption) {
    // A doubled "&" is a literal ampersand, so it is parked as a control character while the
    // single marks are removed. "Cut && &Paste" becomes "Cut \x01 &Paste", then "Cut \x01 Paste",
    // and finally "Cut & Paste"; removing the marks first would lose the real one.
    caption.replace("&&", "\x01").remove('&').replace("\x01", "&");
    while (caption.endsWith('.')) caption.chop(1);
    return caption.trimmed();
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    struct Window {
        // The order of these members matters: they are constructed from top to bottom, and the
        // editor and form are given the ones above them. Destruction runs the other way, so the
        // form goes first.
        test::ScriptedDialogs dialogs;
        MemorySettings settings;
        MemoryClipboard clipboard;
        FormKit kit;
        Editor editor{dialogs, settings, clipboard};
        Form1 form{editor, dialogs, kit};
    };

private slots:
    void manualForTheLanguage_data() {
        QTest::addColumn<QStringList>("folders"); // manuals present
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        const QStringList both{"en", "de"};
        QTest::newRow("English") << both << "English" << "" << "en";
        QTest::newRow("German") << both << "German" << "" << "de";
        QTest::newRow("native name") << both << "Deutsch" << "" << "de";
        QTest::newRow("name in any case") << both << "gERMAN" << "" << "de";
        QTest::newRow("no manual in French") << both << "French" << "" << "en";
        QTest::newRow("unknown language") << both << "Elvish" << "" << "en";
        // The locale is tried before the language name, and "de_AT" finds the folder "de" although
        // the name says English.
        QTest::newRow("locale before the name") << both << "English" << "de_AT" << "de";
        QTest::newRow("German missing") << QStringList{"en"} << "German" << "" << "en";
        // With no manual at all the result is still the English address, so helpUrl can return a
        // page that does not exist.
        QTest::newRow("nothing at all: the English page") << QStringList{} << "German" << "" << "en";
    }
    void manualForTheLanguage() {
        QFETCH(QStringList, folders);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Just the folders listed in the row are created, so each row decides which manuals
        // helpUrl can find.
        for (const QString& code : folders) touch(root.path() + "/" + code + "/index.html");
        QCOMPARE(helpUrl(root.path(), language, locale),
                 QUrl::fromLocalFile(root.path() + "/" + expected + "/index.html"));
    }

    // F1 shows the manual in the program's own window, whatever browser the
    // desktop has: no browser is asked.
    void helpContentsShowsTheShippedManual() {
        int asked = 0;
        const OpenerInPlace browser([&asked](const QUrl&) { return ++asked, true; });
        test::ScriptedDialogs dialogs;
        MemorySettings settings;
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        for (const char* name : {"English", "German", "Spanish"}) {
            e.lang.LanguageName = QString::fromLatin1(name);
            mnuHelpContent_Click(e);
        }
        QCOMPARE(dialogs.manualPages,
                 QStringList({helpFolder() + "/en/index.html", helpFolder() + "/de/index.html",
                              helpFolder() + "/en/index.html"}));
        for (const QString& page : std::as_const(dialogs.manualPages)) QVERIFY2(QFile::exists(page), qPrintable(page));
        QCOMPARE(asked, 0);
    }

    // The window reads the page itself; its button hands the page to the
    // browser and closes, or, where no browser starts, stays and names the file.
    void helpWindowHandsThePageToTheBrowser_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("a browser starts") << true;
        QTest::newRow("no browser") << false;
    }
    void helpWindowHandsThePageToTheBrowser() {
        QFETCH(bool, started);
        QTemporaryDir root;
        const QString page = root.filePath("de/index.html");
        write(page, "<html><body><h1>Willkommen</h1><p>Erste Schritte</p></body></html>");
        QList<QUrl> opened;
        const OpenerInPlace browser([&](const QUrl& url) {
            opened << url;
            return started;
        });
        FormKit kit;
        kit.language = IniFile(languageFile("German"));
        frmHelp help(kit);
        help.showPage(page);
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowTitle(), QString::fromUtf8("Pixelvane-Handbuch"));
        QVERIFY(help.findChild<QTextBrowser*>("txtManual")->toPlainText().contains("Erste Schritte"));
        QVERIFY(opened.isEmpty());

        auto* toBrowser = help.findChild<QPushButton*>("cmdBrowser");
        QCOMPARE(toBrowser->text(), QString::fromUtf8("Im &Browser öffnen"));
        toBrowser->click();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QCOMPARE(help.isVisible(), !started);
        auto* note = help.findChild<QLabel*>("lblNote");
        QCOMPARE(note->isVisible(), !started);
        if (!started) {
            QCOMPARE(note->text(), kit.language.read("frmHelp", "NoBrowser") + "\n" + QDir::toNativeSeparators(page));
            // Shown whole in the window.
            QVERIFY(note->height() >= note->heightForWidth(note->width()));
            QVERIFY(help.rect().contains(note->geometry()));
        }
    }

    // A missing manual: the window says so and where the file belongs, and
    // offers no browser for it.
    void helpWindowNamesAMissingManual() {
        QTemporaryDir root;
        const QString page = root.filePath("en/index.html");
        FormKit kit;
        kit.language = IniFile(languageFile("English"));
        frmHelp help(kit);
        help.showPage(page);
        QVERIFY(help.isVisible());
        const QString shown = help.findChild<QTextBrowser*>("txtManual")->toPlainText();
        QCOMPARE(shown, kit.language.read("frmHelp", "Missing") + "\n" + QDir::toNativeSeparators(page));
        QVERIFY(!help.findChild<QPushButton*>("cmdBrowser")->isEnabled());
    }

    // One help window: F1 again shows the page of the language now in use
    // in the same window.
    void oneHelpWindowFollowsTheLanguage() {
        FormKit kit;
        kit.language = IniFile(languageFile("English"));
        QtDialogs dialogs(kit);
        dialogs.showManual(helpFolder() + "/en/index.html");
        kit.language = IniFile(languageFile("German"));
        dialogs.showManual(helpFolder() + "/de/index.html");
        QList<frmHelp*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<frmHelp*>(w); help && help->isVisible()) windows << help;
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows[0]->page(), helpFolder() + "/de/index.html");
        QCOMPARE(windows[0]->windowTitle(), QString::fromUtf8("Pixelvane-Handbuch"));
        const QString shown = windows[0]->findChild<QTextBrowser*>("txtManual")->toPlainText();
        QVERIFY(shown.contains(plainCaption(kit.language.read("Form1", "mnuHelpContent"))));
    }

    void aboutBoxTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::newRow("English") << "English" << "About Pixelvane" << "Icon and cursor editor";
        QTest::newRow("German") << "German" << "Über Pixelvane" << "Editor für Symbole und Mauszeiger";
    }
    void aboutBoxTexts() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        FormKit kit;
        kit.language = IniFile(languageFile(language));
        // Read while the box is up, checked once it is closed.
        QString title, label1, label2, label3;
        bool logo = false;
        QStringList cut;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            label1 = box->findChild<QLabel*>("Label1")->text();
            label2 = box->findChild<QLabel*>("Label2")->text();
            label3 = box->findChild<QLabel*>("Label3")->text();
            logo = !box->findChild<QLabel*>("picLogo")->pixmap().isNull();
            // Every text is shown whole at the box's size.
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->isVisible() && l->wordWrap() && l->heightForWidth(l->width()) > l->height())
                    cut << l->text();
            auto* ok = box->findChild<QPushButton*>("cmdOK");
            if (ok->width() < ok->sizeHint().width()) cut << ok->text();
            box->accept();
        });
        QtDialogs(kit).showAbout();
        QCOMPARE(title, caption);
        QCOMPARE(label1, QStringLiteral("Version ") + QLatin1String(VersionText));
        QCOMPARE(label2, QStringLiteral("Pixelvane"));
        QCOMPARE(label3, description);
        QVERIFY(logo);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    }

    void aboutBoxBeforeAndWithoutItsSection() {
        // A language file without a "frmAbout" section.
        FormKit kit;
        kit.language = IniFile::fromBytes("[Form1]\nForm1=X\n");
        frmAbout box(kit);
        // The built-in texts, shown when nothing replaces them.
        QCOMPARE(box.windowTitle(), QStringLiteral("About Pixelvane"));
        QCOMPARE(box.findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Version ") + QLatin1String(VersionText));
        QCOMPARE(box.findChild<QLabel*>("Label2")->text(), QStringLiteral("Pixelvane"));
        QCOMPARE(box.findChild<QLabel*>("Label3")->text(), QStringLiteral("Pixelvane"));

        // Shown without its section: the box's name as its caption and empty
        // texts, but the picture stays.
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("frmAbout"));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
            QCOMPARE(box.findChild<QLabel*>(name)->text(), QString());
        QCOMPARE(box.findChild<QPushButton*>("cmdOK")->text(), QString());
        QVERIFY(!box.findChild<QLabel*>("picLogo")->pixmap().isNull());
        const auto skinOf = [&box](const char* name) {
            QWidget* w = box.objectName() == name ? &box : box.findChild<QWidget*>(name);
            return w->property("skinStyle").toString();
        };
        QCOMPARE(skinOf("frmAbout"), QStringLiteral("smallForm"));
        QCOMPARE(skinOf("cmdOK"), QStringLiteral("Button"));
        QCOMPARE(skinOf("Label4"), QStringLiteral("Label"));
        QVERIFY(!box.windowIcon().isNull());
    }

    // The manuals use the program's own words: each menu item, window and
    // tool by the name the language file gives it, and each shortcut.
    void manualsNameEveryCommand_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << "English" << "en";
        QTest::newRow("German") << "German" << "de";
    }
    void manualsNameEveryCommand() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        const QString manual = manualText(code);
        QVERIFY(!manual.isEmpty());
        const IniFile ini(languageFile(language));
        QStringList missing;
        auto expect = [&](const QString& words) {
            if (!words.isEmpty() && !manual.contains(words)) missing << words;
        };
        for (const QString& key : ini.keys("Form1"))
            if (key.startsWith("mnu", Qt::CaseInsensitive) || key.startsWith("nmu"))
                if (ini.read("Form1", key) != "-") expect(plainCaption(ini.read("Form1", key)));
        for (const char* window :
             {"Form2", "Form3", "Form4", "frmSize", "frmAni", "ViewAni", "frmSelect", "frmAbout", "frmHelp",
              "frmCursorSet", "frmImageDepth"})
            expect(plainCaption(ini.read(window, window)));
        for (const QString& key : ini.keys("ToolTips")) {
            const QString tip = ini.read("ToolTips", key); // "Pencil (P)"
            const qsizetype open = tip.indexOf(" (");
            expect(tip.left(open));
            if (open > 0) expect(tip.mid(open + 2).chopped(1));
        }
        Window w;
        for (QAction* a : w.form.findChildren<QAction*>()) {
            if (a->shortcut().isEmpty()) continue;
            QString keys = a->shortcut().toString(QKeySequence::PortableText);
            if (code == "de")
                keys.replace("Ctrl", "Strg").replace("Shift", "Umschalt").replace("Del", "Entf")
                    .replace("Backspace", "Rücktaste");
            expect(keys);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(" | ")));
    }

    // Uses the same two rows, so a language added there gets its pictures checked as well.
    void manualsShowPicturesThatExist_data() { manualsNameEveryCommand_data(); }
    void manualsShowPicturesThatExist() {
        QFETCH(QString, code);
        QFile f(helpFolder() + "/" + code + "/index.html");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        // Captures link targets that contain no quote, "#" or colon. "img/a.png" is taken, while
        // "#top" and addresses with a scheme are left out, as they do not name a plain file beside
        // the page.
        static const QRegularExpression source(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
        int pictures = 0;
        for (auto it = source.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            // Targets are relative to the page, so they are resolved against the manual's own
            // folder.
            QVERIFY2(QFile::exists(helpFolder() + "/" + code + "/" + target), qPrintable(target));
            pictures += target.endsWith(".png");
        }
        // A lower limit keeps the test from passing when the pattern matches nothing and the loop
        // never runs.
        QVERIFY(pictures >= 5);
    }

    // A picture of a window stands in a paragraph of its own in the help
    // window, not inside the line of the text before it.
    void manualPicturesStandAlone_data() { manualsNameEveryCommand_data(); }
    void manualPicturesStandAlone() {
        QFETCH(QString, code);
        QFile f(helpFolder() + "/" + code + "/index.html");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(f.readAll()));
        int pictures = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                if (!image.isValid() || !image.name().startsWith(QStringLiteral("images/"))) continue;
                ++pictures;
                QVERIFY2(block.text().trimmed() == QString(QChar::ObjectReplacementCharacter),
                         qPrintable(image.name() + ": " + block.text()));
            }
        QVERIFY(pictures >= 5);
    }

    // The first time, the manual opens beside the main window where the
    // screen has room, so that both can be seen.
    void theManualOpensBesideTheMainWindow() {
        FormKit kit;
        QWidget main;
        main.setGeometry(0, 0, 250, 250);
        main.show();
        const QRect screen = main.screen()->availableGeometry();
        QVERIFY2(screen.width() - 250 > 480 + 16, "the test wants a wider screen");
        QtDialogs dialogs(kit, &main);
        dialogs.showManual(helpFolder() + "/en/index.html");
        frmHelp* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible()) help = h;
        QVERIFY(help);
        QVERIFY(!help->frameGeometry().intersects(main.frameGeometry()));
        QVERIFY(screen.contains(help->frameGeometry()));
        QVERIFY(help->width() >= 480);
    }

    // The manual is a window of its own: closing the main window ends the
    // program even while the manual is open. (Last: it runs the program's
    // event loop to its end.)
    void anOpenManualDoesNotKeepTheProgramRunning() {
        FormKit kit;
        QWidget main;
        main.show();
        QtDialogs dialogs(kit, &main);
        dialogs.showManual(helpFolder() + "/en/index.html");
        bool keptRunning = false;
        QTimer giveUp; // kept running: fail, not hang
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, [&keptRunning] {
            keptRunning = true;
            qApp->quit();
        });
        giveUp.start(5000);
        QTimer::singleShot(0, &main, &QWidget::close);
        qApp->exec();
        QVERIFY(!keptRunning);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
