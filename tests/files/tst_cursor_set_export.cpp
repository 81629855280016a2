// File > Export Cursor Set with scripted dialogs over a small X11 theme made
// here: the set written by the shared conversion and reported in one
// message, and every fault told in one message with nothing written.

#include "document/recent_files.h"
#include "files/cursor_set_export.h"
#include "formats/icon_family_reader.h"
#include "formats/xcursor_codec.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::readAll;
using pv::test::writeBytes;
using Form = Dialogs::CursorSetForm;

namespace {

// The tests build a small cursor theme in a temporary folder, queue the answer the export window
// would give, run the menu handler and then read back the recorded messages and the files on disk.
// The fixture fills the message table and the theme in its constructor, so a test only adds what
// differs before it calls the handler. A queued form stands for a confirmed window and an empty
// queue for a cancelled one. The tables of rows cover a successful export and its faults, and a
// separate test covers the shortening of a long message.
QByteArray xcursor(int side, int frames) {
    QList<XcursorFrame> out;
    for (int i = 0; i < frames; ++i) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // Red grows by 20 a frame, so three frames hold 0, 20 and 40 and can be told apart. Alpha
        // 255 keeps premultiplied and plain values equal.
        image.fill(qRgba(20 * i, 90, 200, 255));
        // Integer division places the point: side 32 gives (8, 10) and side 24 gives (6, 8). The
        // last value is 100 only when there are several frames.
        out.append({side, image, QPoint(side / 4, side / 3), frames > 1 ? 100u : 0u});
    }
    return encodeXcursor(out);
}

