// Language files: the INI reading rules, the message table, relabelling a
// window, the language list and the shipped English and German files.

#include "app/language_apply.h"
#include "app/language_pack_qt.h"
#include "document/recent_files.h"
#include "services/ini_reader.h"
#include "services/language_pack.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace pv;

namespace {

// QVERIFY returns from this helper only. A file that cannot be opened is recorded as a failure,
// but the calling test carries on and will usually fail again at its next check.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// In both shipped files each of these sections must hold a key with the section's own name,
// because ApplyLanguage takes the window title from that key. Add a window here when it gets a
// section.
const QStringList WindowSections = {"Form1",     "Form2",    "Form3",     "Form4",
                                    "frmAni",    "ViewAni",  "frmSelect", "MDIForm1",
                                    "frmScroll", "frmAbout", "frmSize",  "frmFont", "frmEverySize",
                                    "frmHelp",   "WindowsLook", "frmCursorSet", "frmAddImage",
                                    "frmImageDepth"};
// Compared with the keys of [ToolTips] letter for letter: QStringList::contains respects case,
// although reading an INI value does not.
const QStringList ToolBarNames = {
    "Pencil", "Eraser", "Line",    "Flood",  "FilledRect", "Rect", "FilledEllipse", "Ellipse",
    "Text",   "Region", "Changer", "Picker", "Inverse",    "Gray", "Sharp",         "Blur",
    "MoveU",  "MoveD",  "MoveR",   "MoveL",  "New",        "Open", "Save",          "Cut",
    "Copy",   "Paste",  "Delete",  "Undo",   "Redo",       "Help"};
// Message numbers whose text must be longer than one character in each shipped file. The highest,
// 96, still lies inside the table of 100 entries that Count=99 gives.
const QList<int> UsedMessages = {0,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14,
                                 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27,
                                 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 44, 45,
                                 46, 47, 48, 49, 50, 90, 91, 92, 93, 94, 95, 96};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which Qt Test then runs
// once per row. The remaining slots run once, and no state is kept in the object between them.
class TestLanguage : public QObject {
    Q_OBJECT

  private:
    // QFINDTESTDATA gives an empty string when the file is not found; only then is the folder
    // taken from the PIXELVANE_DATA_DIR environment variable, which must be set for a build run
    // away from its sources.
    QString shippedFolder() const {
        // The source tree first (always current), then the copy CTest points at.
        const QString source = QFINDTESTDATA("../../resources/Languages/English.ini");
        if (!source.isEmpty()) return QFileInfo(source).absolutePath();
        return qEnvironmentVariable("PIXELVANE_DATA_DIR") + "/Languages";
    }

