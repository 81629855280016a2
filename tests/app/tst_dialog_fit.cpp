// Every window in every shipped language shows its texts whole: each label,
// button, option and frame title in its own font (with the skin) is as wide
// and as high as its text, and lies inside its frame and its window.

#include "app/add_image_dialog.h"
#include "app/main_window.h"
#include "app/save_depth_dialog.h"
#include "app/hotspot_dialog.h"
#include "app/text_dialog.h"
#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/ani_composer_window.h"
#include "app/import_windows.h"
#include "app/icon_size_dialog.h"
#include "app/image_depth_dialog.h"
#include "app/cursor_set_dialog.h"
#include "app/every_size_dialog.h"
#include "app/language_apply.h"
#include "app/skin.h"
#include "app/text_room.h"
#include "app/ani_viewer_window.h"
#include "app/windows_look_window.h"
#include "document/recent_files.h"
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "support/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

using namespace pv;

namespace {

// Gives a button's text as it is drawn, without the mnemonic marks. "&&" is first parked as \x01,
// so that removing the single marks leaves it alone, and then comes back as one '&': "&Save &&
// Exit" becomes "Save & Exit". Measuring the raw text would count marks that are never painted.
QString shown(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
}

// Where the style draws a button's text.
QRect buttonContents(const QAbstractButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    auto element = QStyle::SE_PushButtonContents;
    // Radio buttons and check boxes draw an indicator beside their text, so each asks for its own
    // element; the push button's would count the indicator's space as room for text.
    if (qobject_cast<const QRadioButton*>(b)) element = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) element = QStyle::SE_CheckBoxContents;
    // A style may draw a default button differently, and initFrom does not copy that property, so
    // it is set by hand.
    if (auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault())
        o.features |= QStyleOptionButton::DefaultButton;
    return b->style()->subElementRect(element, &o, b);
}

// The title from where the style starts it to the frame's far border.
QRect titleRoom(const QGroupBox* g) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    // Only the left, top and height come from the style. The width runs to just before the frame's
    // last pixel: in a frame 100 wide with the title starting at 8 it is 91, which covers pixels 8
    // to 98.
    return QRect(title.left(), title.top(), g->width() - 1 - title.left(), title.height());
}

// "name: why" for every text of the language file that does not show whole.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || w->property(NoLanguageProperty).toBool()) continue;
        QString text;
        QRect room;
        bool wraps = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = l->buddy() ? shown(l->text()) : l->text(); // a buddy's access key is underlined
            room = l->contentsRect();
            wraps = l->wordWrap();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->inherits("QToolButton")) {
            text = shown(b->text());
            room = buttonContents(b);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            room = titleRoom(g);
        }
        if (text.isEmpty()) continue;
        const QString name = w->objectName() + " \"" + text + "\"";
        const QFontMetrics fm(w->font());
        if (wraps) {
            const int high = fm.boundingRect(room, Qt::TextWordWrap, text).height();
            if (high > room.height()) cut << name + QString(": %1 lines high in %2").arg(high).arg(room.height());
        } else {
            if (fm.horizontalAdvance(text) > room.width())
                cut << name + QString(": %1 wide in %2").arg(fm.horizontalAdvance(text)).arg(room.width());
            if (fm.height() > room.height() + 1) // a pixel of the line's leading may go
                cut << name + QString(": %1 high in %2").arg(fm.height()).arg(room.height());
        }
        for (QWidget* p = w; p != window; p = p->parentWidget())
            if (!p->parentWidget()->rect().contains(p->geometry()))
                cut << name + ": sticks out of " + p->parentWidget()->objectName();
    }
    // The title, in the window manager's bar beside the window's buttons.
    if (const int need = titleWidthNeeded(window); need > window->width())
        cut << QString("title \"%1\": %2 wide in %3").arg(window->windowTitle()).arg(need).arg(window->width());
    return cut;
}

void useSkin() {
    QVERIFY2(LoadSkin(*qApp, skinFilePath()), qPrintable(skinFilePath()));
}

struct Setup : test::WindowParts {
    explicit Setup(const QString& language) {
        editor.lang.LanguageName = language;
        editor.lang.LanguageFile = languagesFolder() + "/" + language + ".ini";
        // The order matters: the file name has to be set before the file is read, and the messages
        // are loaded from the language just read.
        kit.language = IniFile(editor.lang.LanguageFile);
        editor.lang.MessageTable = LoadMessages(kit.language);
        kit.messages = &editor.lang;
        // Form1 chooses its language from the settings as it starts, so the name has to be stored
        // there as well as set in the editor.
        settings.write(DialogSection, "Lang", language);
    }

