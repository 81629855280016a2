// The animated-cursor writer byte for byte, the reader on what the writer
// makes and on hostile files.

#include "document/surface.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "support/riff_bytes.h"
#include "support/test_pictures.h"

using namespace pv;
using namespace pv::test;
using pv::test::Transparent;

namespace {

// A cursor file of size x size pixels: `colour`, the top-left pixel
// transparent, the hotspot where asked.
QByteArray cursorFrame(int size, QRgb colour, QPoint hotspot, int depth = 1) {
    // The picture is opaque RGB32 with the marker colour Transparent in one corner, which
    // encodeIcon turns into mask at the given depth; encodeCursor then makes a cursor of the icon.
    // At 1 bit the tests stay with black and white, and callers with other colours ask for a
    // larger depth.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, toQRgb(Transparent));
    return encodeCursor(encodeIcon(image, Transparent, depth), hotspot.x(), hotspot.y());
}

} // namespace

class TestAni : public QObject {
    Q_OBJECT

  private slots:
    void oneFrameIsLaidOutByteForByte() {
        // 6 + 16 bytes of directory, 40 of header, 8 of palette and two planes of 128 bytes (32
        // rows of 4) make the 326 bytes that the sizes below build on.
        const QByteArray frame = cursorFrame(32, qRgb(0, 0, 0), {3, 4});
        QCOMPARE(frame.size(), 326);
        const QByteArray file = encodeAni({frame}, 1);

        QByteArray expected;
        expected += "RIFF" + le32(488) + "ACON";
        // After the chunk length 36 comes the structure's own size, also 36, then frames, steps,
        // four fields left at zero, the rate and the flags. Flag 1 says that the frames are icon
        // or cursor files.
        expected += "anih" + le32(36) + le32(36) + le32(1) + le32(1) + QByteArray(16, '\0') +
                    le32(1) + le32(1);
        // 4 for "INFO", 8 + 54 for the title and 8 + 12 for the author make 86. This block has a
        // fixed length, so the first frame chunk starts at offset 162, a number the later tests
        // rely on.
        expected += "LIST" + le32(86) + "INFO";
        expected += "INAM" + le32(54) +
                    QByteArray("__Animated___Cursur___Created___With___Pixelvane___  ") + '\0';
        expected += "IART" + le32(12) + QByteArray(" Pixelvane ") + '\0';
        expected += "LIST" + le32(338) + "fram";
        expected += "icon" + le32(326) + frame;
        QCOMPARE(file.size(), 496);
        QCOMPARE(file, expected);
    }

    void severalFramesKeepListOrderAndRepeats() {
        // The frames differ in size and depth so that a swapped order would show, and the first
        // comes again to see that a repeated frame is written out in full twice.
        const QByteArray a = cursorFrame(32, qRgb(0, 0, 0), {1, 1});
        const QByteArray b = cursorFrame(16, qRgb(255, 255, 255), {2, 2}, 4);
        const QByteArray file = encodeAni({a, b, a}, 7);
        const qint64 s = 2 * a.size() + b.size();
        // 162 bytes precede the frames and each frame adds an 8-byte chunk header. With frames of
        // 326, 318 and 326 bytes, s is 970, the file has 1156 bytes, its RIFF size is 1148 and the
        // list size 998.
        QCOMPARE(file.size(), 162 + 3 * 8 + s);
        QCOMPARE(u32(file, 4), quint32(154 + 3 * 8 + s));
        QCOMPARE(u32(file, 24), 3u); // frames
        QCOMPARE(u32(file, 28), 3u); // steps
        QCOMPARE(u32(file, 48), 7u); // rate
        QCOMPARE(u32(file, 154), quint32(4 + 3 * 8 + s));
        qsizetype at = 162;
        for (const QByteArray& f : {a, b, a}) {
            QCOMPARE(file.mid(at, 4), QByteArray("icon"));
            QCOMPARE(u32(file, at + 4), quint32(f.size()));
            QCOMPARE(file.mid(at + 8, f.size()), f);
            at += 8 + f.size();
        }
        QCOMPARE(at, file.size());
    }

