// The composer and viewer windows: their texts, the lists and buttons, Enter
// as Create, and the pointer that plays until the next click.

#include "app/form_kit.h"
#include "app/ani_composer_window.h"
#include "app/qt_dialogs.h"
#include "app/ani_viewer_window.h"
#include "document/recent_files.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "services/app_paths.h"
#include "support/bytes.h"
#include "support/main_window.h"
#include "support/test_pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::writeBytes;

namespace {

// Works the composer and viewer windows with simulated clicks and keys, while the file dialogs and
// messages are scripted through Setup. A typical test queues a file choice, presses a button, and
// then checks the window, the mouse grabber and the override cursor. The last two belong to the
// whole application, so playing has to be ended before a test returns. The last test uses the real
// dialogs in place of the scripted ones, to see that they open the same windows.
QByteArray cursorFrame(int size, QRgb colour, QPoint hotspot) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    return encodeCursor(encodeIcon(image, Transparent, 24), hotspot.x(), hotspot.y());
}

// The folder setting has to be written before a composer window is built, as the window takes its
// first folder from there. The kit's messages point into this object's editor, so Setup must
// outlive the windows; the tests declare it first for that reason.
struct Setup : test::WindowParts {
    QTemporaryDir folder;
    Setup() {
        editor.lang.LanguageFile = languagesFolder() + "/English.ini";
        kit.language = IniFile(editor.lang.LanguageFile);
        kit.messages = &editor.lang;
        writeBytes(folder.filePath("one.cur"), cursorFrame(32, qRgb(255, 0, 0), {2, 3}));
        writeBytes(folder.filePath("two.cur"), cursorFrame(32, qRgb(0, 0, 255), {30, 31}));
        settings.write(DialogSection, ComposerDirKey, folder.path());
    }
};

// Gives null unless a child has both this type and this name. The callers use the result at once,
// so both have to match the window.
template <class T> T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

} // namespace

class TestAniWindows : public QObject {
    Q_OBJECT

  private slots:
    void theComposerTakesItsTextsFromTheLanguageFile() {
        Setup s;
        frmAni dialog(s.editor, s.kit);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Animated Cursor"));
        // In a button's text Qt shows a doubled ampersand as one; a single one would mark a
        // shortcut key instead.
        QCOMPARE(child<QPushButton>(dialog, "cmdCreate")->text(),
                 QStringLiteral("Create ANI && Test"));
        QCOMPARE(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("msecs."));
        QCOMPARE(child<QLineEdit>(dialog, "txtInterval")->text(), QStringLiteral("10"));
        QCOMPARE(child<QLabel>(dialog, "picPrev")->size(), QSize(32, 32));
        QCOMPARE(child<QComboBox>(dialog, "drvDrive")->itemText(0), QStringLiteral("/"));
        QCOMPARE(child<QPushButton>(dialog, "cmdCreate")->property("skinStyle").toString(),
                 QStringLiteral("Button"));
    }

    void composeCreateAndSeeThePointerPlay() {
        Setup s;
        frmAni dialog(s.editor, s.kit);
        dialog.show();
        auto* files = child<QListWidget>(dialog, "fleFile");
        QCOMPARE(files->count(), 2);
        // The second file is added first, so the frame order differs from the folder's. The
        // hotspot (30, 31) further down can then come only from the head of the frame list.
        files->setCurrentRow(1);
        QVERIFY(!child<QLabel>(dialog, "picPrev")->pixmap().isNull()); // previewed
        QTest::mouseClick(child<QPushButton>(dialog, "cmdAdd"), Qt::LeftButton);
        files->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdAdd"), Qt::LeftButton);
        auto* frames = child<QListWidget>(dialog, "lstFiles");
        QCOMPARE(frames->count(), 2);
        QCOMPARE(frames->item(0)->text(), QStringLiteral("two.cur")); // the name of a full path
        QCOMPARE(frames->item(0)->toolTip(), s.folder.filePath("two.cur"));
        auto* interval = child<QLineEdit>(dialog, "txtInterval");
        // 200 ms is exactly 12 sixtieths of a second, so the timer can show the same number again.
        // An interval such as 25 would not survive the change of unit.
        interval->setText("200"); // milliseconds
        auto* playing = child<QLabel>(dialog, "lblPlaying");
        QVERIFY(playing->isHidden());

        const QString target = s.folder.filePath("test.ani");
        // Queued before the click, because the command asks for its file name while the click is
        // still being handled.
        s.dialogs.files.push_back(Dialogs::FileChoice{target, 1});
        QTest::mouseClick(child<QPushButton>(dialog, "cmdCreate"), Qt::LeftButton);
        QVERIFY(QFile::exists(target));
        QVERIFY(dialog.AniActive());
        // The grab is what brings a click anywhere to the dialog instead of to the control under
        // the pointer.
        QCOMPARE(QWidget::mouseGrabber(), &dialog);
        QCursor* shown = QGuiApplication::overrideCursor();
        QVERIFY(shown);
        QCOMPARE(shown->hotSpot(), QPoint(30, 31)); // two.cur first
        QCOMPARE(dialog.player().timer().interval(), 200);
        QVERIFY(playing->isVisible());
        QCOMPARE(playing->text(), QStringLiteral("Playing – click to stop"));

        // A click anywhere, here over a button, ends the test first.
        QTest::mouseClick(&dialog, Qt::LeftButton, {},
                          child<QPushButton>(dialog, "cmdExit")->geometry().center());
        QVERIFY(!dialog.AniActive());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Still open, so the click over Exit ended the playing and did not press the button as
        // well.
        QVERIFY(dialog.isVisible());
        QVERIFY(playing->isHidden());
    }