    // The window as the program shows it.
    std::unique_ptr<QWidget> show(const QString& name) {
        std::unique_ptr<QWidget> w;
        if (name == "Form1") {
            auto form = std::make_unique<Form1>(editor, dialogs, kit);
            if (!form->startUp({})) return {};
            return form;
        }
        if (name == "Form2") w = std::make_unique<Form2>(kit);
        if (name == "Form3") w = std::make_unique<Form3>("", "", kit, dialogs);
        if (name == "Form4") w = std::make_unique<Form4>(kit, dialogs);
        if (name == "frmSize") w = std::make_unique<frmSize>(kit, dialogs);
        if (name == "frmCursorSet")
            w = std::make_unique<frmCursorSet>(
                kit, dialogs, Dialogs::CursorSetForm{"/home/me/.icons/Sky", "/home/me/Sky", "Sky", "24,32"});
        if (name == "frmAddImage") w = std::make_unique<frmAddImage>(kit);
        if (name == "frmEverySize")
            w = std::make_unique<frmEverySize>(kit, Dialogs::EverySizeRequest{{128, 256}, {16, 32}, 48});
        if (name == "frmImageDepth") w = std::make_unique<frmImageDepth>(kit);
        if (name == "FrmImport") {
            Dialogs::ImportRequest request;
            request.picture = QImage(300, 200, QImage::Format_RGB32);
            request.picture.fill(Qt::darkCyan);
            request.transparentText = editor.lang.msg(0) + " - RGB (197, 197, 197)";
            w = std::make_unique<FrmImport>(request, kit, dialogs);
        }
        if (name == "frmAni") w = std::make_unique<frmAni>(editor, kit);
        if (name == "ViewAni") w = std::make_unique<ViewAni>(editor, kit);
        if (name == "frmAbout") w = std::make_unique<frmAbout>(kit);
        if (name == "WindowsLook") {
            // Small enough to show whole: a scrolled sheet sticks out of its view.
            IconFamily family;
            for (const int side : {16, 32, 48}) {
                IconImage image;
                image.pixels = QImage(side, side, QImage::Format_ARGB32);
                image.pixels.fill(qRgb(side, 0, 0));
                family.images << image;
            }
            family.images[0].depth = 4;
            w = std::make_unique<WindowsLookWindow>(family, editor.doc.TransparentColor, kit);
        }
        if (name == "frmHelp") {
            auto help = std::make_unique<frmHelp>(kit);
            help->showPage(helpFolder() + "/en/index.html");
            return help;
        }
        if (w) w->show();
        return w;
    }
};

} // namespace

class TestDialogFit : public QObject {
    Q_OBJECT

  private slots:
    // The skin goes on before any window exists, since it changes the fonts and text areas that
    // cutTexts measures.
    void initTestCase() { useSkin(); }

