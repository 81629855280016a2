// The one reader of files named from outside: what each kind of name leads
// to, and the limit, which holds for files whose size says nothing.

#include "formats/outside_file.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pv;

Q_DECLARE_METATYPE(pv::FileFault)

class TestOutsideFile : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void theLimitHolds_data();
    void theLimitHolds();

  private:
    QTemporaryDir m_dir;
    int m_socket = -1;
};

// Runs once before the other tests and makes one file of each kind. The names are those the data
// rows use, and "gone" is deliberately never created.
void TestOutsideFile::initTestCase() {
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath("plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("twelve bytes"), qint64(12));
    // Closing flushes the twelve bytes to disk; until then a reader could find the file empty.
    file.close();
    QVERIFY(QDir(m_dir.path()).mkdir("folder"));
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that opened it without care would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", m_dir.filePath("zero")));
    QVERIFY(QFile::link(m_dir.filePath("plain"), m_dir.filePath("link")));
    // The link points to itself, so resolving it ends in the system's error for too many links.
    QVERIFY(QFile::link(m_dir.filePath("loop"), m_dir.filePath("loop")));
    QVERIFY(QFile::link(m_dir.filePath("gone"), m_dir.filePath("broken")));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray at = QFile::encodeName(m_dir.filePath("socket"));
    // The socket path has a small fixed array. Staying strictly below its size leaves a closing
    // zero, as the address starts out zeroed.
    QVERIFY(at.size() < qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, at.constData(), at.size());
    // Binding is what creates the socket file; nobody needs to listen on it.
    QCOMPARE(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

void TestOutsideFile::kinds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileFault>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("file") << "plain" << FileFault::None << "";
    QTest::newRow("link to a file") << "link" << FileFault::None << "";
    QTest::newRow("missing") << "gone" << FileFault::Missing << "cannot find the file gone";
    // The message names only the last part of the path: "gone/x" is reported as x.
    QTest::newRow("in a missing folder")
        << "gone/x" << FileFault::Missing << "cannot find the file x";
    QTest::newRow("broken link") << "broken" << FileFault::Missing
                                 << "broken is a link to a file that does not exist";
    QTest::newRow("looping link") << "loop" << FileFault::Unreadable
                                  << "cannot read loop: Too many levels of symbolic links";
    QTest::newRow("folder") << "folder" << FileFault::Folder << "folder is a folder, not a test";
    QTest::newRow("pipe") << "pipe" << FileFault::Pipe << "pipe is a named pipe (FIFO), not a test";
    QTest::newRow("device") << "zero" << FileFault::Device << "zero is a device, not a test";
    QTest::newRow("socket") << "socket" << FileFault::Socket << "socket is a socket, not a test";
}

void TestOutsideFile::kinds() {
    QFETCH(QString, name);
    QFETCH(FileFault, fault);
    QFETCH(QString, error);
    // The limit of 100 is far above the twelve bytes, so only the kind of file decides. The last
    // argument supplies the "a test" that ends messages such as "not a test".
    const OutsideFile read = readOutsideFile(m_dir.filePath(name), 100, QStringLiteral("a test"));
    QCOMPARE(read.fault, fault);
    QCOMPARE(read.error, error);
    QCOMPARE(read.bytes, fault == FileFault::None ? QByteArray("twelve bytes") : QByteArray());

    QFile file;
    // Starts with text so that a successful open must be seen to clear it, not merely leave it
    // alone.
    QString why = "left over";
    QCOMPARE(openOutsideFile(m_dir.filePath(name), file, QStringLiteral("a test"), &why), fault);
    QCOMPARE(why, error);
    QCOMPARE(file.isOpen(), fault == FileFault::None);
}

void TestOutsideFile::theLimitHolds_data() {
    QTest::addColumn<QString>("path"); // "@" stands for the temporary folder
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("at the limit") << "@/plain" << qint64(12) << false;
    QTest::newRow("one byte over") << "@/plain" << qint64(11) << true;
    QTest::newRow("nothing allowed") << "@/plain" << qint64(0) << true;
    // Files of the kernel say they hold nothing and go on for pages.
    QTest::newRow("size 0, longer than the first guess")
        << "/proc/self/smaps" << qint64(1 << 24) << false;
    // The limit is above 4096, so the excess is found only by reading on past the first page; the
    // reported size of 0 gives no warning.
    QTest::newRow("size 0, over the limit") << "/proc/self/smaps" << qint64(5000) << true;
}

void TestOutsideFile::theLimitHolds() {
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(bool, tooLarge);
    path.replace("@", m_dir.path());
    // Checks the premise of the rows: the kernel's file reports size 0 and the plain one does not.
    QCOMPARE(QFileInfo(path).size() == 0, path.startsWith("/proc"));
    const OutsideFile read = readOutsideFile(path, limit, QStringLiteral("a test"));
    QCOMPARE(read.fault, tooLarge ? FileFault::TooLarge : FileFault::None);
    if (tooLarge) {
        // One byte past the limit is enough to prove the file too large, and reading stops there.
        // A limit of 11 leaves 12 bytes, a limit of 0 leaves 1. Unlike the other faults, this one
        // keeps what was read.
        QCOMPARE(read.bytes.size(), limit + 1);
        QVERIFY2(read.error.endsWith(
                     QStringLiteral("is too large to be a test (more than %1 bytes)").arg(limit)),
                 qPrintable(read.error));
    } else {
        QVERIFY(read.bytes.size() <= limit);
        // More than 4096 bytes shows that reading went on although the size said 0.
        QVERIFY(path.startsWith("/proc") ? read.bytes.size() > 4096 : read.bytes.size() == 12);
    }
}

QTEST_GUILESS_MAIN(TestOutsideFile)
#include "tst_outside_file.moc"