  private slots:
    // Each row is a whole INI text, the section and key to ask for, and the answer. "<d>" is the
    // default that iniRules passes, so a row expecting it says that the key must not be found.
    void iniRules_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QByteArray s = "[Form1]\n";
        QTest::newRow("names ignore case") << s + "CmdOK=OK\n"
                                           << "FORM1"
                                           << "cmdok"
                                           << "OK";
        QTest::newRow("blanks around value") << s + "k =  \t a b \t \n"
                                             << "Form1"
                                             << "k"
                                             << "a b";
        // The outer blanks go first, then one enclosing pair of quotes; what stood between the
        // quotes is left alone. This is how a language text can begin or end with a blank.
        QTest::newRow("quotes keep blanks") << s + "k= \" a b \" \n"
                                            << "Form1"
                                            << "k"
                                            << " a b ";
        QTest::newRow("lone quote stays") << s + "k=\"abc\n"
                                          << "Form1"
                                          << "k"
                                          << "\"abc";
        // The line is split at its first equals sign, so later ones belong to the value.
        QTest::newRow("inner equals sign") << s + "k=a=b\n"
                                           << "Form1"
                                           << "k"
                                           << "a=b";
        // A key that is present with nothing after it gives an empty text, not the default.
        // Callers can therefore tell it from a missing key.
        QTest::newRow("empty value is a value") << s + "k=\n"
                                                << "Form1"
                                                << "k"
                                                << "";
        QTest::newRow("comment ignored") << s + ";k=x\nk=y\n"
                                         << "Form1"
                                         << "k"
                                         << "y";
        // k and K are one key since names ignore case, and the later line does not replace the
        // earlier one.
        QTest::newRow("first key wins") << s + "k=1\nK=2\n"
                                        << "Form1"
                                        << "k"
                                        << "1";
        // Both parts of Form1 count as one section, even with different spelling. The b=0 between
        // them belongs to [X] and must not be returned.
        QTest::newRow("repeated section") << s + "a=1\n[X]\nb=0\n[form1]\nb=2\n"
                                          << "Form1"
                                          << "b"
                                          << "2";
        QTest::newRow("key before any section") << "k=1\n" + s << "Form1"
                                                << "k"
                                                << "<d>";
        QTest::newRow("missing key") << s + "k=1\n"
                                     << "Form1"
                                     << "j"
                                     << "<d>";
        QTest::newRow("missing section") << s + "k=1\n"
                                         << "Form2"
                                         << "k"
                                         << "<d>";
        QTest::newRow("blanks in header") << QByteArray("[ Form1 ]\nk=v\n") << "Form1"
                                          << "k"
                                          << "v";
        QTest::newRow("line without equals") << s + "k\nk=v\n"
                                             << "Form1"
                                             << "k"
                                             << "v";
        // Adding an empty QByteArray turns the literal into a QByteArray, the type of the first
        // column. A bare literal would be stored as a QString and no longer fit that column.
        QTest::newRow("BOM and CRLF") << "\xEF\xBB\xBF[Form1]\r\nk=v\r\n" + QByteArray() << "Form1"
                                      << "k"
                                      << "v";
        QTest::newRow("CR alone ends lines") << QByteArray("[Form1]\rk=v\r") << "Form1"
                                             << "k"
                                             << "v";
        QTest::newRow("no final newline") << s + "k=v"
                                          << "Form1"
                                          << "k"
                                          << "v";
        // The literal is broken after \x9F because the following letter e is a hexadecimal digit
        // and would otherwise be read as part of the escape.
        QTest::newRow("UTF-8") << s + "k=Gr\xC3\xB6\xC3\x9F"
                                      "e\n"
                               << "Form1"
                               << "k" << QString::fromUtf8("Größe");
        // The bytes F6 and DF do not form valid UTF-8 here, which makes the reader take the text
        // as Latin-1 and still arrive at the same word as the row above.
        QTest::newRow("Latin-1 fallback") << s + "k=Gr\xF6\xDF"
                                                 "e\n"
                                          << "Form1"
                                          << "k" << QString::fromUtf8("Größe");
        const QString utf16 = QString::fromUtf8("[Form1]\r\nk=Größe\r\n");
        QByteArray le("\xFF\xFE");
        // The length is given in bytes, two per UTF-16 unit, since the data contains zero bytes
        // that would end a C string. The units are copied in the machine's own byte order, so the
        // FF FE mark fits a little-endian machine.
        le.append(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
        QTest::newRow("UTF-16 with BOM") << le << "Form1"
                                         << "k" << QString::fromUtf8("Größe");
    }
    void iniRules() {
        QFETCH(QByteArray, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(IniFile::fromBytes(text).read(section, key, "<d>"), expected);
    }

    // Values are cut to 254 UTF-16 units: 300 letters come back as 254, and exactly 254 come back
    // whole.
    void longValues_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("300 characters") << QByteArray(300, 'x') << QString(254, 'x');
        QTest::newRow("5000 characters") << QByteArray(5000, 'y') << QString(254, 'y');
        // The quotes are taken off before the cut. In the other order the opening quote would use
        // up one of the 254 places and, having lost its partner, stay in the text.
        QTest::newRow("quoted 5000") << '"' + QByteArray(5000, 'z') + '"' << QString(254, 'z');
        QTest::newRow("exactly 254") << QByteArray(254, 'w') << QString(254, 'w');
        // 253 letters then a character outside the basic plane: the pair is not split.
        QTest::newRow("surrogate pair at the cut")
            << QByteArray(253, 'a') + "\xF0\x9F\x98\x80" << QString(253, 'a');
    }
    void longValues() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const IniFile ini = IniFile::fromBytes("[S]\nk=" + value + "\nnext=1\n");
        QCOMPARE(ini.read("S", "k"), expected);
        // The key after the long line must still be found: the surplus of a cut value is dropped
        // and not taken for further lines.
        QCOMPARE(ini.read("S", "next"), QString("1"));
    }

