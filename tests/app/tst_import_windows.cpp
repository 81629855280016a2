// The import window driven with the mouse: from the main window's Open to the
// imported image, the ways it ends, the paste result, scrolling and the
// language file's texts.

#include "app/main_window.h"
#include "app/form_kit.h"
#include "app/import_windows.h"
#include "app/qt_dialogs.h"
#include "cli/converter.h"
#include "document/surface.h"
#include "files/open_commands.h"
#include "services/app_paths.h"
#include "services/language_pack.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// A picture whose every area looks different: a colour ramp both ways.
QImage photo(int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
    return im;
}

Dialogs::ImportRequest request(QSize picture, bool forPaste = false) {
    Dialogs::ImportRequest r;
    r.picture = photo(picture.width(), picture.height());
    r.IconWidth = r.IconHeight = 32;
    r.TransparentColor = Transparent;
    r.transparentText = QStringLiteral("Transparent - RGB (197, 197, 197)");
    r.ImportForPaste = forPaste;
    return r;
}

// Runs `drive` on the import window once `ask` (or Open) has shown it; the
// window is cancelled afterwards if the steps left it open, so that a failed
// check cannot leave the test waiting.
void whenShown(QWidget* owner, std::function<void(FrmImport*)> drive) {
    QTimer::singleShot(0, owner, [owner, drive] {
        FrmImport* w = owner->findChild<FrmImport*>();
        QVERIFY(w);
        auto cancel = qScopeGuard([w] {
            if (!w->ImportDone) w->Command2_Click();
        });
        QVERIFY(QTest::qWaitForWindowExposed(w));
        drive(w);
    });
}

void dragOn(QWidget* picture, QPoint from, QPoint to) {
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    QTest::mouseMove(picture, (from + to) / 2);
    QTest::mouseMove(picture, to);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, to);
}

template <class W> W* child(QWidget* w, const char* name) {
    return w->findChild<W*>(QLatin1String(name));
}

} // namespace

class TestFrmImport : public QObject {
    Q_OBJECT
  private slots:
    void openDragAspectImport();
    void endsWithoutImport_data();
    void endsWithoutImport();
    void ownerGoneMeanwhile();
    void pasteAfterDoubleClick();
    void scrollsALargePicture();
    void languageTexts();
};

// The main window opens a 300 x 200 bitmap; an area dragged with the mouse
// and "Aspect Ratio" become the document, the same pixels the converter
// gives for that area.
void TestFrmImport::openDragAspectImport() {
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.bmp");
    QVERIFY(photo(300, 200).save(path, "BMP"));
    MemorySettings settings;
    MemoryClipboard clipboard;
    FormKit kit;
    QtDialogs dialogs(kit);
    Editor editor(dialogs, settings, clipboard);
    kit.messages = &editor.lang;
    Form1 form(editor, dialogs, kit);
    dialogs.setOwner(&form);
    QVERIFY(form.startUp({}));

    bool imported = false;
    whenShown(&form, [&](FrmImport* w) {
        QVERIFY(w->isModal());
        QCOMPARE(w->parentWidget(), &form);
        dragOn(w->picInner(), {10, 10}, {110, 60});
        QCOMPARE(w->rules().clip(), QRect(10, 10, 100, 50));
        QTest::mouseClick(child<QRadioButton>(w, "OptRatio"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        imported = w->ImportAccepted;
    });
    QVERIFY(OPEN_FILE(editor, path));
    QVERIFY(imported);
    QVERIFY(!form.findChild<FrmImport*>()); // gone with its answer

    const Editor& e = editor;
    QCOMPARE(QSize(e.doc.IconWidth, e.doc.IconHeight), QSize(64, 64));
    QCOMPARE(QSize(e.doc.CellWidth, e.doc.CellHeight), QSize(5, 6)); // 320 / 64, 320 / 50
    QCOMPARE(e.doc.picReal.pixel(0, 31) == Transparent, false);
    QCOMPARE(e.doc.picReal.pixel(0, 32), Transparent); // 100 x 50 kept in proportion: 64 x 32
    QCOMPARE(e.history.UndoSteps.size(), std::size_t(1)); // a load starts the history afresh
    QVERIFY(!e.file.Modified);

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const QString converted = dir.filePath("converted.bmp");
    QCOMPARE(runConverter({"--convert", path, converted, "--area", "10,10,100,50", "--aspect"},
                          outStream, errStream),
             0);
    QCOMPARE(QImage(converted).convertToFormat(QImage::Format_RGB32), e.doc.picReal.toImage());
}

void TestFrmImport::endsWithoutImport_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close";
}

// Import before an area was chosen says message 44 and keeps the window;
// then each way out ends as Cancel does.
void TestFrmImport::endsWithoutImport() {
    QFETCH(QString, way);
    QWidget owner;
    owner.show();
    test::ScriptedDialogs dialogs;
    LanguageState lang;
    for (int n = 0; n < 50; ++n) lang.MessageTable << QStringLiteral("message %1").arg(n);
    FormKit kit;
    kit.messages = &lang;
    whenShown(&owner, [&](FrmImport* w) {
        QWidget* picture = w->picInner();
        QTest::mouseClick(picture, Qt::LeftButton, {}, {40, 40}); // no area
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QVERIFY(!w->ImportDone);
        dragOn(picture, {5, 5}, {90, 70});
        if (way == "Cancel")
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        else if (way == "Escape")
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->close();
        QVERIFY(w->ImportDone);
        QVERIFY(!w->ImportAccepted);
    });
    QVERIFY(!FrmImport::ask(&owner, request({300, 200}), kit, dialogs));
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("message 44"));
    QVERIFY(!owner.findChild<FrmImport*>());
}

