// The main window's wiring: start-up state, language switching, menus and
// shortcuts, the canvas mapping, closing, and the start-up rules.

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "document/canvas.h"
#include "document/history.h"
#include "document/recent_files.h"
#include "edit/clipboard_commands.h"
#include "formats/ico_codec.h"
#include "formats/whole_file.h"
#include "services/startup_rules.h"
#include "support/main_window.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"
#include "tools/pointer.h"
#include "tools/readouts.h"
#include "tools/tool_state.h"
#include "tools/undo_commands.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <sys/stat.h>

using namespace pv;
using pv::test::Transparent;

class TestForm1 : public QObject {
    Q_OBJECT

    using Window = test::MainWindow;

private slots:
    void startsWithABlankDocument() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        const Editor& e = w.editor;
        QCOMPARE(e.doc.picReal.width(), 32);
        QCOMPARE(e.doc.picReal.height(), 32);
        for (Colour c : e.doc.picReal.pixels()) QCOMPARE(c, Transparent);
        // At 32 x 32 a pixel is 10 units wide, so x = 10 lies on a grid line while y = 5 lies
        // between two; the vertical line alone accounts for the colour.
        QCOMPARE(e.view.picContainer.pixel(10, 5), Colour(0x00004040)); // olive grid every 10 units
        auto* brushList = w.form.findChild<QComboBox*>("cmbBW");
        QCOMPARE(brushList->currentText(), QStringLiteral("1"));
        // Each entry names the brush it draws: 2 x BrushWidth + 1 pixels.
        for (int i = 0; i < brushList->count(); ++i)
            QCOMPARE(brushList->itemText(i), QString::number(2 * i + 1));
        // The loop above takes its end from the list itself, so the length is fixed here: i runs 0
        // to 4 and the entries read 1, 3, 5, 7 and 9.
        QCOMPARE(brushList->count(), 5);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Pixelvane")); // from the language file
        // The history begins with one step for the starting picture, so a size of 1 means there is
        // nothing to undo, and the first stroke makes it 2.
        QCOMPARE(e.history.UndoSteps.size(), std::size_t(1));
        QVERIFY(!w.form.action("MnuEditOpts_0")->isEnabled());
        QVERIFY(!w.form.action("MnuEditOpts_1")->isEnabled());
        QVERIFY(!w.form.skinButton("Undo")->isEnabled());
        for (const char* name : {"Cut", "Copy", "Paste", "Delete"})
            QVERIFY(!w.form.skinButton(name)->isEnabled());
        QVERIFY(w.form.skinButton("Pencil")->isChecked());
        QVERIFY(!e.file.Modified);
        QCOMPARE(w.form.findChild<QLineEdit*>("lblD")->text(), QStringLiteral(" Width =32 ; Height = 32"));
        auto* langs = w.form.findChild<QComboBox*>("LstLang");
        QCOMPARE(langs->count(), 2);
        QCOMPARE(langs->itemText(0), QStringLiteral("English"));
        QCOMPARE(langs->itemText(1), QStringLiteral("Deutsch")); // in its own words
        // The shown text is in the language's own words, so the item data carries the name that is
        // written to the settings when the entry is chosen.
        QCOMPARE(langs->itemData(1).toString(), QStringLiteral("German")); // the file's name
        QVERIFY(!langs->itemIcon(1).isNull());
        // The drop-down shows each name whole, though the list itself is narrow.
        QVERIFY(langs->view()->minimumWidth() >= langs->view()->sizeHintForColumn(0));
        QCOMPARE(w.form.skinButton("Pencil")->toolTip().isEmpty(), false);
    }

    void pasteIsReadyWhenTheClipboardHoldsAPictureAtStart() {
        MemorySettings settings;
        Window w(settings);
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The picture goes in before startUp, so no later clipboard change can switch Paste on;
        // start-up has to look for itself. Copy stays off because it needs a selection, not a
        // clipboard picture.
        w.clipboard.setPicture(picture);
        QVERIFY(w.form.startUp({}));
        QVERIFY(w.form.skinButton("Paste")->isEnabled());
        QVERIFY(!w.form.skinButton("Copy")->isEnabled());
    }

    void switchingLanguageRelabelsAndIsRemembered() {
        MemorySettings settings;
        // A recent file is stored beforehand so that relabelling has something to spoil: the entry
        // must keep its path and stay enabled, not fall back to the translated placeholder.
        settings.write(RecentSection, "0", "/tmp/kept.ico");
        {
            // The inner block destroys the first window before the second is built. The settings
            // outlive both, so the language can reach the second window through them alone.
            Window w(settings);
            QVERIFY(w.form.startUp({}));
            QCOMPARE(w.form.action("mnuOpen")->text(), QStringLiteral("&Open..."));
            // Index 1 is Deutsch. The handler is called directly, without moving the combo box
            // first.
            w.form.LstLang_Click(1);
            QCOMPARE(w.form.action("mnuOpen")->text(), QStringLiteral("Ö&ffnen..."));
            QCOMPARE(w.form.action("MnuEditOpts_0")->text(), QStringLiteral("&Rückgängig"));
            QCOMPARE(w.form.action("mnuRecentFiles_0")->text(), QStringLiteral("/tmp/kept.ico"));
            QVERIFY(w.form.action("mnuRecentFiles_0")->isEnabled());
            // The size text has a translated part and a live part; after the switch the numbers
            // must still be filled in.
            QVERIFY(w.form.findChild<QLineEdit*>("lblD")->text().contains(QStringLiteral("=32")));
        }
        QCOMPARE(settings.read(DialogSection, "Lang"), QStringLiteral("German"));
        Window next(settings);
        QVERIFY(next.form.startUp({}));
        QCOMPARE(next.form.findChild<QComboBox*>("LstLang")->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(next.form.action("mnuOpen")->text(), QStringLiteral("Ö&ffnen..."));
    }

    // Without a language file to read, the built-in English texts, and one
    // word on where they were looked for.
    void withoutALanguageFileTheTextsAreBuiltIn_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no Languages folder") << "none";
        QTest::newRow("an empty Languages folder") << "empty";
        QTest::newRow("English.ini is a pipe") << "pipe";
    }
    void withoutALanguageFileTheTextsAreBuiltIn() {
        QFETCH(QString, setup);
        QTemporaryDir data;
        const QString languages = data.filePath("Languages");
        // With "none" the folder is never made, so the path looked in does not exist at all.
        if (setup != "none") QVERIFY(QDir().mkdir(languages));
        // Opening a pipe for reading blocks until something writes to it, and nothing does here. A
        // reader that opened the file without looking at its kind would hang start-up instead of
        // falling back.
        if (setup == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(languages + "/English.ini").constData(), 0600), 0);
        // The variable belongs to the whole process, so it is put back as soon as startUp returns.
        // The result is kept in a variable and verified afterwards, because a failing QVERIFY
        // leaves the function at once and later tests would then look in a deleted folder.
        const QByteArray kept = qgetenv("PIXELVANE_DATA_DIR");
        qputenv("PIXELVANE_DATA_DIR", QFile::encodeName(data.path()));
        MemorySettings settings;
        Window w(settings);
        const bool started = w.form.startUp({});
        qputenv("PIXELVANE_DATA_DIR", kept);
        QVERIFY(started);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("Pixelvane"));
        QCOMPARE(w.form.action("mnuOpen")->text(), QStringLiteral("&Open..."));
        // Window title, menu item, menu heading and numbered message are each looked at, since the
        // built-in texts have to cover every one of these kinds.
        QCOMPARE(w.form.findChild<QMenuBar*>()->actions().first()->text(), QStringLiteral("&File"));
        QCOMPARE(w.editor.lang.msg(10), QStringLiteral("Untitled.ico"));
        // One message in total, however many texts had to be replaced.
        QCOMPARE(w.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(w.dialogs.messages[0].text,
                 QStringLiteral("No language file could be read in %1, so the built-in English "
                                "texts are shown.")
                     .arg(languages));
    }

    void recentFilesMenu() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        QAction* first = w.form.action("mnuRecentFiles_0");
        QVERIFY(first->isVisible());
        QVERIFY(!first->isEnabled()); // the placeholder
        // The newest file comes first: i = 6 is added last and lands in item 0, so item 5 holds 6
        // - 5 = 1. The seventh addition pushes /f/0.ico out of these six items.
        for (int i = 0; i < 7; ++i) addRecentFile(w.editor, QStringLiteral("/f/%1.ico").arg(i));
        QCOMPARE(first->text(), QStringLiteral("/f/6.ico"));
        QCOMPARE(w.form.action("mnuRecentFiles_5")->text(), QStringLiteral("/f/1.ico"));
        QVERIFY(first->isEnabled());
    }

    // The position readout and the preview with its backing never overlap,
    // whatever the image size, and the widest readout fits.
    void positionReadoutClearOfPreview() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        auto* readout = w.form.findChild<QLineEdit*>("lblMsePos");
        const QWidget* backing = w.form.findChild<QWidget*>("Shape3");
        const QWidget* preview = w.form.findChild<QWidget*>("picReal");
        const auto* lblD = w.form.findChild<QLineEdit*>("lblD");
        QVERIFY(readout && backing && preview && lblD);
        // Tries 64 x 64 = 4096 sizes in one window, so leftovers from the previous size would show
        // up too.
        for (int h = 1; h <= 64; ++h)
            for (int wd = 1; wd <= 64; ++wd) {
                // The order matters: the size is set, the canvas is fitted to it, and then the
                // form takes both over. Geometry read before the last call would still belong to
                // the previous size.
                setIconSize(w.editor, wd, h);
                RESIZE_PIX(w.editor);
                w.form.syncFromEditor();
                QCOMPARE(preview->size(), QSize(wd, h));
                // The backing stands out by 2 pixels on each side, so a 32 x 32 preview sits on a
                // 36 x 36 backing.
                QCOMPARE(backing->geometry(), preview->geometry().adjusted(-2, -2, 2, 2));
                QCOMPARE(lblD->text(), sizeText(w.editor));
                if (readout->geometry().intersects(backing->geometry()) ||
                    readout->geometry().intersects(preview->geometry()))
                    QFAIL(qPrintable(QStringLiteral("the readout overlaps the preview at %1 x %2").arg(wd).arg(h)));
            }
        // The loop leaves the image at 64 x 64, the largest size, so a position near the far
        // corner gives two digits for both coordinates.
        MyPaint(w.editor);
        const QString widest = positionReadout(w.editor, 319.9, 319.9);
        QVERIFY(widest.endsWith("64,64"));
        // The text must fit with 4 pixels to spare, measured in the readout's own font.
        QVERIFY(readout->fontMetrics().horizontalAdvance(widest) + 4 <= readout->width());
    }

    // Centred on its screen, with the program's own icon.
    void opensCentredWithItsIcon() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        const QRect screen = w.form.screen()->availableGeometry();
        // Within what the window frame adds around it.
        const QPoint off = w.form.frameGeometry().center() - screen.center();
        // The width and height the window system adds around the form, both zero where there is no
        // frame. They are the allowance below, and the extra 1 covers the rounding of the two
        // integer centres.
        const QSize frame = w.form.frameGeometry().size() - w.form.size();
        QVERIFY2(std::abs(off.x()) <= frame.width() + 1 && std::abs(off.y()) <= frame.height() + 1,
                 qPrintable(QStringLiteral("%1, %2 off the centre").arg(off.x()).arg(off.y())));
        // QImage counts two pictures as different when their formats differ, so the icon is
        // converted to ARGB32 before the comparison.
        QCOMPARE(w.form.windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
                 programIconImage(32));
    }

    void canvasPressDrawsTheRightPixel() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        QWidget* canvas = w.form.findChild<QWidget*>("picContainer");
        // Canvas units, not image pixels: at 10 units a pixel, x = 95 falls in column 9 and y = 5
        // in row 0. Different values for x and y would also reveal swapped axes.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(95, 5));
        QCOMPARE(w.editor.doc.picReal.pixel(9, 0), RGB(255, 0, 0)); // round(95) div 10
        QCOMPARE(w.editor.history.UndoSteps.size(), std::size_t(2));
        QVERIFY(w.form.action("MnuEditOpts_0")->isEnabled());
    }

    void shortcutsAndHotKeysReachTheirCommands() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        // Qt matches shortcuts against the active window, so keys sent before activation could be
        // lost.
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QWidget* canvas = w.form.findChild<QWidget*>("picContainer");
        // Gives Ctrl+Z something to undo; the same pixel then goes red, transparent and red again.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.editor.doc.picReal.pixel(0, 0), RGB(255, 0, 0));
        QTest::keyClick(&w.form, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.editor.doc.picReal.pixel(0, 0), Transparent);
        QTest::keyClick(&w.form, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.editor.doc.picReal.pixel(0, 0), RGB(255, 0, 0));
        QTest::keyClick(&w.form, Qt::Key_E);
        QVERIFY(w.editor.tool.eraseIt());
        QVERIFY(w.form.skinButton("Eraser")->isChecked());
        // The letter is sent with Shift held, and it must pick the colour picker, not draw or do
        // nothing.
        QTest::keyClick(&w.form, Qt::Key_P, Qt::ShiftModifier);
        QVERIFY(w.editor.tool.pickColor());
        w.form.skinButton("Line")->click();
        QVERIFY(w.editor.tool.lineDraw());
    }

    // Each toolbar and tool box button shows its row's rule, state by state;
    // the six that have rules as listed, the Undo button apart from Edit > Undo.
    void buttonsShowTheirRows_data() {
        // The state number selects the case in the switch of the test below; 0 has no case and
        // leaves the window as startUp made it.
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("buttonsOn");   // of Undo, Redo, Cut, Copy, Paste, Delete
        // The two lists run in the same order, so Undo goes with item 0, Redo with 1, Cut with 3,
        // Copy with 4, Paste with 5 and Delete with 7. A row where they disagree marks a button
        // whose rule differs from its menu item.
        QTest::addColumn<QStringList>("editItemsOn"); // Edit items 0, 1, 3, 4, 5, 7 by number
        const QStringList none;
        QTest::newRow("start-up") << 0 << none << none;
        QTest::newRow("a stroke") << 1 << QStringList{"Undo"} << QStringList{"0"};
        QTest::newRow("undone") << 2 << QStringList{"Redo"} << QStringList{"1"};
        QTest::newRow("a picture on the clipboard") << 3 << QStringList{"Paste"} << QStringList{"5"};
        QTest::newRow("a region selected") << 4 << QStringList{"Cut", "Copy", "Delete"}
                                           << QStringList{"3", "4", "7"};
        // The region counts as selected once the mouse is released, so Cut, Copy and Delete stay
        // off during the drag.
        QTest::newRow("a region being dragged") << 5 << none << none;
        QTest::newRow("a pasted picture floating") << 6 << QStringList{"Paste"} << QStringList{"5"};
        QTest::newRow("a selection, then the pencil") << 7 << none << none;
        // Hiding Undo turns off the button alone; the menu item still follows the history, which
        // holds a stroke.
        QTest::newRow("Undo hidden, as after an extracted icon") << 8 << none << QStringList{"0"};
    }

    void buttonsShowTheirRows() {
        QFETCH(int, state);
        QFETCH(QStringList, buttonsOn);
        QFETCH(QStringList, editItemsOn);
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        Editor& e = w.editor;
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Press and release at the same point, inside the top left pixel, make one recorded step.
        auto stroke = [&] {
            picContainer_MouseDown(e, 1, 0, 5, 5);
            picContainer_MouseUp(e, 1, 0, 5, 5);
        };
        // In units of 10 a pixel, the drag goes from pixel (1, 1) to pixel (5, 4). The release is
        // what completes the selection.
        auto selectRegion = [&] {
            cmdRegion_Click(e);
            picContainer_MouseDown(e, 1, 0, 15, 15);
            picContainer_MouseMove(e, 1, 0, 55, 45);
            picContainer_MouseUp(e, 1, 0, 55, 45);
        };
        switch (state) {
        case 1: stroke(); break;
        case 2: stroke(); editUndo(e); break;
        // No refresh is requested here: the Paste button has to follow the clipboard change
        // without help.
        case 3: w.clipboard.setPicture(picture); break;
        case 4: selectRegion(); break;
        // Repeats selectRegion without its final release, so the drag is still open when the
        // buttons are looked at.
        case 5:
            cmdRegion_Click(e);
            picContainer_MouseDown(e, 1, 0, 15, 15);
            picContainer_MouseMove(e, 1, 0, 55, 45);
            break;
        case 6:
            w.clipboard.setPicture(picture);
            editPaste(e);
            break;
        case 7: selectRegion(); cmdPencil_Click(e); break;
        case 8:
            stroke();
            e.view.cmdUndoVisible = false;
            // The flag is set from outside, past the code that would normally announce a change,
            // so the form has to be told to read it again.
            e.refresh();
            break;
        default: break;
        }
        const QStringList ruled{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete"};
        int buttons = 0;
        for (const Command& c : commandTable()) {
            // Commands without a toolbar or tool box button have a null name here and are passed
            // over.
            if (!c.button) continue;
            ++buttons;
            const QString name = QString::fromLatin1(c.button);
            // Buttons outside the ruled six are expected on in every state; the six are on just
            // when the row lists them.
            const bool on = !ruled.contains(name) || buttonsOn.contains(name);
            // Compared twice on purpose: this line ties the button to the command's rule, the next
            // ties the rule to the written list. With this line alone, a wrong rule would agree
            // with itself.
            QCOMPARE(w.form.skinButton(name)->isEnabled(), isCommandEnabled(c, e));
            QVERIFY2(w.form.skinButton(name)->isEnabled() == on, c.button);
        }
        // Without a fixed count, rows dropped from the table would simply shorten the loop and go
        // unnoticed.
        QCOMPARE(buttons, 30);
        for (const char* item : {"0", "1", "3", "4", "5", "7"})
            QVERIFY2(w.form.action(QStringLiteral("MnuEditOpts_") + item)->isEnabled() ==
                         editItemsOn.contains(QLatin1String(item)),
                     item);
    }

    void closingAsksAboutUnsavedWork() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        // Set directly, so no drawing is needed to have unsaved work. The two refusals come before
        // the real close because they must leave the same window usable.
        w.editor.file.Modified = true;
        w.dialogs.answers = {Dialogs::Answer::Cancel};
        QVERIFY(!w.form.close());
        // Yes, but the Save As is cancelled: the window and the work stay.
        w.dialogs.answers = {Dialogs::Answer::Yes};
        QVERIFY(!w.form.close());
        QVERIFY(w.editor.file.Modified);
        // With No the work is given up and the window closes, although the file is still marked as
        // modified.
        w.dialogs.answers = {Dialogs::Answer::No};
        QVERIFY(w.form.close());
        // One question for each of the three attempts; a refused close must not ask twice.
        QCOMPARE(w.dialogs.messages.size(), std::size_t(3));
        QCOMPARE(w.dialogs.messages[0].title, w.editor.lang.msg(5));
    }

    void opensTheFileNamedOnTheCommandLine() {
        QTemporaryDir dir;
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 255));
        // The space in the name shows that the path arrives as a single argument and is not split
        // on the way.
        const QString path = dir.filePath("a b.ico");
        QVERIFY(writeWholeFile(path, encodeIcon(image, Transparent, 24)));
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({"/open", path}));
        QCOMPARE(int(w.editor.doc.IconWidth), 16);
        // The canvas keeps its 320 units: 16 pixels of 20 here, against 32 of 10 for the blank
        // document.
        QCOMPARE(int(w.editor.doc.CellWidth), 20);
        QCOMPARE(w.editor.file.lblPath, path);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("a b.ico - Pixelvane"));
        QVERIFY(!w.editor.file.Modified);
        QVERIFY(w.editor.tool.pixelDraw());
    }

    void commandLinePath_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("plain") << QStringList{"/x/Y.ico"} << "/x/Y.ico";
        QTest::newRow("quoted") << QStringList{"\"/x/a b.ico\""} << "/x/a b.ico";
        QTest::newRow("open switch, case kept") << QStringList{"/open", "/My Icons/X.CUR"}
                                                << "/My Icons/X.CUR";
        // The switch is recognised in either case and cut off together with the space, while the
        // rest of the argument stays as written.
        QTest::newRow("open in one argument") << QStringList{"/OPEN /a/b.ico"} << "/a/b.ico";
        QTest::newRow("unquoted keeps its ends") << QStringList{"/a/b.ico"} << "/a/b.ico";
        // The dot steps are resolved in the text: "./" drops out and "c/.." cancels itself,
        // leaving /a/b.ico. No such file has to exist.
        QTest::newRow("cleaned") << QStringList{"/a/./c/../b.ico"} << "/a/b.ico";
    }
    void commandLinePath() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        // value(0) returns an empty string when the list has no entries, which is what the "none"
        // row expects; at(0) would be out of range there.
        QCOMPARE(pv::commandLinePaths(arguments).value(0), expected);
    }

    // Each argument is one path, whatever it holds.
    void commandLinePaths_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // The second path has a space and no quotes, yet it must stay one entry.
        QTest::newRow("two files") << QStringList{"/a/x.ico", "/b/y z.cur"}
                                   << QStringList{"/a/x.ico", "/b/y z.cur"};
        QTest::newRow("open switch and three") << QStringList{"/open", "/a", "\"/b c\"", "/d"}
                                               << QStringList{"/a", "/b c", "/d"};
        QTest::newRow("open in one argument, then one more") << QStringList{"/open /a", "/b"}
                                                             << QStringList{"/a", "/b"};
        // The switch without a path gives an empty list, not a list with one empty path.
        QTest::newRow("open alone") << QStringList{"/open"} << QStringList{};
    }
    void commandLinePaths() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QCOMPARE(pv::commandLinePaths(arguments), expected);
    }

    // The common second keys beside the menu's own.
    void secondShortcuts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("first");
        QTest::addColumn<QKeySequence>("second");
        QTest::newRow("Redo") << "MnuEditOpts_1" << QKeySequence("Ctrl+Y") << QKeySequence("Ctrl+Shift+Z");
        QTest::newRow("Save As") << "mnuSave" << QKeySequence("Ctrl+U") << QKeySequence("Ctrl+Shift+S");
    }
    void secondShortcuts() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, first);
        QFETCH(QKeySequence, second);
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        const QAction* a = w.form.action(item);
        QVERIFY(a);
        // The order is part of the check: QAction treats the first sequence as its main shortcut,
        // the one a menu shows beside the item.
        QCOMPARE(a->shortcuts(), (QList<QKeySequence>{first, second}));
    }

    void ctrlShiftZRedoes() {
        MemorySettings settings;
        Window w(settings);
        QVERIFY(w.form.startUp({}));
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        Editor& e = w.editor;
        // The pixel is changed behind the form's back, then recorded and undone by direct calls,
        // which leaves one step to redo.
        e.doc.picReal.setPixel(3, 3, RGB(1, 2, 3));
        RecordStep(e);
        UndoStep(e);
        // A disabled action ignores its shortcut, so the form must first learn that Redo is now
        // possible.
        w.form.syncFromEditor();
        QTest::keyClick(&w.form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.doc.picReal.pixel(3, 3), RGB(1, 2, 3));
    }

    void screenChecks() {
        QVERIFY(screenProblem({1024, 768}, 24).isEmpty());
        // One pixel short in width with the height sufficient, so a single failing side is enough
        // to be refused.
        QVERIFY(screenProblem({639, 480}, 24).contains("640 x 480"));
        // The size is large enough here, so the message has to be about the colour depth of 8
        // bits.
        QVERIFY(screenProblem({800, 600}, 8).contains("high color mode"));
        QCOMPARE(screenProblemTitle(), QStringLiteral("Pixelvane - Error"));
    }

    void secondInstanceIsRefused() {
        // The process number keeps test runs going on at the same time from taking each other's
        // name.
        const QString name = QStringLiteral("pixelvane-test-%1").arg(QCoreApplication::applicationPid());
        auto first = acquireSingleInstance(name);
        QVERIFY(first);
        QVERIFY(!acquireSingleInstance(name));
        // Letting go of the holder must free the name again, or the program could not be started a
        // second time after closing. Until this line the variable has to stay alive, since it is
        // what holds the name.
        first.reset();
        QVERIFY(acquireSingleInstance(name));
    }
};

// Runs the private slots in the order they are declared, calling a slot's _data partner first to
// fetch its rows. Because the Q_OBJECT class is defined in this source file and not in a header,
// its moc output is included right after; without it the program would not link.
QTEST_MAIN(TestForm1)
#include "tst_main_window.moc"
