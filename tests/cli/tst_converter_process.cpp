// The converter as a process of its own: killed at random moments while it
// writes over an existing file, the target is always the old file or the
// whole new one; and a broken picture gives one line on standard error and
// nothing else. This program is its own converter when started with
// converter arguments, in the process the real program runs it in.

#include "cli/command_line.h"
#include "formats/bmp_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

using namespace pv;

namespace {

QImage picture(QRgb base) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, base ^ qRgb(x * 4, y * 4, (x * y) & 0xFF));
    return image;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestConverterProcess : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void killedWhileWritingLeavesOldOrNew();
    void brokenPictureGivesOneLine();

  private:
    // Starts this program as the converter.
    void start(QProcess& process, const QStringList& arguments) {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(arguments);
        process.start();
    }
    int convert(const QStringList& arguments, QByteArray* errors = nullptr) {
        QProcess process;
        start(process, arguments);
        if (!process.waitForFinished(60000)) return -1;
        if (errors) *errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QTemporaryDir m_dir;
};

void TestConverterProcess::killedWhileWritingLeavesOldOrNew() {
    const QStringList sources{m_dir.filePath("a.bmp"), m_dir.filePath("b.bmp")};
    QVERIFY(writeBitmapFile(sources[0], picture(qRgb(200, 0, 0))));
    QVERIFY(writeBitmapFile(sources[1], picture(qRgb(0, 0, 200))));
    // The two possible targets.
    QList<QByteArray> expected;
    for (const QString& source : sources) {
        const QString target = m_dir.filePath(QFileInfo(source).baseName() + "-expected.ico");
        QCOMPARE(convert({"--convert", source, target, "--depth", "24"}), 0);
        expected << readAll(target);
        QVERIFY(!expected.last().isEmpty());
    }
    QVERIFY(expected[0] != expected[1]);

    const QString target = m_dir.filePath("target.ico");
    QCOMPARE(convert({"--convert", sources[0], target, "--depth", "24"}), 0);
    QRandomGenerator random(20240613);
    int kills = 0, finished = 0, replaced = 0;
    QByteArray before = readAll(target);
    // A few hundred kills, each after a random pause of up to 30 ms: a
    // converter process lives about that long, so the kills land anywhere
    // from start-up to the commit of the file.
    for (int round = 0; round < 300; ++round) {
        QProcess process;
        start(process, {"--convert", sources[round % 2], target, "--depth", "24"});
        QVERIFY(process.waitForStarted());
        QThread::usleep(quint64(random.bounded(30000)));
        if (process.state() == QProcess::Running) {
            ::kill(pid_t(process.processId()), SIGKILL);
            ++kills;
        } else {
            ++finished;
        }
        QVERIFY(process.waitForFinished(60000));
        const QByteArray now = readAll(target);
        QVERIFY2(now == expected[0] || now == expected[1],
                 qPrintable(QStringLiteral("round %1: the target is neither file (%2 bytes)")
                                .arg(round)
                                .arg(now.size())));
        replaced += now != before;
        before = now;
    }
    qInfo("%d runs killed, %d finished, the target replaced %d times", kills, finished, replaced);
    QVERIFY(kills >= 50);
}

void TestConverterProcess::brokenPictureGivesOneLine() {
    // A PNG whose text chunk claims 2 GB: the decoder library used to print
    // its own complaint beside ours.
    QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff61");
    png += QByteArray::fromHex("7fffffff74455874");
    const QString source = m_dir.filePath("broken.png");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();
    QByteArray errors;
    QCOMPARE(convert({"--convert", source, m_dir.filePath("out.ico")}, &errors), 1);
    QCOMPARE(errors.count('\n'), 1);
    QVERIFY2(errors.startsWith("pixelvane: " + source.toLocal8Bit() + ": broken.png is damaged"),
             errors.constData());
    QVERIFY(!QFile::exists(m_dir.filePath("out.ico")));
}

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    Invocation call;
    if (!parseCommandLine(args, call) && call.command) return runCommandProcess(argv[0], call);
    QGuiApplication app(argc, argv);
    TestConverterProcess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_converter_process.moc"