void TestFrmImport::ownerGoneMeanwhile() {
    auto* owner = new QWidget;
    owner->show();
    QTimer::singleShot(0, [owner] { delete owner; });
    test::ScriptedDialogs dialogs;
    FormKit kit;
    QVERIFY(!FrmImport::ask(owner, request({300, 200}), kit, dialogs));
}

// A paste gets the preview itself: a 100 x 80 bitmap double-clicked into a
// 32 x 32 image comes back 32 x 32.
void TestFrmImport::pasteAfterDoubleClick() {
    QWidget owner;
    owner.show();
    whenShown(&owner, [&](FrmImport* w) {
        QTest::mouseDClick(w->picInner(), Qt::LeftButton, {}, {3, 3});
        QVERIFY(w->rules().ImportSelected);
        QCOMPARE(w->rules().clip(), QRect(0, 0, 100, 80));
        QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
    });
    test::ScriptedDialogs dialogs;
    FormKit kit;
    const auto result = FrmImport::ask(&owner, request({100, 80}, true), kit, dialogs);
    QVERIFY(result);
    QCOMPARE(result->picture.size(), QSize(32, 32));
    QCOMPARE(QSize(result->CellWidth, result->CellHeight), QSize(0, 0));
    QVERIFY(fromQRgb(result->picture.pixel(31, 31)) != Transparent); // Fill: no strip
}

// A small picture sits centred with no bars; a large one scrolls, and the
// mouse still names picture pixels.
void TestFrmImport::scrollsALargePicture() {
    test::ScriptedDialogs dialogs;
    FormKit kit;
    FrmImport small(request({120, 90}), kit, dialogs);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    QVERIFY(!child<QScrollBar>(&small, "hbarScroller")->isVisible());
    QVERIFY(!child<QScrollBar>(&small, "vbarScroller")->isVisible());
    const QWidget* view = small.picInner()->parentWidget();
    QCOMPARE(small.picInner()->pos(), QPoint((view->width() - 120) / 2, (view->height() - 90) / 2));

    FrmImport large(request({2000, 1500}), kit, dialogs);
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    auto* h = child<QScrollBar>(&large, "hbarScroller");
    auto* v = child<QScrollBar>(&large, "vbarScroller");
    QVERIFY(h->isVisible() && v->isVisible());
    QCOMPARE(h->maximum(), 2000 - large.picInner()->parentWidget()->width());
    h->setValue(700);
    v->setValue(400);
    QCOMPARE(large.picInner()->pos(), QPoint(-700, -400));
    dragOn(large.picInner(), {720, 420}, {800, 480});
    QCOMPARE(large.rules().clip(), QRect(720, 420, 80, 60));

    // One notch of the wheel down: one small step of the vertical bar.
    QWheelEvent notch(QPointF(750, 450), large.picInner()->mapToGlobal(QPointF(750, 450)), {},
                      {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(large.picInner(), &notch);
    QCOMPARE(v->value(), 400 + v->singleStep());
    QCOMPARE(large.picInner()->y(), -v->value());
}

void TestFrmImport::languageTexts() {
    const IniFile english(languagesFolder() + QStringLiteral("/English.ini"));
    const LanguageState lang{LoadMessages(english)};
    test::ScriptedDialogs dialogs;
    FormKit kit;
    kit.language = english;
    kit.messages = &lang;
    FrmImport w(request({300, 200}), kit, dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), english.read("MDIForm1", "MDIForm1", QString()));
    QCOMPARE(child<QRadioButton>(&w, "OptRatio")->text(), QStringLiteral("Aspect Ratio"));
    QCOMPARE(child<QRadioButton>(&w, "OptFill")->text(), QStringLiteral("Fill"));
    QVERIFY(child<QRadioButton>(&w, "OptFill")->isChecked());
    QCOMPARE(child<QPushButton>(&w, "Command1")->text(), QStringLiteral("Import"));
    QCOMPARE(child<QGroupBox>(&w, "Frame1")->title(),
             english.read("frmSelect", "Frame1", QString()));
    QCOMPARE(child<QLabel>(&w, "Label1")->text(),
             lang.msg(32) + " 32X32 " + lang.msg(33));
    QCOMPARE(child<QLabel>(&w, "Label2")->text(),
             QStringLiteral("Transparent - RGB (197, 197, 197)"));
}

QTEST_MAIN(TestFrmImport)
#include "tst_import_windows.moc"
