// A write that fails part way (the disk fills up) leaves the old file as it
// was and no stray file beside it, and says why, for every writer the save
// commands use.

#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/bmp_writer.h"
#include "formats/ico_codec.h"
#include "formats/whole_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "support/file_size_limit.h"
#include "support/test_pictures.h"

using namespace pv;
using pv::test::FileSizeLimit;
using pv::test::Transparent;

namespace {

using Writer = std::function<bool(const QString& path, QString* error)>;

// The red and green of a pixel are four times its column and row, at most 252, so no two pixels
// share a colour. At 24 bits a pixel the 64 x 64 pixels alone take 12288 bytes, just above the
// largest limit of 12000, so an icon of this picture never fits.
QImage picture() {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(4 * x, 4 * y, 128));
    return image;
}

} // namespace

class TestWriteFaults : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void oldFileSurvives_data();
    void oldFileSurvives();

  private:
    // Must live as long as the test object: the animated cursor writer is given only the paths in
    // m_framePaths and needs the files at every write.
    QTemporaryDir m_frames;
    QStringList m_framePaths;
};

void TestWriteFaults::oldFileSurvives_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<int>("limit"); // bytes a file may grow to before writes fail
    const QImage image = picture();
    const Writer icon = [image](const QString& path, QString* error) {
        return writeWholeFile(path, encodeIcon(image, Transparent, 24), error);
    };
    const Writer bitmap = [image](const QString& path, QString* error) {
        return writeBitmapFile(path, image, error);
    };
    const Writer bytes = [](const QString& path, QString* error) {
        return writeWholeFile(path, QByteArray(100000, 'n'), error);
    };
    // Already filled, because Qt Test runs initTestCase before this data function.
    const QStringList frames = m_framePaths;
    const Writer animated = [frames](const QString& path, QString* error) {
        const AniOutcome outcome = writeAniFile(path, frames, 6);
        // An outcome without a reason becomes "failed", which the test then rejects, since it
        // looks for the system's own message.
        if (!outcome.ok()) *error = outcome.reason.isEmpty() ? QStringLiteral("failed") : outcome.reason;
        return outcome.ok();
    };
    for (int limit : {0, 1, 22, 4096, 12000}) {
        QTest::addRow("icon, full after %d bytes", limit) << icon << limit;
        QTest::addRow("bitmap, full after %d bytes", limit) << bitmap << limit;
        QTest::addRow("bytes, full after %d bytes", limit) << bytes << limit;
        QTest::addRow("animated cursor, full after %d bytes", limit) << animated << limit;
    }
}

void TestWriteFaults::initTestCase() {
    QVERIFY(m_frames.isValid());
    // Real cursors: the writer refuses frames its reader would.
    const QByteArray cursor = encodeCursor(encodeIcon(picture(), Transparent, 24), 1, 1);
    // Keeps the largest limit meaningful: an animation of two such cursors cannot fit in 12000
    // bytes either.
    QVERIFY(cursor.size() > 12000);
    for (const char* name : {"a.cur", "b.cur"}) {
        QFile frame(m_frames.filePath(QString::fromLatin1(name)));
        QVERIFY(frame.open(QIODevice::WriteOnly));
        QCOMPARE(frame.write(cursor), cursor.size());
        m_framePaths << frame.fileName();
    }
}

void TestWriteFaults::oldFileSurvives() {
    QFETCH(Writer, writer);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    // 36 characters repeated 1000 times make 36000 bytes, more than any limit, so this file has to
    // be written before the limit is set.
    const QByteArray old = QByteArray("the old file, longer than the limit ").repeated(1000);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    QString error;
    bool written = true;
    {
        // The limit lasts for this block only. The checks below and the second write need it gone.
        const FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.ok());
        written = writer(path, &error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains("File too large"), qPrintable(error)); // the cause, not the cancel
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"target"});

    // With room again, the same write replaces it.
    QVERIFY2(writer(path, &error), qPrintable(error));
    // A changed size is enough to prove the replacement: the bytes writer, for one, leaves 100000
    // bytes in place of 36000.
    QVERIFY(QFileInfo(path).size() != old.size());
}

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_write_faults.moc"