    void enterAnywhereRunsCreate() {
        Setup s;
        frmAni dialog(s.editor, s.kit);
        dialog.show();
        // Key_Return is the main key and Key_Enter the one on the keypad. The third press goes to
        // Exit itself, which must run Create all the same and leave the dialog open.
        QTest::keyClick(child<QLineEdit>(dialog, "txtInterval"), Qt::Key_Return);
        QTest::keyClick(child<QListWidget>(dialog, "fleFile"), Qt::Key_Enter);
        QTest::keyClick(child<QPushButton>(dialog, "cmdExit"), Qt::Key_Return);
        // Each asked for frames first (message 31): none was added.
        QCOMPARE(s.dialogs.messages.size(), std::size_t(3));
        QVERIFY(dialog.isVisible());
    }

    void deletingSelectsAndPreviewsTheNeighbour() {
        Setup s;
        frmAni dialog(s.editor, s.kit);
        dialog.show();
        QTest::mouseClick(child<QPushButton>(dialog, "cmdAddAll"), Qt::LeftButton);
        // Adding the same two files again makes four rows: the list keeps repeats, since a cursor
        // may show a frame more than once.
        QTest::mouseClick(child<QPushButton>(dialog, "cmdAddAll"), Qt::LeftButton);
        auto* frames = child<QListWidget>(dialog, "lstFiles");
        QCOMPARE(frames->count(), 4);
        frames->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdDelete"), Qt::LeftButton);
        QCOMPARE(frames->count(), 3);
        // With row 0 of four gone, three rows are left and the selection is expected on row 1, not
        // on the one that moved up to 0. The rules keep a selected frame of their own, which has
        // to agree with the widget.
        QCOMPARE(frames->currentRow(), 1);
        QCOMPARE(dialog.rules().selectedFrame, 1);
        QTest::mouseClick(child<QPushButton>(dialog, "cmdDeleteAll"), Qt::LeftButton);
        QCOMPARE(frames->count(), 0);
    }

    // No click ends the playing here, so close() has to do all that the click does. A grab or
    // override cursor left behind would outlast the window and affect the rest of the application.
    void closingWhilePlayingGivesThePointerBack() {
        Setup s;
        frmAni dialog(s.editor, s.kit);
        dialog.show();
        QTest::mouseClick(child<QPushButton>(dialog, "cmdAddAll"), Qt::LeftButton);
        s.dialogs.files.push_back(Dialogs::FileChoice{s.folder.filePath("x.ani"), 1});
        // Called directly, so that the test does not depend on the button.
        dialog.cmdCreate_Click();
        QVERIFY(dialog.AniActive());
        dialog.close();
        QVERIFY(!dialog.AniActive());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void theViewerPlaysAFileAndReportsABadOne() {
        Setup s;
        const QString good = s.folder.filePath("good.ani");
        const QString bad = s.folder.filePath("bad.ani");
        writeBytes(good, encodeAni({cursorFrame(32, qRgb(1, 2, 3), {4, 5})}, 1));
        // Just the four-byte tag, with no size or form type after it: the file can be opened and
        // read but not decoded.
        writeBytes(bad, "RIFF");
        ViewAni viewer(s.editor, s.kit);
        viewer.show();
        QCOMPARE(viewer.windowTitle(), QStringLiteral("View Animated Cursor"));
        QCOMPARE(child<QPushButton>(viewer, "cmdOpen")->text(),
                 QStringLiteral("Open .ani File..."));

        s.dialogs.files.push_back(Dialogs::FileChoice{good, 1});
        QTest::mouseClick(child<QPushButton>(viewer, "cmdOpen"), Qt::LeftButton);
        QVERIFY(viewer.AniActive());
        QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), QPoint(4, 5));
        auto* playing = child<QLabel>(viewer, "lblPlaying");
        QVERIFY(playing->isVisible());
        QCOMPARE(playing->text(), QStringLiteral("Playing – click to stop"));
        // This point need not lie on any control; the grab makes every spot count as a click to
        // stop.
        QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!viewer.AniActive());
        QVERIFY(playing->isHidden());
        QVERIFY(!QGuiApplication::overrideCursor());

        s.dialogs.files.push_back(Dialogs::FileChoice{bad, 1});
        QTest::mouseClick(child<QPushButton>(viewer, "cmdOpen"), Qt::LeftButton);
        QVERIFY(!viewer.AniActive());
        // One message in all, so the good file before it was opened without any.
        QCOMPARE(s.dialogs.messages.size(), std::size_t(1));
        QVERIFY(s.dialogs.messages[0].text.startsWith("Error # 481 - "));
    }

    // The real dialogs build both windows, modal over their owner.
    void theDialogsShowTheWindowsModally() {
        Setup s;
        QWidget owner;
        owner.show();
        QtDialogs real(s.kit, &owner);
        QStringList seen;
        // Both dialog calls below return only when their window is closed, so the closing has to
        // be arranged beforehand. The zero timer fires once the window's own event loop runs. It
        // fires a single time, which is why each call needs a new one.
        auto closeWhenShown = [&seen, &owner] {
            QTimer::singleShot(0, [&seen, &owner] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    // A window with another parent gets a suffix, so the final comparison shows
                    // which of the two has the wrong owner.
                    seen.append(w->objectName() + (w->parentWidget() == &owner ? "" : " unowned"));
                    w->close();
                }
            });
        };
        closeWhenShown();
        real.composeAnimatedCursor(s.editor);
        closeWhenShown();
        real.viewAnimatedCursor(s.editor);
        QCOMPARE(seen, QStringList({"frmAni", "ViewAni"}));
    }
};

QTEST_MAIN(TestAniWindows)
#include "tst_ani_windows.moc"
