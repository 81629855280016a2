// The desktop's icon for files that are not Windows programs: the theme is
// chosen by asking each candidate for the icon, generic icons stand in, and
// when nothing is found the reason says so.

#include "document/surface.h"
#include "formats/shell_icon.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;

namespace {

const Colour Transparent = RGB(255, 0, 255);

// Sets an environment variable while it lives.
class EnvVar {
  public:
    EnvVar(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvVar() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }

  private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestShellIcon : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void sameIconWhateverThemeQtReports_data();
    void sameIconWhateverThemeQtReports();
    void genericNamesComeLast();
    void nothingFoundSaysSo();

  private:
    QString write(const QString& name, const QByteArray& bytes, bool executable = false);
    QTemporaryDir m_dir;
    QString m_theme;
    QStringList m_searchPaths;
};

void TestShellIcon::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_theme = QIcon::themeName();
    m_searchPaths = QIcon::themeSearchPaths();
    if (!iconThemeCandidates().contains(QStringLiteral("Adwaita")))
        QSKIP("the Adwaita icon theme is not installed");
}

void TestShellIcon::cleanup() {
    QIcon::setThemeName(m_theme);
    QIcon::setThemeSearchPaths(m_searchPaths);
}

QString TestShellIcon::write(const QString& name, const QByteArray& bytes, bool executable) {
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
    return file.fileName();
}

void TestShellIcon::sameIconWhateverThemeQtReports_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a Linux program") << "program";
    QTest::newRow("a shell script") << "script";
    QTest::newRow("a text file") << "text";
    QTest::newRow("unknown binary data") << "data";
}

void TestShellIcon::sameIconWhateverThemeQtReports() {
    // Offscreen Qt reports no theme; on a real X display it reports
    // "hicolor", which has no file-type icons. Both find the same icon.
    QFETCH(QString, kind);
    QString path;
    if (kind == "program") path = QCoreApplication::applicationFilePath(); // this test, an ELF file
    if (kind == "script") path = write("run.sh", "#!/bin/sh\necho hi\n", true);
    if (kind == "text") path = write("notes.txt", "plain words\n");
    if (kind == "data") path = write("blob.q7z", QByteArray("\x00\x01\xFE\xFF\x13\x37", 6).repeated(50));

    QIcon::setThemeName(QString());
    QString error = "left over";
    const QImage offscreen = extractFileIcon(path, Transparent, &error);
    QVERIFY2(!offscreen.isNull(), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(offscreen.size(), QSize(32, 32));
    QCOMPARE(offscreen.format(), QImage::Format_RGB32);
    QCOMPARE(offscreen.pixel(0, 0), toQRgb(Transparent)); // themes leave the corners clear

    QIcon::setThemeName(QStringLiteral("hicolor"));
    const QImage underX = extractFileIcon(path, Transparent, &error);
    QVERIFY2(!underX.isNull(), qPrintable(error));
    QCOMPARE(underX, offscreen);
    QCOMPARE(QIcon::themeName(), QStringLiteral("hicolor")); // the user's theme is left alone
}

void TestShellIcon::genericNamesComeLast() {
    const QStringList script = fileTypeIconNames(write("go.sh", "#!/bin/sh\n", true));
    QVERIFY(script.size() >= 3);
    QCOMPARE(script.first(), QStringLiteral("application-x-shellscript"));
    QVERIFY(script.indexOf("text-x-script") < script.indexOf("text-x-generic"));
    QVERIFY(script.contains("application-x-executable")); // it may be run
    const QStringList text = fileTypeIconNames(write("a.txt", "words\n"));
    QVERIFY(!text.contains("application-x-executable"));
    QCOMPARE(text.last(), QStringLiteral("application-x-generic"));
}

void TestShellIcon::nothingFoundSaysSo() {
    // No theme anywhere: the data folders are empty and Qt searches nowhere.
    QTemporaryDir empty;
    const EnvVar home("XDG_DATA_HOME", empty.path().toLocal8Bit());
    const EnvVar dirs("XDG_DATA_DIRS", empty.path().toLocal8Bit());
    QIcon::setThemeSearchPaths({});
    QVERIFY(iconThemeCandidates().isEmpty());
    QString error;
    const QImage icon = extractFileIcon(write("notes.txt", "plain words\n"), Transparent, &error);
    QVERIFY(icon.isNull());
    QCOMPARE(error, QStringLiteral("no icon was found for notes.txt"));
}

QTEST_MAIN(TestShellIcon)
#include "tst_shell_icon.moc"