    void oddFramesArePaddedOutsideTheirOwnSize() {
        const QByteArray odd("12345");
        const QByteArray file = encodeAni({odd, QByteArray("ab")}, 1);
        QCOMPARE(u32(file, 162 + 4), 5u);
        // The length field keeps the true 5, while a zero byte after the data brings the next
        // chunk to 162 + 14 = 176. Without that byte it would start at the odd offset 175, where a
        // reader that follows RIFF alignment would miss it.
        QCOMPARE(file.mid(162 + 8, 6), QByteArray("12345\0", 6));
        QCOMPARE(file.mid(162 + 14, 4), QByteArray("icon")); // even offset
        QCOMPARE(u32(file, 154), quint32(4 + 16 + 6 + 2));
        QCOMPARE(u32(file, 4), quint32(file.size() - 8));
    }

    // The rate is the interval times 60 / 1000, but at least 1. An interval of 1 ms gives 0.06,
    // which rounds to 0 and is raised to 1; 25 gives 1.5 and goes to the even 2; 55 gives 3.3 and
    // goes to 3.
    void intervalToRate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("problem");
        QTest::addColumn<qint64>("rate");
        const int none = int(AniProblem::None), low = int(AniProblem::IntervalBelowOne);
        // Milliseconds to sixtieths of a second, rounded, halves to even.
        QTest::newRow("10") << "10" << 1 << none << qint64(1);
        QTest::newRow("9") << "9" << 1 << none << qint64(1);
        QTest::newRow("1") << "1" << 1 << none << qint64(1);
        QTest::newRow("25 (1.5)") << "25" << 1 << none << qint64(2);
        QTest::newRow("42 (2.52)") << "42" << 1 << none << qint64(3);
        // The leading number is used and the rest ignored: 12 gives 0.72, which rounds to 1. Text
        // without a leading number, such as "abc", is treated as an interval below one.
        QTest::newRow("12abc") << "12abc" << 1 << none << qint64(1);
        QTest::newRow("100") << "100" << 1 << none << qint64(6);
        QTest::newRow("200") << "200" << 1 << none << qint64(12);
        QTest::newRow("one second") << "1000" << 1 << none << qint64(60);
        QTest::newRow("blanks") << "  55" << 1 << none << qint64(3);
        QTest::newRow("abc") << "abc" << 1 << low << qint64(0);
        QTest::newRow("0") << "0" << 1 << low << qint64(0);
        QTest::newRow("0.5") << "0.5" << 1 << low << qint64(0);
        QTest::newRow("negative") << "-20" << 1 << low << qint64(0);
        QTest::newRow("interval before frames") << "abc" << 0 << low << qint64(0);
        QTest::newRow("no frames") << "10" << 0 << int(AniProblem::NoFrames) << qint64(0);
        // 35791394124 x 0.06 is 2147483647.44, which rounds to the largest 31-bit value. One
        // millisecond more gives 2147483647.5, and the tie goes to the even 2147483648, one too
        // many.
        QTest::newRow("largest rate") << "35791394124" << 1 << none << qint64(0x7FFFFFFF);
        QTest::newRow("rate past 31 bits")
            << "35791394125" << 1 << int(AniProblem::RateTooLarge) << qint64(0);
        QTest::newRow("beyond a double")
            << "1e999" << 1 << int(AniProblem::RateTooLarge) << qint64(0);
    }
    void intervalToRate() {
        QFETCH(QString, text);
        QFETCH(int, frames);
        QFETCH(int, problem);
        QFETCH(qint64, rate);
        const AniRate r = checkAniInput(text, frames);
        QCOMPARE(int(r.problem), problem);
        QCOMPARE(qint64(r.rate), rate);
        if (r.problem == AniProblem::RateTooLarge) QVERIFY(!r.reason.isEmpty());
    }

    void sizesPastFourGibibytesAreRefused() {
        // 154 + 8 N + S must fit in 32 bits; the header is built from the
        // lengths alone, so no such frame needs to exist.
        const qint64 fits = 0xFFFFFFFFll - 154 - 8 - 1; // even
        QString reason;
        QCOMPARE(aniHeader({fits}, 1, &reason).size(), qsizetype(AniHeaderBytes));
        // 154 + 8 + fits is 0xFFFFFFFE, the largest even number that the 32-bit size field can
        // hold; two bytes more make 2^32.
        QCOMPARE(u32(aniHeader({fits}, 1), 4), 0xFFFFFFFEu);
        QVERIFY(aniHeader({fits + 2}, 1, &reason).isEmpty());
        QVERIFY(reason.contains("4 GiB"));
        QVERIFY(aniHeader({fits + 1}, 1).isEmpty()); // odd: its pad byte tips it over
        // Three frames of 2^31 - 1 bytes, each padded to 2^31, add up to 6 GiB. A sum kept in 32
        // bits would wrap round to little more than 2 GiB and seem to fit, so the addition needs a
        // wider type.
        QVERIFY(aniHeader({0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}, 1).isEmpty());
    }

    void moreThan4095FramesAreCountedIn32Bits() {
        const QList<QByteArray> frames(5000, QByteArray("ab"));
        const QByteArray file = encodeAni(frames, 1);
        QCOMPARE(u32(file, 24), 5000u);
        QCOMPARE(u32(file, 154), quint32(4 + 5000 * 10));
        QCOMPARE(u32(file, 4), quint32(file.size() - 8));
    }

    void writingAFileMatchesTheEncoderAndReplacesTheTarget() {
        QTemporaryDir dir;
        const QByteArray a = cursorFrame(32, qRgb(0, 0, 0), {0, 0});
        // Trailing bytes after the image make the frame odd in length.
        const QByteArray odd = cursorFrame(16, qRgb(255, 255, 255), {2, 2}) + "xyz";
        // Guards the test's own data: with an even length the pad byte in the file writer would go
        // untested.
        QCOMPARE(odd.size() % 2, 1);
        QVERIFY(writeBytes(dir.filePath("a.cur"), a));
        QVERIFY(writeBytes(dir.filePath("odd.cur"), odd));
        const QString target = dir.filePath("out.ani");
        {
            QFile old(target);
            // The new file has 162 + 24 + 326 + 202 + 326 = 1040 bytes, so a target written over
            // without being cut would still end in these x bytes.
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(4000, 'x')); // longer than what replaces it
        }
        const QStringList frames{dir.filePath("a.cur"), dir.filePath("odd.cur"),
                                 dir.filePath("a.cur")};
        const AniOutcome done = writeAniFile(target, frames, 3);
        QVERIFY2(done.ok(), qPrintable(done.reason));
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), encodeAni({a, odd, a}, 3));
    }

    // Opening a pipe that has no writer normally blocks, and /dev/zero has no end, so a writer
    // that simply read each frame to its end would hang on those two rows instead of returning a
    // problem.
    void aFailedWriteLeavesTheTargetAsItWas_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("problem");
        QTest::newRow("missing frame") << "gone.cur" << int(AniProblem::FrameUnreadable);
        QTest::newRow("frame is a folder") << "sub" << int(AniProblem::FrameUnreadable);
        QTest::newRow("frame is a pipe") << "pipe" << int(AniProblem::FrameUnreadable);
        QTest::newRow("frame is an endless device") << "zero" << int(AniProblem::FrameUnreadable);
        QTest::newRow("frame is not a cursor") << "words.cur" << int(AniProblem::FrameRefused);
        QTest::newRow("frame passes the reader's limit") << "huge.cur" << int(AniProblem::FileTooLarge);
    }
    void aFailedWriteLeavesTheTargetAsItWas() {
        QFETCH(QString, frame);
        QFETCH(int, problem);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero")));
        QVERIFY(writeBytes(dir.filePath("words.cur"), "no cursor at all"));
        {
            QFile huge(dir.filePath("huge.cur")); // sparse: a cursor's start, then nothing
            // The valid cursor at the start leaves the length as the thing wrong with this file;
            // without it the frame could be refused for not being a cursor.
            QVERIFY(huge.open(QIODevice::WriteOnly));
            huge.write(cursorFrame(16, qRgb(0, 0, 0), {0, 0}));
            QVERIFY(huge.resize(MaxAniFileBytes + 1));
        }
        const QString target = dir.filePath("out.ani");
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        // The listing is compared again after the failure, with hidden files included, so a
        // half-written temporary file left beside the target would show.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(before.contains("out.ani"));
        const AniOutcome r = writeAniFile(target, {dir.filePath(frame)}, 1);
        QCOMPARE(int(r.problem), problem);
        QVERIFY(!r.reason.isEmpty());
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    void anUnwritableTargetIsAnError() {
        QTemporaryDir dir;
        const QString frame = dir.filePath("a.cur");
        QVERIFY(writeBytes(frame, cursorFrame(16, qRgb(0, 0, 0), {0, 0})));
        const AniOutcome r = writeAniFile(dir.filePath("no/such/folder/x.ani"), {frame}, 1);
        QCOMPARE(r.problem, AniProblem::WriteFailed);
        QVERIFY(!r.reason.isEmpty());
    }

    void whatIsWrittenReadsBack() {
        const QByteArray a = cursorFrame(32, qRgb(200, 30, 40), {5, 6}, 24);
        const QByteArray b = cursorFrame(48, qRgb(10, 220, 90), {47, 0}, 8);
        const DecodedAni d = decodeAni(encodeAni({a, b, a}, 4));
        QVERIFY2(d.ok(), qPrintable(d.error));
        QCOMPARE(d.file.header.nFrames, 3u);
        QCOMPARE(d.file.header.iDispRate, 4u);
        // The writer puts out neither a "seq " nor a "rate" chunk, so the reader fills both lists
        // itself: steps in frame order, each with the header's rate of 4. The repeated picture is
        // stored as frame 2, not as a second step of frame 0.
        QCOMPARE(d.file.sequence, QList<int>({0, 1, 2}));
        QCOMPARE(d.file.rates, QList<quint32>({4, 4, 4}));
        QCOMPARE(d.file.title, QString::fromLatin1(AniTitleText));
        QCOMPARE(d.file.author, QString::fromLatin1(AniAuthorText));
        QCOMPARE(d.frames.size(), 3);
        QCOMPARE(d.frames[0].image.size(), QSize(32, 32));
        QCOMPARE(d.frames[1].image.size(), QSize(48, 48));
        QCOMPARE(d.frames[0].hotspot, QPoint(5, 6));
        QCOMPARE(d.frames[1].hotspot, QPoint(47, 0));
        QVERIFY(d.frames[0].isCursor);
        QCOMPARE(d.frames[0].depth, 24);
        QCOMPARE(d.frames[1].depth, 8);
        QCOMPARE(qAlpha(d.frames[0].image.pixel(0, 0)), 0);
        QCOMPARE(d.frames[0].image.pixel(1, 0), qRgb(200, 30, 40));
        QCOMPARE(d.frames[2].image, d.frames[0].image);
    }

    void gdkPixbufReadsWhatIsWritten() {
        // The desktop's thumbnailer goes through gdk-pixbuf's loader, which
        // wants "anih" before the texts.
        const QString tool = QStandardPaths::findExecutable("gdk-pixbuf-thumbnailer");
        if (tool.isEmpty()) QSKIP("gdk-pixbuf-thumbnailer is not installed");
        QTemporaryDir dir;
        const QString ani = dir.filePath("two.ani"), png = dir.filePath("two.png");
        const QByteArray a = cursorFrame(32, qRgb(200, 30, 40), {5, 6}, 24);
        const QByteArray b = cursorFrame(32, qRgb(10, 220, 90), {1, 1}, 8);
        QFile f(ani);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encodeAni({a, b}, 4));
        f.close();
        QProcess p;
        // The thumbnail is asked for at 32 pixels, the frame's own size, so no scaling blends the
        // single pixels checked below.
        p.start(tool, {"-s", "32", ani, png});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QImage shown(png);
        QCOMPARE(shown.size(), QSize(32, 32));
        QCOMPARE(shown.pixel(1, 0) & 0xFFFFFF, qRgb(200, 30, 40) & 0xFFFFFF);
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    }

    void optionalChunksAndOldUnpaddedFrames() {
        const QByteArray cur = cursorFrame(16, qRgb(0, 0, 0), {1, 2});
        QImage plain(16, 16, QImage::Format_RGB32);
        plain.fill(qRgb(0, 0, 255));
        const QByteArray icon = encodeIcon(plain, Transparent, 4);
        // An odd-length frame written without its pad byte, as older files are.
        const QByteArray odd = cur + 'Z';
        // Joined by hand, without a pad byte: the first frame has 199 bytes, so the second chunk
        // starts at an odd offset right after it, and the reader has to find it there.
        const QByteArray frames =
            "fram" + ("icon" + le32(odd.size()) + odd) + ("icon" + le32(icon.size()) + icon);
        // The fourth number given to anih holds the flags: 3 is icon frames (1) plus a sequence
        // (2). The header's rate of 0 is accepted here, because the rate chunk gives each of the
        // four steps its own.
        const QByteArray file = riff(list("INFO", chunk("INAM", QByteArray("odd\0", 4))) +
                                     anih(2, 4, 0, 3) + chunk("rate", words({6, 2, 6, 1})) +
                                     chunk("seq ", words({1, 0, 1, 1})) + chunk("LIST", frames));
        const DecodedAni d = decodeAni(file);
        QVERIFY2(d.ok(), qPrintable(d.error));
        QCOMPARE(d.file.sequence, QList<int>({1, 0, 1, 1}));
        QCOMPARE(d.file.rates, QList<quint32>({6, 2, 6, 1}));
        QCOMPARE(d.file.frames[0], odd);
        QCOMPARE(d.file.title, QStringLiteral("odd"));
        QCOMPARE(d.frames[0].hotspot, QPoint(1, 2));
        QVERIFY(!d.frames[1].isCursor);
        QCOMPARE(d.frames[1].hotspot, QPoint(8, 8)); // an icon's centre
    }

    void hostileFilesAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray cur = cursorFrame(16, qRgb(0, 0, 0), {0, 0});
        const QByteArray frame = chunk("icon", cur);
        // A minimal readable file; the rows below damage it or build a similar one with something
        // wrong. It is checked to be readable first, so that a refusal can be put down to the
        // change.
        const QByteArray good = riff(anih(1, 1, 1) + list("fram", frame));
        QVERIFY(decodeAni(good).ok());

        QTest::newRow("empty") << QByteArray() << "not an animated cursor";
        QTest::newRow("a video") << QByteArray("RIFF\4\0\0\0AVI ", 12) << "not an animated cursor";
        QTest::newRow("cut short") << good.left(good.size() - 10) << "RIFF size";
        QByteArray pastEnd = good;
        // The 12-byte RIFF header and the 44-byte anih chunk put the list's tag at 56 and its size
        // at 60. The first icon chunk starts 12 bytes after the list's tag, at 68, so its size is
        // at 72.
        put32(pastEnd, 12 + 44 + 4, 0x7FFFFFF0); // the fram list's size
        QTest::newRow("list size past the end") << pastEnd << "truncated";
        QByteArray framePastEnd = good;
        put32(framePastEnd, 12 + 44 + 16, cur.size() + 100); // the icon chunk's size
        QTest::newRow("frame size past the list") << framePastEnd << "truncated";
        QTest::newRow("cut-off chunk header")
            << riff(anih(1, 1, 1) + list("fram", frame) + "ab") << "cut off";
        // The claimed count has bit 31 set. The expected text shows it read as an unsigned number,
        // not as a negative one that would slip under an upper limit.
        QTest::newRow("2^31 frames")
            << riff(anih(0x80000000ll, 1, 1) + list("fram", frame)) << "2147483648 frames";
        QTest::newRow("zero frames")
            << riff(anih(0, 0, 1) + list("fram", QByteArray())) << "no frames";
        QTest::newRow("2^31 steps")
            << riff(anih(1, 0x80000000ll, 1) + list("fram", frame)) << "2147483648 steps";
        QTest::newRow("zero steps") << riff(anih(1, 0, 1) + list("fram", frame)) << "no steps";
        QTest::newRow("rate 0") << riff(anih(1, 1, 0) + list("fram", frame)) << "rate is 0";
        QTest::newRow("a step of rate 0")
            << riff(anih(1, 2, 1, 3) + chunk("rate", words({3, 0})) + chunk("seq ", words({0, 0})) +
                    list("fram", frame))
            << "rate of 0";
        QTest::newRow("short rate chunk")
            << riff(anih(1, 1, 1) + chunk("rate", "ab") + list("fram", frame)) << "rate chunk";
        QTest::newRow("step past the frames")
            << riff(anih(1, 2, 1, 3) + chunk("seq ", words({0, 1})) + list("fram", frame))
            << "only 1 frames";
        QTest::newRow("short sequence")
            << riff(anih(1, 2, 1, 3) + chunk("seq ", words({0})) + list("fram", frame))
            << "sequence chunk";
        // Without a sequence chunk the steps run through the frames in order, so two steps cannot
        // be served by one frame.
        QTest::newRow("more steps than frames, no sequence")
            << riff(anih(1, 2, 1) + list("fram", frame)) << "no sequence";
        QTest::newRow("nested list in the frames")
            << riff(anih(1, 1, 1) + list("fram", list("fram", frame))) << "nested list";
        QTest::newRow("nested list in the information")
            << riff(list("INFO", list("INFO", chunk("INAM", "x"))) + anih(1, 1, 1) +
                    list("fram", frame))
            << "nested list";
        QTest::newRow("a frame that is no icon chunk")
            << riff(anih(1, 1, 1) + list("fram", chunk("junk", cur))) << "not an icon";
        QTest::newRow("an icon chunk that holds no icon")
            << riff(anih(1, 1, 1) + list("fram", chunk("icon", QByteArray(300, 'x'))))
            << "not an icon or cursor";
        QTest::newRow("raw bitmap frames")
            << riff(anih(1, 1, 1, 0) + list("fram", frame)) << "raw bitmaps";
        QTest::newRow("no header") << riff(list("fram", frame)) << "no animation header";
        QTest::newRow("two headers")
            << riff(anih(1, 1, 1) + anih(1, 1, 1) + list("fram", frame)) << "two animation";
        QTest::newRow("short header")
            << riff(chunk("anih", QByteArray(20, '\0')) + list("fram", frame))
            << "header is truncated";
        QTest::newRow("two frame lists")
            << riff(anih(1, 1, 1) + list("fram", frame) + list("fram", frame)) << "two frame lists";

        QByteArray manyFrames;
        // The loop includes the limit itself and so adds one frame too many. The header says 1, so
        // the limit has to be held against the chunks found and not against the count claimed.
        for (int i = 0; i <= MaxAniFrames; ++i)
            manyFrames += chunk("icon", QByteArray());
        QTest::newRow("more frames than allowed")
            << riff(anih(1, 1, 1) + list("fram", manyFrames)) << "more than 65536 frames";
        // Directories alone claim 256 x 256 images; the sum is refused before
        // any pixel is decoded.
        QByteArray bigDirectory(22, '\0');
        // Written low byte first, 0x00010000 becomes the bytes 0, 0, 1, 0. The width and height
        // bytes stay 0, which in an icon directory means 256.
        put32(bigDirectory, 0, 0x00010000); // reserved 0, type 1
        bigDirectory[4] = 1;
        QByteArray bigFrames;
        // 257 images of 65536 pixels claim 16842752 pixels, which is 2^24 plus one image, from
        // frames of 22 bytes each.
        for (int i = 0; i < 257; ++i)
            bigFrames += chunk("icon", bigDirectory);
        QTest::newRow("too many pixels together")
            << riff(anih(257, 257, 1) + list("fram", bigFrames)) << "too large to play";
        QTest::newRow("100 MB") << riff(anih(1, 1, 1) + list("fram", frame)) +
                                       QByteArray(100 * 1024 * 1024, '\0')
                                << "too large";
    }
    void hostileFilesAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        const DecodedAni d = decodeAni(file);
        QVERIFY(!d.ok());
        QVERIFY2(d.error.contains(reason), qPrintable(d.error));
        QVERIFY(d.frames.isEmpty());
    }

    // Every prefix and many single-byte changes of a good file: refused or
    // read, never a crash.
    void damagedFilesNeverCrash() {
        const QByteArray cur = cursorFrame(16, qRgb(0, 0, 0), {0, 0});
        const QByteArray good = riff(anih(2, 3, 2, 3) + chunk("rate", words({1, 2, 3})) +
                                     chunk("seq ", words({1, 0, 1})) +
                                     list("fram", chunk("icon", cur) + chunk("icon", cur)));
        QVERIFY(decodeAni(good).ok());
        for (qsizetype n = 0; n < good.size(); ++n)
            QVERIFY(!decodeAni(good.left(n)).ok());
        QRandomGenerator random(11);
        for (int i = 0; i < 3000; ++i) {
            // Starts from the good file each time, so changes do not add up. The new byte may
            // equal the old one or fall into pixel data, so a successful read is accepted as well.
            QByteArray bad = good;
            bad[random.bounded(int(bad.size()))] = char(random.bounded(256));
            const DecodedAni d = decodeAni(bad);
            QVERIFY(d.ok() || !d.error.isEmpty());
        }
    }

    void aHugeFileIsRefusedBeforeItIsRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.ani");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content has a header and no frames, which would be refused for another reason once
        // parsed; "too large" therefore shows that the size is checked first.
        f.write(riff(anih(1, 1, 1)));
        QVERIFY(f.resize(100 * 1024 * 1024)); // sparse: nothing to read
        f.close();
        QVERIFY(loadAni(path).error.contains("too large"));
        QVERIFY(loadAni(dir.filePath("none.ani")).error.contains("cannot find"));
    }
};

QTEST_GUILESS_MAIN(TestAni)
#include "tst_ani.moc"
