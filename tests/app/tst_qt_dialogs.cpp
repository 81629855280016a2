// The save dialog as a user meets it: a name typed without an extension is
// saved with the chosen type's, and a typed extension stays. The text tool's
// font window: its texts from the language file, the colour kept unless picked.

#include "app/form_kit.h"
#include "app/qt_dialogs.h"
#include "files/save_commands.h"
#include "formats/file_formats.h"
#include "services/app_paths.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace pv;

class TestQtDialogs : public QObject {
    Q_OBJECT
  private slots:
    void saveAddsTheChosenTypesExtension_data() {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("icon") << 1 << "drawn" << "drawn.ico";
        QTest::newRow("bitmap") << 2 << "drawn" << "drawn.bmp";
        QTest::newRow("cursor") << 3 << "drawn" << "drawn.cur";
        QTest::newRow("typed extension kept") << 1 << "drawn.cur" << "drawn.cur";
    }
    void saveAddsTheChosenTypesExtension() {
        QFETCH(int, filterIndex);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        FormKit kit;
        QtDialogs dialogs(kit);
        Dialogs::FileRequest request;
        request.filter = saveAsFilter();
        request.filterIndex = filterIndex;
        request.folder = dir.path();
        // Types the name once the dialog is up, and presses Save.
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name) return;
            typist.stop();
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        typist.start(10);
        const auto choice = dialogs.saveFile(request);
        QVERIFY(choice);
        QCOMPARE(QFileInfo(choice->path).fileName(), saved);
        QCOMPARE(choice->filterIndex, filterIndex);
    }

    // The windows kept between uses belong to the main window: when it closes
    // first, as it does when the program ends, they go with it, and the seam
    // neither uses nor deletes them again.
    void keptWindowsAreMadeAgainAfterTheirOwner() {
        FormKit kit;
        auto owner = std::make_unique<QWidget>();
        QtDialogs dialogs(kit);
        dialogs.setOwner(owner.get());
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        closer.start(10);
        auto askAll = [&] {
            QCOMPARE(dialogs.askSaveDepth(4), std::nullopt);
            QCOMPARE(dialogs.askIconSize(), std::nullopt);
            QVERIFY(!dialogs.placeText(RGB(1, 2, 3)));
        };
        askAll();
        const QList<QDialog*> kept = owner->findChildren<QDialog*>();
        QCOMPARE(kept.size(), 3);
        owner.reset();
        askAll();
    }

    void fontWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("colourLabel");
        QTest::newRow("English") << "English" << "Font" << "Color:";
        QTest::newRow("German") << "German" << "Schriftart" << "Farbe:";
    }
    void fontWindow() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, colourLabel);
        FormKit kit;
        kit.language = IniFile(languagesFolder() + "/" + language + ".ini");
        QtDialogs dialogs(kit);
        QString shownTitle, shownLabel;
        QTimer user; // reads the window and presses OK without picking a colour
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!window) return;
            user.stop();
            shownTitle = window->windowTitle();
            if (auto* label = window->findChild<QLabel*>(QStringLiteral("lblColor")))
                shownLabel = label->text();
            window->accept();
        });
        user.start(10);
        const QFont font(QStringLiteral("DejaVu Sans"), 12);
        const Colour red = RGB(255, 0, 0);
        const auto chosen = dialogs.chooseFont({font, red});
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownLabel, colourLabel);
        QVERIFY(chosen);
        QCOMPARE(chosen->colour, red);
        QCOMPARE(chosen->font.family(), font.family());
    }

    // Keys typed in Qt's chooser inside the window end the whole window:
    // Enter in the font list chooses, Escape cancels; neither leaves an
    // emptied window behind.
    void fontWindowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void fontWindowKeys() {
        QFETCH(int, key);
        QFETCH(bool, chosen);
        FormKit kit;
        QtDialogs dialogs(kit);
        bool stillOpen = true;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!window || qobject_cast<QFontDialog*>(window)) return;
            user.stop();
            auto* fonts = window->findChild<QFontDialog*>();
            QVERIFY(fonts);
            QWidget* list = fonts->findChild<QListView*>();
            QVERIFY(list);
            list->setFocus();
            QTest::keyClick(list, Qt::Key(key));
            stillOpen = window->isVisible();
            if (stillOpen) window->reject(); // the fault: only the chooser went
        });
        user.start(10);
        const auto result = dialogs.chooseFont({QFont(QStringLiteral("DejaVu Sans"), 12), RGB(1, 2, 3)});
        QVERIFY(!stillOpen);
        QCOMPARE(result.has_value(), chosen);
    }

    // The windows kept between uses are the main window's children, and the
    // main window goes first when the program ends: nothing is deleted
    // twice (the sanitizer build stops there), and without an owner nothing
    // is left behind.
    void keptWindowsGoWithTheirOwner_data() {
        QTest::addColumn<bool>("owned");
        QTest::newRow("over the main window") << true;
        QTest::newRow("without an owner") << false;
    }
    void keptWindowsGoWithTheirOwner() {
        QFETCH(bool, owned);
        FormKit kit;
        auto owner = std::make_unique<QWidget>();
        QtDialogs dialogs(kit, owned ? owner.get() : nullptr);
        QTimer::singleShot(0, [] {
            if (QWidget* up = QApplication::activeModalWidget()) up->close();
        });
        QCOMPARE(dialogs.askSaveDepth(8), std::nullopt);
        dialogs.showManual(QDir::temp().filePath("absent/index.html"));
        owner.reset();
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qt_dialogs.moc"
