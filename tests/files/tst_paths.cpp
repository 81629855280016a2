/*
 * Checks how a path is taken apart into file name, folder and full name. pathPieces_data()
 * supplies the paths and pathPieces() runs each through the three functions. N4P() and
 * folderPart() cut the text as it stands, while LongFileName() makes it absolute and tidies it.
 */
#include "document/recent_files.h"
#include "files/paths.h"

#include <QDir>
#include <QtTest>

using namespace pv;

class TestPaths : public QObject {
    Q_OBJECT
private slots:
    void pathPieces_data();
    void pathPieces();
};

void TestPaths::pathPieces_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("longName");
    // Relative paths resolve against the working folder, which differs between runs.
    const QString cwd = QDir::currentPath();
    QTest::newRow("plain") << "/a/b.ico"
                           << "b.ico"
                           << "/a/"
                           << "/a/b.ico";
    // Without a separator even the name is empty; only the long name keeps the text.
    QTest::newRow("no separator") << "B.ICO"
                                  << ""
                                  << "" << cwd + "/B.ICO";
    QTest::newRow("ends in separator") << "/a/"
                                       << ""
                                       << "/a/"
                                       << "/a";
    QTest::newRow("at the root") << "/x"
                                 << "x"
                                 << "/"
                                 << "/x";
    // The folder keeps its dots and doubled separators; in the long name "R/.." cancels out.
    QTest::newRow("dots and doubled separators") << "/tmp//Q/./R/../S.Ico"
                                                 << "S.Ico"
                                                 << "/tmp//Q/./R/../"
                                                 << "/tmp/Q/S.Ico";
    QTest::newRow("relative") << "dir/../Up.cur"
                              << "Up.cur"
                              << "dir/../" << cwd + "/Up.cur";
    // Empty stays empty and doesn't become the working folder.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestPaths::pathPieces() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, longName);
    QCOMPARE(N4P(path), name);
    QCOMPARE(folderPart(path), folder);
    QCOMPARE(LongFileName(path), longName);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