    void defaultIsCutLikeAValue() {
        // The limit applies to the result of read() whatever its source, so a caller's default of
        // 300 characters is shortened to 254 as well.
        QCOMPARE(IniFile().read("S", "k", QString(300, 'd')), QString(254, 'd'));
    }

    void robustFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        // A file that does not exist is no error for the reader: isLoaded() tells of it and read()
        // answers with the default. An empty file, tested next, counts as loaded although it gives
        // the same answers.
        const IniFile missing(dir.filePath("none.ini"));
        QVERIFY(!missing.isLoaded());
        QCOMPARE(missing.read("S", "k", "d"), QString("d"));

        writeFile(dir.filePath("empty.ini"), {});
        const IniFile empty(dir.filePath("empty.ini"));
        QVERIFY(empty.isLoaded());
        QCOMPARE(empty.read("S", "k", "d"), QString("d"));
        QVERIFY(empty.sections().isEmpty());

        // Binary garbage (NULs, stray brackets and equals signs) before a real section.
        QByteArray garbage(64 * 1024, '\0');
        // The bytes differ from run to run, so a failure here may not come back with the next run.
        auto* random = QRandomGenerator::global();
        for (char& c : garbage)
            c = static_cast<char>(random->bounded(256));
        // The newline before [S] ends whatever line the random bytes left open; without it the
        // header would not start a line of its own.
        writeFile(dir.filePath("garbage.ini"), garbage + "\n[S]\nk=v\n");
        const IniFile mixed(dir.filePath("garbage.ini"));
        QVERIFY(mixed.isLoaded());
        QCOMPARE(mixed.read("S", "k", "d"), QString("v"));

        // Only the first MiB is read; a key beyond it is not seen, and the cut
        // in the middle of a UTF-8 character does not turn the file into Latin-1.
        QByteArray huge = QByteArray("[S]\nearly=\xC3\xA4\n");
        const QByteArray filler = QByteArray(1000, 'x') + "\xC3\xA4\n";
        // Grows the text to at least 4096 bytes beyond the limit, so that the key added afterwards
        // lies in the part that is not read. The filler lines have no equals sign and add no keys.
        while (huge.size() < IniFile::MaxFileBytes + 4096)
            huge += filler;
        huge += "late=1\n";
        writeFile(dir.filePath("huge.ini"), huge);
        const IniFile big(dir.filePath("huge.ini"));
        QCOMPARE(big.read("S", "early"), QString::fromUtf8("ä"));
        QVERIFY(!big.readAsLatin1());
        QCOMPARE(big.read("S", "late", "d"), QString("d"));

