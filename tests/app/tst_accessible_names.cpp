// What a screen reader hears for the main window's picture controls, read
// through Qt's accessibility interface, in both languages.

#include "app/main_window.h"
#include "edit/palette.h"
#include "support/main_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QToolButton>
#include <QtTest>

using namespace pv;

namespace {

// Starts the real main window on empty in-memory settings, switches its language if the row asks
// for it, and compares what Qt's accessibility interface reports with the expected texts. The
// checks go from the tool buttons to the canvas and colour fields, then the palette cells, and
// last the brush width list. Controls are found by object name, so renaming one in the window
// means changing it here too.
QString accessible(QObject* o, QAccessible::Text kind = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(o);
    return face ? face->text(kind) : QStringLiteral("<no interface>");
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void everyPictureControlIsNamed_data() {
        QTest::addColumn<int>("language"); // index in the language list
        QTest::addColumn<QString>("canvas");
        QTest::addColumn<QString>("pencil");
        QTest::addColumn<QString>("red"); // palette cell 12
        QTest::addColumn<QString>("width");
        QTest::newRow("English") << 0 << "Canvas: the image magnified" << "Pencil (P)" << "Red" << "Brush width";
        QTest::newRow("German") << 1 << "Zeichenfläche: das Bild vergrößert" << "Stift (P)" << "Rot"
                                << "Pinselbreite";
    }
    void everyPictureControlIsNamed() {
        QFETCH(int, language);
        QFETCH(QString, canvas);
        QFETCH(QString, pencil);
        QFETCH(QString, red);
        QFETCH(QString, width);
        MemorySettings settings;
        test::MainWindow w(settings);
        QVERIFY(w.form.startUp({}));
        // The form is expected to come up in language 0. For the other row the switch happens
        // after the controls exist, so their names have to be renewed and not just set once.
        if (language != 0) w.form.LstLang_Click(language);

        QList<QToolButton*> buttons;
        for (QToolButton* b : w.form.findChildren<QToolButton*>())
            if (!b->objectName().startsWith("qt_")) buttons << b; // Qt's own have names of theirs
        QCOMPARE(buttons.size(), 30);
        for (QToolButton* b : buttons) {
            QVERIFY2(!accessible(b).isEmpty(), qPrintable(b->objectName()));
            // Apart from Help, a button's name is its tooltip, so a language switch that renews
            // only one of the two fails here.
            if (b->objectName() != "Help") QCOMPARE(accessible(b), b->toolTip());
        }
        QCOMPARE(accessible(w.form.skinButton("Pencil")), pencil);
        QCOMPARE(accessible(w.form.findChild<QWidget*>("picContainer")), canvas);
        for (const char* name : {"picReal", "picTransparent", "PicMseColor", "PicMseColorR"})
            QVERIFY2(!accessible(w.form.findChild<QWidget*>(name)).isEmpty(), name);

        QStringList cells;
        for (int i = 0; i < 16; ++i) {
            // The number in the object name is the palette index, so the names are collected in
            // palette order. That is why the red cell can be looked up as entry 12 below.
            QWidget* cell = w.form.findChild<QWidget*>(QStringLiteral("picColor_%1").arg(i));
            QVERIFY(cell);
            cells << accessible(cell);
            const Colour c = paletteColour(i);
            QCOMPARE(accessible(cell, QAccessible::Description),
                     QStringLiteral("RGB (%1, %2, %3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c)));
        }
        QCOMPARE(cells[12], red);
        // Tested on its own because a single empty name beside 15 others would still make 16
        // different ones.
        QVERIFY(!cells.contains(QString()));
        QCOMPARE(QSet<QString>(cells.begin(), cells.end()).size(), 16); // one name a colour
        // A list's name on Linux is its current item; its label is a relation.
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(w.form.findChild<QComboBox*>("cmbBW"));
        QStringList labels;
        // Asks for the controls that label the list. Exactly one is expected, so a missing label
        // and a second one both fail the comparison.
        for (const auto& [face, relation] : list->relations(QAccessible::Label))
            labels << face->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{width});
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