struct Fixture : test::EditorFixture {
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it. The folder's name differs from the
    // Name in index.theme, which shows where the scheme name is taken from.
    QString theme = dir.filePath("Plain Folder");
    Fixture() {
        QStringList messages;
        // Each entry spells its own index, so a message not renamed below is still recognisable in
        // a test, as "m94" is. The named indexes must lie below 100.
        for (int i = 0; i < 100; ++i) messages << QStringLiteral("m%1").arg(i);
        messages[MsgCursorSetWritten] = "written %1:";
        messages[MsgCursorSetFiles] = "cursors %1: %2";
        messages[MsgCursorSetNoRole] = "no role: %1";
        messages[MsgCursorSetFailed] = "failed: %1";
        messages[MsgCursorSetSizes] = "sizes %1-%2";
        messages[MsgCursorSetMore] = "and %1 more";
        editor.lang.MessageTable = messages;

        // An arrow under its X name, the busy cursor under an alias, the
        // link cursor as a link of another alias, and a name of no role.
        const QDir cursors(theme + "/cursors");
        // Creates the theme folder as well as its cursors folder, so it has to come before the
        // files are written.
        QDir().mkpath(cursors.path());
        writeBytes(theme + "/index.theme", "[Icon Theme]\nComment=x\nName=Sky Blue\n");
        writeBytes(cursors.filePath("left_ptr"), xcursor(32, 1));
        writeBytes(cursors.filePath("watch"), xcursor(32, 3));
        writeBytes(cursors.filePath("hand1"), xcursor(24, 1));
        QFile::link("hand1", cursors.filePath("hand2"));
        writeBytes(cursors.filePath("sparkle"), xcursor(32, 1));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Sorting by name puts capitals before small letters, so "install.inf" comes last. A folder
    // that does not exist gives an empty list.
    QStringList written(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

class TestCursorSetExport : public QObject {
    Q_OBJECT

  private slots:
    void writesTheSetAndReportsIt_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("images");
        QTest::newRow("the theme's own name and sizes") << "" << "" << "Sky Blue" << 1;
        // The theme's arrow has one size, 32, so the typed sizes must produce a second image for
        // 48.
        QTest::newRow("a name and sizes typed") << "Mine" << "48, 32" << "Mine" << 2;
    }
    void writesTheSetAndReportsIt() {
        QFETCH(QString, name);
        QFETCH(QString, sizes);
        QFETCH(QString, scheme);
        QFETCH(int, images);
        Fixture f;
        const QString out = f.path("out");
        f.settings.write(DialogSection, CursorSetSourceKey, f.theme);
        f.dialogs.cursorSets.push_back(Form{f.theme, out, name, sizes});

        QVERIFY(mnuExportCursorSet_Click(f.editor));
        // The window opened on the folder last used and the name it gives.
        QCOMPARE(f.dialogs.cursorSetRequests.size(), std::size_t(1));
        QCOMPARE(f.dialogs.cursorSetRequests[0].source, f.theme);
        // The name offered is the theme's in both rows, since what the user types arrives only
        // with the answer.
        QCOMPARE(f.dialogs.cursorSetRequests[0].name, QString("Sky Blue"));

        QCOMPARE(f.written(out), (QStringList{"Arrow.cur", "Hand.cur", "Wait.ani", "install.inf"}));
        QCOMPARE(decodeIconFamily(readAll(out + "/Arrow.cur")).family.images.size(), images);
        QVERIFY(readAll(out + "/install.inf").contains("SCHEME_NAME = \"" + scheme.toUtf8() + "\""));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(1));
        // The message has an order of its own, with Wait.ani before Hand.cur, unlike the sorted
        // folder above. The two-argument arg() replaces both places in one pass, so a percent sign
        // in a name would not be taken for a place.
        QCOMPARE(f.dialogs.messages[0].text,
                 QString("written %1:\n%2\ncursors 3: Arrow.cur, Wait.ani, Hand.cur\n"
                         "no role: sparkle")
                     .arg(scheme, out));
        QCOMPARE(f.dialogs.messages[0].icon, Dialogs::Icon::Information);
        QCOMPARE(f.settings.read(DialogSection, CursorSetOutKey), out);
    }

    // A whole theme holds dozens of names of no role: the message names a few.
    void manyFilesOfNoRoleAreCounted() {
        Fixture f;
        for (int i = 0; i < 8; ++i)
            QVERIFY(writeBytes(f.theme + QString("/cursors/%1x").arg(i), xcursor(32, 1)));
        f.dialogs.cursorSets.push_back(Form{f.theme, f.path("out"), {}, {}});
        QVERIFY(mnuExportCursorSet_Click(f.editor));
        // Eight new names and the fixture's sparkle make nine. Six are named, and the remaining
        // three, 6x, 7x and sparkle, are only counted.
        QVERIFY2(f.dialogs.messages[0].text.endsWith("\nno role: 0x, 1x, 2x, 3x, 4x, 5x and 3 more"),
                 qPrintable(f.dialogs.messages[0].text));
    }

    void aFaultIsOneMessageAndNothingIsWritten_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("outDir");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<QString>("message"); // its start; empty: none
        QTest::newRow("cancelled") << "cancel" << "out" << "" << "";
        // Expects entry 94 of the message table under its default text.
        QTest::newRow("no output folder") << "theme" << "" << "" << "m94";
        QTest::newRow("sizes that are none") << "theme" << "out" << "32,huge" << "sizes 8-256";
        QTest::newRow("a size too large") << "theme" << "out" << "32,512" << "sizes 8-256";
        QTest::newRow("the output folder is a file") << "theme" << "file" << "" << "failed: ";
        QTest::newRow("the output folder lies in a file") << "theme" << "file/set" << "" << "failed: ";
        QTest::newRow("a source of no roles") << "empty" << "out" << "" << "failed: ";
    }
    void aFaultIsOneMessageAndNothingIsWritten() {
        QFETCH(QString, source);
        QFETCH(QString, outDir);
        QFETCH(QString, sizes);
        QFETCH(QString, message);
        Fixture f;
        QVERIFY(writeBytes(f.path("file"), "not a folder"));
        QVERIFY(QDir().mkpath(f.path("empty")));
        // An empty name must stay empty: path("") would give the temporary folder itself, which is
        // a valid place to write.
        const QString out = outDir.isEmpty() ? QString() : f.path(outDir);
        if (source != "cancel")
            f.dialogs.cursorSets.push_back(Form{source == "theme" ? f.theme : f.path(source), out, {}, sizes});

        QVERIFY(!mnuExportCursorSet_Click(f.editor));
        QCOMPARE(f.dialogs.messages.size(), std::size_t(message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            const QString text = f.dialogs.messages[0].text;
            QVERIFY2(text.startsWith(message), qPrintable(text));
            // A fault is told in one line, unlike the report of a written set.
            QVERIFY2(!text.contains('\n'), qPrintable(text));
        }
        // The output folder must not even have been created, so a fault has to be found before
        // anything is made.
        QVERIFY(!QFileInfo::exists(f.path("out")));
        QVERIFY(QFileInfo(f.path("file")).isFile());
    }
};

QTEST_GUILESS_MAIN(TestCursorSetExport)
#include "tst_cursor_set_export.moc"