        // A folder is not a file.
        QCOMPARE(IniFile(dir.path()).read("S", "k", "d"), QString("d"));
    }

    // Names are listed in file order with the spelling met first. [ONE] joins [One], so its B is a
    // repetition of b and only c is new, which gives b, a, c.
    void sectionAndKeyNames() {
        const IniFile ini = IniFile::fromBytes("[One]\nb=1\na=2\n[two]\n[ONE]\nB=3\nc=4\n");
        QCOMPARE(ini.sections(), QStringList({"One", "two"}));
        QCOMPARE(ini.keys("one"), QStringList({"b", "a", "c"}));
        QVERIFY(ini.keys("three").isEmpty());
    }

    // Count is the highest message number, not the number of entries: 44 gives the numbers 0 to 44
    // and thus a table of 45.
    void loadMessages_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("size");
        QTest::newRow("44") << "44" << 45;
        // Halves go to the even neighbour: 2.5 becomes 2 and gives 3 entries, while 3.5 becomes 4
        // and gives 5.
        QTest::newRow("2.5 rounds to even") << "2.5" << 3;
        QTest::newRow("3.5 rounds to even") << "3.5" << 5;
        // The number is taken from the start of the text and the rest ignored, so 12abc counts as
        // 12. In the same way 4e below is 4, its exponent having no digits.
        QTest::newRow("leading number") << "12abc" << 13;
        QTest::newRow("exponent") << "1e1" << 11;
        QTest::newRow("signed with exponent") << "+2.5e0" << 3;
        QTest::newRow("no integer part") << ".5" << 1;
        QTest::newRow("no fraction digits") << "5." << 6;
        QTest::newRow("bare exponent letter") << "4e" << 5;
        QTest::newRow("quoted blanks") << "\" 7 \"" << 8;
        // Text without a leading number counts as 0, which still leaves a table with message 0 in
        // it.
        QTest::newRow("not a number") << "abc" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("-0.4 is zero") << "-0.4" << 1;
        // A negative count that does not round to zero gives an empty table, unlike -0.4 above,
        // which rounds to 0 and keeps one entry.
        QTest::newRow("negative") << "-5" << 0;
        // Large counts stop at MaxMessageNumber, so a wrong number in a file cannot ask for a
        // table of any size. The text 1e999, too large for a double, ends at the same limit.
        QTest::newRow("above 16 bits is clamped") << "99999" << MaxMessageNumber + 1;
        QTest::newRow("beyond double") << "1e999" << MaxMessageNumber + 1;
        QTest::newRow("negative beyond double") << "-1e999" << 0;
    }
    void loadMessages() {
        QFETCH(QString, count);
        QFETCH(int, size);
        // The section is written in small letters here and as MSGX elsewhere; both must work.
        // Number 1 is left out on purpose to leave a gap in the table.
        const QStringList table = LoadMessages(
            IniFile::fromBytes("[msgx]\ncount=" + count.toUtf8() + "\n0=zero\n2=two\n"));
        QCOMPARE(table.size(), size);
        // The guards follow the size of the row: a negative count leaves no entry to look at, and
        // the gap at 1 exists only from three entries on. A gap is filled with MissingMessageText,
        // so later messages keep their numbers.
        if (size > 0) QCOMPARE(table[0], QString("zero"));
        if (size > 2) {
            QCOMPARE(table[1], QString(MissingMessageText));
            QCOMPARE(table[2], QString("two"));
        }
    }

    void messagesWithoutAFile() {
        // Without a file the count is taken as 0, which gives one entry holding the placeholder.
        // Looking up a number outside the table, 10 or -1, returns that placeholder too, so
        // callers need no range check.
        const QStringList table = LoadMessages(IniFile(QStringLiteral("/nonexistent/x.ini")));
        QCOMPARE(table, QStringList({MissingMessageText}));
        QCOMPARE(LanguageState{table}.msg(0), QString(MissingMessageText));
        QCOMPARE(LanguageState{table}.msg(10), QString(MissingMessageText));
        QCOMPARE(LanguageState{table}.msg(-1), QString(MissingMessageText));
        QCOMPARE((LanguageState{{"a", "b"}}.msg(1)), QString("b"));
    }

    // Builds a window with each kind of item that can carry a text, all set to a known old text,
    // then applies one file and compares. The object name is the key, and the name of the window
    // itself selects the section.
    void applyLanguage() {
        QMainWindow window;
        window.setObjectName("Form1");
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        auto* layout = new QVBoxLayout(central);
        // Sets the old text through whichever cast fits. Plain text edits and group boxes fit none
        // of them, so those are created with their text. Adding to the layout gives the widget to
        // the central widget, which deletes it later.
        auto add = [&](QWidget* w, const char* name, const QString& text = "old") {
            w->setObjectName(name);
            if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
            layout->addWidget(w);
            return w;
        };
        auto* label = static_cast<QLabel*>(add(new QLabel, "lblHello"));
        auto* arrayLabel = static_cast<QLabel*>(add(new QLabel, "Label4_2"));
        auto* missing = static_cast<QLabel*>(add(new QLabel, "lblMissing"));
        auto* unnamed = static_cast<QLabel*>(add(new QLabel, ""));
        auto* kept = static_cast<QLabel*>(add(new QLabel, "lblPath", "/icons/a.ico"));
        // The file has an entry for lblPath, so only this property keeps the path from being
        // replaced by "lost".
        kept->setProperty(NoLanguageProperty, true);
        auto* button = static_cast<QPushButton*>(add(new QPushButton, "cmdOK"));
        auto* option = static_cast<QRadioButton*>(add(new QRadioButton, "optSize_5"));
        auto* check = static_cast<QCheckBox*>(add(new QCheckBox, "chkGrid"));
        auto* edit = static_cast<QLineEdit*>(add(new QLineEdit, "txtName"));
        auto* multi = new QPlainTextEdit("old");
        add(multi, "lblRGB");
        auto* group = new QGroupBox("old");
        add(group, "frameBW");
        // A child of the group box and not of the central widget: the relabelling has to reach
        // widgets at deeper levels.
        auto* inGroup = new QLabel("old", group);
        inGroup->setObjectName("Label1");

        QMenu* edits = window.menuBar()->addMenu("old");
        edits->setObjectName("MnuEdit");
        QAction* undo = edits->addAction("old");
        undo->setObjectName("MnuEditOpts_0");
        undo->setShortcut(QKeySequence("Ctrl+Z"));
        // Named like a menu entry and given the text "-" in the file. It must stay a separator
        // without text, as setting one would make it show as a caption in some styles.
        QAction* separator = edits->addSeparator();
        separator->setObjectName("MnuEditOpts_2");
        QMenu* sub = edits->addMenu("old");
        sub->setObjectName("mnuSub");
        QAction* deep = sub->addAction("old");
        deep->setObjectName("mnuDeep");
        // This menu hangs on the window and not on the menu bar, so going through the menu bar
        // alone would miss it.
        auto* popup = new QMenu("old", &window);
        popup->setObjectName("mnuPopUp");
        QAction* popCut = popup->addAction("old");
        popCut->setObjectName("mnuPopCut");

        // One tool is a plain action and the other a button widget placed in the bar. The file has
        // a text for both, and both must keep their names.
        QToolBar* bar = window.addToolBar("bar");
        QAction* pencil = bar->addAction("Pencil");
        pencil->setObjectName("Pencil");
        auto* eraser = new QToolButton;
        eraser->setObjectName("Eraser");
        eraser->setText("Eraser");
        bar->addWidget(eraser);
        // The dialog is a child of the window and its button shares the name cmdOK with the
        // window's own. It must get neither the [Form1] text nor the one from [Form2], since only
        // the window passed in is relabelled.
        auto* dialog = new QDialog(&window);
        dialog->setObjectName("Form2");
        auto* dialogButton = new QPushButton("Abort", dialog);
        dialogButton->setObjectName("cmdOK");

        const IniFile ini = IniFile::fromBytes(
            "[Form1]\nForm1=Title\nlblHello=Hello\nLabel4_2=Palette\nlblPath=lost\n"
            "cmdOK=&OK\noptSize_5=Custom\nchkGrid=Grid\ntxtName=Name\nlblRGB=Value\n"
            "frameBW=Brush\nLabel1=Width\nMnuEdit=E&dit\nMnuEditOpts_0=&Undo\n"
            "MnuEditOpts_2=-\nmnuSub=More\nmnuDeep=Deep\nmnuPopUp=Pop\nmnuPopCut=Cu&t\n"
            "Pencil=Broken\nEraser=Broken\n[Form2]\ncmdOK=Wrong\n");
        ApplyLanguage(&window, ini);

        QCOMPARE(window.windowTitle(), QString("Title"));
        QCOMPARE(label->text(), QString("Hello"));
        QCOMPARE(arrayLabel->text(), QString("Palette"));
        // A named item without an entry loses its old text, whereas the item without a name,
        // checked next, is left as it was.
        QCOMPARE(missing->text(), QString());
        QCOMPARE(unnamed->text(), QString("old"));
        QCOMPARE(kept->text(), QString("/icons/a.ico"));
        QCOMPARE(button->text(), QString("&OK"));
        QCOMPARE(option->text(), QString("Custom"));
        QCOMPARE(check->text(), QString("Grid"));
        QCOMPARE(edit->text(), QString("Name"));
        QCOMPARE(multi->toPlainText(), QString("Value"));
        QCOMPARE(group->title(), QString("Brush"));
        QCOMPARE(inGroup->text(), QString("Width"));
        QCOMPARE(edits->title(), QString("E&dit"));
        QCOMPARE(undo->text(), QString("&Undo"));
        // The shortcut was set apart from the caption, so a new caption must not remove it.
        QCOMPARE(undo->shortcut(), QKeySequence("Ctrl+Z"));
        QVERIFY(separator->isSeparator());
        QCOMPARE(separator->text(), QString());
        QCOMPARE(sub->title(), QString("More"));
        QCOMPARE(deep->text(), QString("Deep"));
        QCOMPARE(popup->title(), QString("Pop"));
        QCOMPARE(popCut->text(), QString("Cu&t"));
        QCOMPARE(pencil->text(), QString("Pencil"));
        QCOMPARE(eraser->text(), QString("Eraser"));
        QCOMPARE(dialogButton->text(), QString("Abort"));
    }

    void windowWithoutSection() {
        QDialog dialog;
        dialog.setObjectName("frmAbout");
        dialog.setWindowTitle("old");
        auto* label = new QLabel("Version 3.0", &dialog);
        label->setObjectName("Label1");
        ApplyLanguage(&dialog, IniFile::fromBytes("[Form1]\nLabel1=x\n"));
        // With no section for the window, the title falls back to the object name while the label
        // is emptied. A new window therefore needs its section in each language file.
        QCOMPARE(dialog.windowTitle(), QString("frmAbout"));
        QCOMPARE(label->text(), QString());

        // Without a name there is no section to read: nothing changes.
        QDialog anonymous;
        anonymous.setWindowTitle("keep");
        ApplyLanguage(&anonymous, IniFile::fromBytes("[]\n=x\n"));
        QCOMPARE(anonymous.windowTitle(), QString("keep"));
    }

    void toolTips() {
        const IniFile ini = IniFile::fromBytes("[ToolTips]\nPencil=Pencil (P)\n");
        QCOMPARE(GetToolTipText("Pencil", ini), QString("Pencil (P)"));
        // A tool without an entry shows its own name, with or without a file, so a tooltip is
        // never blank here.
        QCOMPARE(GetToolTipText("Eraser", ini), QString("Eraser"));
        QCOMPARE(GetToolTipText("Pencil", IniFile()), QString("Pencil"));
    }

    void listLanguagesInAFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Three of the names made in this folder count as languages. The text file has the wrong
        // ending and Folder.ini, made below, is a directory.
        for (const char* name : {"English.ini", "aardvark.ini", "notes.txt"})
            writeFile(dir.filePath(name), "[MSGX]\nCount=0\n");
        writeFile(dir.filePath("German.ini"), "[Language]\nLocale=de_AT\nName=Deutsch\n");
        QVERIFY(QDir(dir.path()).mkdir("Folder.ini"));
        QImage flag(24, 16, QImage::Format_RGB32);
        flag.fill(Qt::red);
        QVERIFY(flag.save(dir.filePath("English.bmp"), "BMP"));
        // A picture that cannot be decoded costs the language its flag but not its place in the
        // list.
        writeFile(dir.filePath("German.bmp"), "BM this is not a bitmap");

        const QList<LanguageEntry> list = listLanguages(dir.path());
        QCOMPARE(list.size(), 3);
        // Sorted without regard to case: by character code the small a of aardvark would put it
        // last.
        QCOMPARE(list[0].name, QString("aardvark"));
        QCOMPARE(list[1].name, QString("English"));
        QCOMPARE(list[2].name, QString("German"));
        QCOMPARE(list[1].iniPath, dir.filePath("English.ini"));
        QVERIFY(list[0].flag.isNull());
        QCOMPARE(list[1].flag.size(), QSize(24, 16));
        QCOMPARE(list[1].flag.pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(list[2].flag.isNull());
        // The list shows each language in its own words where its file gives them.
        QCOMPARE(list[2].ownName, QString("Deutsch"));
        QCOMPARE(list[2].locale, QString("de_AT"));
        // Without a [Language] section the file's base name stands in for the language's own name.
        QCOMPARE(list[1].ownName, QString("English"));
        QCOMPARE(list[1].locale, QString());

        QCOMPARE(selectedLanguageIndex(list, "German"), 2);
        // The index is matched with case, so "german" counts as unknown and gives 0. Since 0 is
        // also the answer for an empty list, it must not be used as an index before the list is
        // known to have entries.
        QCOMPARE(selectedLanguageIndex(list, "german"), 0);
        QCOMPARE(selectedLanguageIndex(list, "Klingon"), 0);
        QCOMPARE(selectedLanguageIndex({}, "German"), 0);

        QCOMPARE(languageFilePath(dir.path(), "German"), dir.filePath("German.ini"));
        // Unlike the index above, the path is found whatever the case and carries the spelling on
        // disk. A name without a file, as in the next line, still gives a path, which then does
        // not exist.
        QCOMPARE(languageFilePath(dir.path(), "GERMAN"), dir.filePath("German.ini"));
        QCOMPARE(languageFilePath(dir.path(), "Klingon"), dir.filePath("Klingon.ini"));
        QVERIFY(listLanguages(dir.filePath("absent")).isEmpty());
    }

    // A first start speaks the system's language where a file names its
    // locale, English otherwise.
    void languageForTheSystem_data() {
        QTest::addColumn<QStringList>("system"); // QLocale::uiLanguages, best first
        QTest::addColumn<QString>("expected");
        QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "German";
        QTest::newRow("Austrian: by the language alone") << QStringList{"de-AT"} << "German";
        QTest::newRow("written with an underscore") << QStringList{"de_CH"} << "German";
        QTest::newRow("any letter case") << QStringList{"DE-de"} << "German";
        QTest::newRow("English desktop") << QStringList{"en-US", "en"} << "English";
        QTest::newRow("no file for French") << QStringList{"fr-FR", "fr"} << "English";
        // The system's languages are tried in their order of preference; French has no file, so
        // the second wish decides instead of the English fallback.
        QTest::newRow("French, then German") << QStringList{"fr-FR", "de-DE"} << "German";
        // Portuguese comes before Brazilian in the list, yet pt-BR must find pt_BR: the full
        // locale is compared before the language alone. For pt-AO no full match exists, and the
        // first entry with pt, Portuguese, is taken.
        QTest::newRow("the whole locale first") << QStringList{"pt-BR"} << "Brazilian";
        QTest::newRow("then the first of its language") << QStringList{"pt-AO"} << "Portuguese";
        QTest::newRow("a file without a locale is never chosen") << QStringList{"x"} << "English";
        QTest::newRow("C locale") << QStringList{"C"} << "English";
        QTest::newRow("nothing known") << QStringList{} << "English";
    }
    void languageForTheSystem() {
        QFETCH(QStringList, system);
        QFETCH(QString, expected);
        QList<LanguageEntry> languages;
        // The order of these entries matters, as the rows on Portuguese rely on pt_PT standing
        // before pt_BR. Unnamed has no locale and must not be matched by anything.
        for (const auto& [name, locale] : {std::pair{"English", "en"}, std::pair{"German", "de"},
                                           std::pair{"Portuguese", "pt_PT"}, std::pair{"Brazilian", "pt_BR"},
                                           std::pair{"Unnamed", ""}}) {
            LanguageEntry entry;
            entry.name = name;
            entry.locale = locale;
            languages << entry;
        }
        QCOMPARE(languageForSystem(languages, system), expected);
    }

    void aStoredLanguageWinsOverTheSystem() {
        LanguageEntry german;
        german.name = "German";
        german.locale = "de";
        MemorySettings settings;
        // Nothing is stored yet, so the system decides. English is also the answer when the list
        // does not contain it, as the next two lines show.
        QCOMPARE(startLanguage(settings, {german}, {"de-DE"}), QString("German"));
        QCOMPARE(startLanguage(settings, {german}, {"en-GB"}), QString("English"));
        QCOMPARE(startLanguage(settings, {}, {"de-DE"}), QString("English"));
        settings.write(DialogSection, "Lang", "English");
        QCOMPARE(startLanguage(settings, {german}, {"de-DE"}), QString("English"));
        settings.write(DialogSection, "Lang", "Klingon"); // kept: its file may come back
        QCOMPARE(startLanguage(settings, {german}, {"de-DE"}), QString("Klingon"));
    }

    void shippedLanguages() {
        const QString folder = shippedFolder();
        const QList<LanguageEntry> list = listLanguages(folder);
        QStringList names, ownNames;
        for (const LanguageEntry& e : list) {
            names << e.name;
            ownNames << e.ownName;
            QVERIFY2(!e.flag.isNull(), qPrintable(e.name));
        }
        QVERIFY2(names.contains("English") && names.contains("German"), qPrintable(folder));
        // The exact list in its sorted order, so a further shipped language has to be entered here
        // as well as in the checks below.
        QCOMPARE(ownNames, QStringList({"English", "Deutsch"}));

        const IniFile english(folder + "/English.ini");
        const IniFile german(folder + "/German.ini");
        for (const IniFile* ini : {&english, &german}) {
            QVERIFY(ini->isLoaded());
            QVERIFY(!ini->readAsLatin1());
            QCOMPARE(ini->read("MSGX", "Count"), QString("99"));
            const QStringList table = LoadMessages(*ini);
            // Count is 99 and numbers start at 0, hence 100 entries. Numbers 0 to 53 must all be
            // filled; above that only those in UsedMessages are checked.
            QCOMPARE(table.size(), 100);
            for (int i = 0; i <= 53; ++i)
                QVERIFY2(table[i] != MissingMessageText,
                         qPrintable(ini->path() + " " + QString::number(i)));
            for (int i : UsedMessages)
                QVERIFY2(table[i].size() > 1, qPrintable(ini->path() + " " + QString::number(i)));
            // The colour readout appends the number right after this text.
            QVERIFY(table[38].endsWith(' '));
            QVERIFY(table[10].endsWith(".ico"));
            // The hint of a left press on the selection names what its
            // right-click menu offers, as that menu captions it.
            for (const char* item :
                 {"mnuPopCut", "mnuPopCopy", "mnuPopPaste", "mnuPopDelete", "mnuPopCancel"}) {
                // The ampersand marks the access key in the menu and is missing from running text,
                // so it is removed before the caption is searched for in message 26.
                const QString caption = ini->read("Form1", item).remove('&');
                QVERIFY2(table[26].contains(caption), qPrintable(ini->path() + " " + caption));
            }
            for (const QString& name : ToolBarNames)
                QVERIFY2(ini->keys("ToolTips").contains(name), qPrintable(name));
            for (const QString& window : WindowSections)
                QVERIFY2(ini->keys(window).contains(window),
                         qPrintable(ini->path() + " " + window));
        }

        // The lists are compared with their order, so a key added to one file must go into the
        // other at the same position, in the same spelling.
        QCOMPARE(german.sections(), english.sections());
        for (const QString& section : english.sections())
            QCOMPARE(german.keys(section), english.keys(section));
        // Each names the Qt locale whose translation of Qt's own texts ships with Qt.
        const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // Needs Qt's own translation files in the folder QLibraryInfo reports; for de that is
        // qtbase_de.qm.
        for (const auto& [ini, locale] : {std::pair{&english, "en"}, std::pair{&german, "de"}}) {
            QCOMPARE(languageLocale(*ini), QString(locale));
            QVERIFY2(QFile::exists(translations + "/qtbase_" + locale + ".qm"), qPrintable(translations));
        }
        // The blanks at both ends survive only if the file puts this value in quotes, as unquoted
        // ones are stripped.
        QCOMPARE(english.read("Form1", "lblMsePos"), QString(" (X,Y) is "));
        QCOMPARE(GetToolTipText("Pencil", german), QString::fromUtf8("Stift (P)"));
        QCOMPARE(german.read("frmSize", "Label2"), QString::fromUtf8("Höhe:"));
    }
};

// This macro creates a QApplication before the slots run, which the widgets in the relabelling
// tests need.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