    void everyTextShowsWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char* window : {"Form1", "Form2", "Form3", "Form4", "frmSize", "frmAddImage",
                                   "frmEverySize",
                                   "FrmImport", "frmAni", "ViewAni", "frmAbout", "frmHelp",
                                   "WindowsLook", "frmCursorSet", "frmImageDepth"})
            for (const char* language : {"English", "German"})
                QTest::addRow("%s %s", window, language) << window << language;
    }
    void everyTextShowsWhole() {
        QFETCH(QString, window);
        QFETCH(QString, language);
        Setup s(language);
        const auto w = s.show(window);
        QVERIFY(w);
        const QStringList cut = cutTexts(w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    // Every frame's caption is its key in the section of the window (or of
    // the part of the window) it stands in.
    void framesTakeTheirCaptions_data() { everyTextShowsWhole_data(); }
    void framesTakeTheirCaptions() {
        QFETCH(QString, window);
        QFETCH(QString, language);
        Setup s(language);
        const auto w = s.show(window);
        QVERIFY(w);
        const QStringList sections = s.kit.language.sections();
        int frames = 0;
        for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
            QWidget* part = frame->parentWidget();
            while (part != w.get() && !sections.contains(part->objectName())) part = part->parentWidget();
            QCOMPARE(frame->title(), s.kit.language.read(part->objectName(), frame->objectName()));
            ++frames;
        }
        const QMap<QString, int> expected{{"Form1", 1}, {"Form2", 1}, {"frmSize", 1}, {"frmAddImage", 2},
                                          {"FrmImport", 1}, {"frmAni", 2}, {"frmCursorSet", 1},
                                          {"frmImageDepth", 1}};
        QCOMPARE(frames, expected.value(window));
    }

    // The check above sees what a window drawn for English does to German.
    void withoutFittingGermanIsCut() {
        Setup s("German");
        Form2 dialog(s.kit);
        ApplyLanguage(&dialog, s.kit.language);
        // Polishing by hand gives the dialog and its children the skin's fonts. Calling show()
        // would do that too, but it also fits the dialog to its texts, and then nothing would be
        // cut.
        dialog.ensurePolished();
        for (QWidget* child : dialog.findChildren<QWidget*>()) child->ensurePolished();
        QVERIFY(!cutTexts(&dialog).isEmpty());
    }

    // The title check sees what a window drawn for English does to a German
    // title, and a window widened for its title keeps its controls in the
    // middle.
    void titlesAreMeasured_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("bit depth") << "Form2";
        QTest::newRow("animated-cursor viewer") << "ViewAni";
    }
    void titlesAreMeasured() {
        QFETCH(QString, window);
        Setup english("English"), german("German");
        const auto designed = english.show(window);
        const int designedWidth = designed->width();
        // Left margin less right margin of what the window holds.
        const auto imbalance = [](QWidget* w) {
            QRect held;
            for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                held |= child->geometry();
            return held.left() - (w->width() - 1 - held.right());
        };
        const int designedImbalance = imbalance(designed.get());
        QVERIFY(titleWidthNeeded(designed.get()) <= designedWidth);
        // At the English size, with the German title.
        designed->setWindowTitle(german.kit.language.read(window, window));
        QVERIFY(titleWidthNeeded(designed.get()) > designedWidth);
        QVERIFY(titleWidthNeeded(designed.get()) >
                QFontMetrics(designed->font()).horizontalAdvance(designed->windowTitle()) + 40);

        const auto fitted = german.show(window);
        QCOMPARE(fitted->width(), titleWidthNeeded(fitted.get()));
        QVERIFY2(qAbs(imbalance(fitted.get()) - designedImbalance) <= 1,
                 qPrintable(QString("%1, designed %2").arg(imbalance(fitted.get())).arg(designedImbalance)));
    }

    // Nothing shrinks below its design, and a window fitted to one language
    // and shown in another is as it is in that other language alone.
    void fittingFollowsTheLanguage() {
        Setup german("German");
        Form2 fresh(german.kit);
        fresh.show();
        QVERIFY(fresh.width() >= 149 && fresh.height() >= 167);

        Setup english("English");
        Form2 dialog(english.kit);
        dialog.show();
        // If both languages gave the same size, the comparison after the switch would pass without
        // proving anything.
        QVERIFY(dialog.size() != fresh.size());
        dialog.hide();
        // The language is swapped in the kit while the dialog is hidden, so the next show() has to
        // fit it again from the design and not from the size it had in English.
        english.kit.language = german.kit.language;
        dialog.show();
        QCOMPARE(dialog.size(), fresh.size());
        for (const char* name : {"Frame1", "opt1Bit", "opt24Bit", "cmdOK", "cmdCancel"})
            QCOMPARE(dialog.findChild<QWidget*>(name)->geometry(), fresh.findChild<QWidget*>(name)->geometry());
    }

    // A dialog that grows as it is shown still opens centred over its owner.
    void aGrownDialogStaysCentredOverItsOwner() {
        Setup s("German");
        QWidget owner;
        owner.setGeometry(120, 80, 540, 500);
        owner.show();
        Form2 dialog(s.kit, &owner);
        dialog.show();
        // Without growth the dialog could be centred by its design size alone, so the test first
        // makes sure that it became wider.
        QVERIFY(dialog.width() > 149);
        const QPoint off = dialog.geometry().center() - owner.geometry().center();
        // Centres are whole pixels, so odd and even sizes can put them slightly apart. An offset
        // of (1, 1) has length 2 and still passes.
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(TestDialogFit)
#include "tst_dialog_fit.moc"
