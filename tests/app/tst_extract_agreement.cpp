// Extract in the window and the converter's --extract give the same picture
// for the same file, under the theme Qt reports on a real X display; and a
// file with no icon anywhere ends in a message, not in a blank document.

#include "cli/converter.h"
#include "document/surface.h"
#include "files/extract_command.h"
#include "formats/ico_reader.h"
#include "support/editor_fixture.h"
#include "tools/tool_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::EditorFixture;

namespace {

// Writes a file into dir, replacing one of the same name, and returns its path, or an empty string
// if it cannot be opened. The QFile is destroyed on return, which flushes it, so the caller finds
// the whole content on disk.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes,
                  bool executable = false) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
    return file.fileName();
}

// The converter's picture of `source`, read back from a 24-bit icon (which
// keeps every colour and marks the transparent ones in its mask).
QImage converted(const QString& source, const QString& target, Colour transparent) {
    QString errors;
    // The converter's output goes into strings, and its errors are shown only when it returns
    // something other than 0.
    QTextStream err(&errors);
    QString help;
    QTextStream out(&help);
    const QString rgb = QStringLiteral("%1,%2,%3")
                            .arg(redOf(transparent))
                            .arg(greenOf(transparent))
                            .arg(blueOf(transparent));
    if (runConverter({"--extract", source, target, "--depth", "24", "--transparent", rgb}, out,
                     err) != 0) {
        qWarning() << errors;
        return {};
    }
    // Each failure here gives a null image, which the caller's check for 32 x 32 then catches.
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Decoding with the same transparent colour fills the masked pixels with it again, as the
    // window's picture has them; another colour would make equal icons compare as different.
    return decodeIcon(file.readAll(), transparent).image;
}

} // namespace

class TestExtractAgreement : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after every test and data row, failed ones too, so the theme name set in a test does
    // not reach the next.
    void cleanup() { QIcon::setThemeName(QString()); }
    void windowAndConverterAgree_data();
    void windowAndConverterAgree();
    void noIconAnywhereSaysSo();

  private:
    QTemporaryDir m_dir;
};

void TestExtractAgreement::windowAndConverterAgree_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a Linux program") << "program";
    QTest::newRow("a shell script") << "script";
    QTest::newRow("a text file") << "text";
}

void TestExtractAgreement::windowAndConverterAgree() {
    QFETCH(QString, kind);
    // The "program" row keeps this path, the running test's own executable; the other two kinds
    // replace it with a file they write.
    QString path = QCoreApplication::applicationFilePath();
    if (kind == "script") path = writeFile(m_dir, "run.sh", "#!/bin/sh\necho hi\n", true);
    if (kind == "text") path = writeFile(m_dir, "notes.txt", "plain words\n");
    QIcon::setThemeName(QStringLiteral("hicolor")); // what Qt reports under X

    EditorFixture f(cmdPencil_Click);
    QVERIFY(EXTRACT_FILE(f.editor, path));
    if (!f.dialogs.messages.empty()) QFAIL(qPrintable(f.dialogs.messages.front().text));
    // QImage's == also compares the formats, so the window's picture is brought to RGB32 first.
    const QImage window = f.editor.doc.picReal.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window.size(), QSize(32, 32));
    const QRgb clear = toQRgb(f.editor.doc.TransparentColor);
    // Two blank pictures would agree as well. More than 100 of the 1024 pixels must therefore
    // differ from the transparent colour before the comparison means anything.
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            drawn += window.pixel(x, y) != clear;
    QVERIFY2(drawn > 100, "the extracted image is (nearly) blank");

    const QImage cli =
        converted(path, m_dir.filePath(kind + ".ico"), f.editor.doc.TransparentColor);
    QCOMPARE(cli.size(), QSize(32, 32));
    QCOMPARE(cli, window);
}

void TestExtractAgreement::noIconAnywhereSaysSo() {
    const QString path = writeFile(m_dir, "plain.txt", "words\n");
    QTemporaryDir empty;
    const QByteArray home = qgetenv("XDG_DATA_HOME"), dirs = qgetenv("XDG_DATA_DIRS");
    const QStringList searchPaths = QIcon::themeSearchPaths();
    // Both data directories point to an empty folder and the theme search paths are cleared, so
    // that an icon theme installed on the machine cannot supply an icon.
    qputenv("XDG_DATA_HOME", empty.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", empty.path().toLocal8Bit());
    QIcon::setThemeSearchPaths({});

    EditorFixture f(cmdPencil_Click);
    const QString before = f.editor.file.lblPath;
    const bool extracted = EXTRACT_FILE(f.editor, path);
    // The surroundings are put back before the first check, because a failing QVERIFY leaves the
    // function at once and would keep them changed for later tests.
    QIcon::setThemeSearchPaths(searchPaths);
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);

    QVERIFY(!extracted);
    QCOMPARE(f.dialogs.messages.size(), size_t(1));
    QVERIFY2(f.dialogs.messages.front().text.contains("no icon was found for plain.txt"),
             qPrintable(f.dialogs.messages.front().text));
    // A failed extraction must leave the document's path as it was and must not add the file to
    // the recent ones.
    QCOMPARE(f.editor.file.lblPath, before);
    QVERIFY(!f.editor.file.RecentFileList.contains(path));
}

QTEST_MAIN(TestExtractAgreement)
#include "tst_extract_agreement.moc"
