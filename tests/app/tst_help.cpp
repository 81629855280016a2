// Help Contents opens the manual of the current language, the about box
// shows the version and its language texts, and the manuals name every menu
// item, tool and shortcut with the words the program shows.

#include "app/form1.h"
#include "app/form_kit.h"
#include "app/frm_about.h"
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
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace pv;

namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

QString languageFile(const QString& name) {
    return languagesFolder() + "/" + name + ".ini";
}

// The manual's words as a reader sees them: tags gone, entities decoded.
QString manualText(const QString& code) {
    QFile f(helpFolder() + "/" + code + "/index.html");
    if (!f.open(QIODevice::ReadOnly)) return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText().replace(QChar(0xA0), ' ');
}

// A caption without its access-key marks and trailing dots.
QString plainCaption(QString caption) {
    caption.replace("&&", "\x01").remove('&').replace("\x01", "&");
    while (caption.endsWith('.')) caption.chop(1);
    return caption.trimmed();
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

    struct Window {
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
        QTest::newRow("locale before the name") << both << "English" << "de_AT" << "de";
        QTest::newRow("German missing") << QStringList{"en"} << "German" << "" << "en";
        QTest::newRow("nothing at all: the English page") << QStringList{} << "German" << "" << "en";
    }
    void manualForTheLanguage() {
        QFETCH(QStringList, folders);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& code : folders) touch(root.path() + "/" + code + "/index.html");
        QCOMPARE(helpUrl(root.path(), language, locale),
                 QUrl::fromLocalFile(root.path() + "/" + expected + "/index.html"));
    }

    void helpContentsOpensTheShippedManual() {
        QList<QUrl> opened;
        const UrlOpener previous = setUrlOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        test::ScriptedDialogs dialogs;
        MemorySettings settings;
        MemoryClipboard clipboard;
        Editor e(dialogs, settings, clipboard);
        for (const char* name : {"English", "German", "Spanish"}) {
            e.lang.LanguageName = QString::fromLatin1(name);
            mnuHelpContent_Click(e);
        }
        setUrlOpener(previous);
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened[0], QUrl::fromLocalFile(helpFolder() + "/en/index.html"));
        QCOMPARE(opened[1], QUrl::fromLocalFile(helpFolder() + "/de/index.html"));
        QCOMPARE(opened[2], opened[0]);
        for (const QUrl& url : opened) QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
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
             {"Form2", "Form3", "Form4", "frmSize", "frmAni", "ViewAni", "frmSelect", "frmAbout"})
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

    void manualsShowPicturesThatExist_data() { manualsNameEveryCommand_data(); }
    void manualsShowPicturesThatExist() {
        QFETCH(QString, code);
        QFile f(helpFolder() + "/" + code + "/index.html");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        static const QRegularExpression source(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
        int pictures = 0;
        for (auto it = source.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(QFile::exists(helpFolder() + "/" + code + "/" + target), qPrintable(target));
            pictures += target.endsWith(".png");
        }
        QVERIFY(pictures >= 5);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
