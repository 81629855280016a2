// The player's stepping and the pointer it shows, without a window.

#include "ani/ani_player.h"
#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "support/test_pictures.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// Drives AniSteps and AniPlayer without any window. cursorFrame() makes cursor files in memory,
// encodeAni() joins them with a rate in sixtieths of a second, and decodeAni() turns the bytes
// into what the player loads. The stepping tests read a delay or a frame and then advance. The
// player tests watch Qt's override cursor, which belongs to the whole application, so each of them
// has to end with none set.
QByteArray cursorFrame(int size, QPoint hotspot) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(qRgb(20, 40, 60));
    return encodeCursor(encodeIcon(image, Transparent, 24), hotspot.x(), hotspot.y());
}

} // namespace

class TestAniPlayer : public QObject {
    Q_OBJECT

  private slots:
    void stepsKeepToSixtiethsWithoutDrifting_data() {
        QTest::addColumn<QList<quint32>>("rates");
        QTest::addColumn<QList<int>>("delays");
        // The ends of the steps are rounded, not the steps: 16.7, 33.3 and 50 ms become 17, 33 and
        // 50, which lie 17, 16 and 17 apart. Rounding each step alone would give 17 every time and
        // run 1 ms late after three steps.
        QTest::newRow("1/60 s steps")
            << QList<quint32>{1, 1, 1} << QList<int>{17, 16, 17, 17, 16, 17};
        QTest::newRow("mixed") << QList<quint32>{6, 3} << QList<int>{100, 50, 100, 50};
        // This rate is about 71.6 billion ms, far more than an int holds, so the delay is expected
        // to stop at INT_MAX and not wrap.
        QTest::newRow("longest rate") << QList<quint32>{0xFFFFFFFFu} << QList<int>{INT_MAX};
    }
    void stepsKeepToSixtiethsWithoutDrifting() {
        QFETCH(QList<quint32>, rates);
        QFETCH(QList<int>, delays);
        QList<int> sequence;
        for (int i = 0; i < rates.size(); ++i)
            sequence.append(i);
        AniSteps steps(sequence, rates);
        QList<int> seen;
        // Counts the expected delays, not the rates, so the first row goes twice round its three
        // steps.
        for (int i = 0; i < delays.size(); ++i) {
            seen.append(steps.delayMs());
            steps.advance();
        }
        QCOMPARE(seen, delays);
    }

    void stepsFollowTheSequenceAndWrap() {
        // Frame 2 stands in the sequence twice, so the position has to advance, not the frame
        // number. The fourth read is the first entry again.
        AniSteps steps({2, 0, 2}, {1, 1, 1});
        QList<int> frames;
        for (int i = 0; i < 5; ++i) {
            frames.append(steps.frame());
            steps.advance();
        }
        QCOMPARE(frames, QList<int>({2, 0, 2, 2, 0}));
    }

    void playsFramesAsThePointerAndRestoresIt() {
        const QByteArray file = encodeAni({cursorFrame(32, {3, 4}), cursorFrame(48, {40, 41})}, 6);
        AniPlayer player;
        QVERIFY(player.load(decodeAni(file)));
        QCOMPARE(player.frameCount(), 2);
        // Qt stacks override cursors. With this one underneath, the test can see that stop() takes
        // off the player's entry and no more.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); // what showed before
        player.start();
        QVERIFY(player.isPlaying());
        QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
        QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 4));
        QVERIFY(player.timer().isActive());
        QCOMPARE(player.timer().interval(), 100); // 6/60 s
        player.nextStep();
        QCOMPARE(QGuiApplication::overrideCursor()->pixmap().size(), QSize(48, 48));
        QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), QPoint(40, 41));
        player.nextStep();
        QCOMPARE(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 4));
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(!player.timer().isActive());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        player.stop(); // twice: the earlier pointer stays
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Removes the test's own entry; a null cursor afterwards shows that the player left none
        // on the stack.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aSingleFrameNeedsNoTimer() {
        AniPlayer player;
        QVERIFY(player.load(decodeAni(encodeAni({cursorFrame(16, {1, 1})}, 1))));
        player.start();
        QVERIFY(!player.timer().isActive());
        // No timer ran, yet stop() must still leave no override cursor behind.
        player.stop();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aRefusedFileLeavesThePlayerAsItWas() {
        QTemporaryDir dir;
        AniPlayer player;
        QString error;
        QVERIFY(!player.load(dir.filePath("missing.ani"), &error));
        QVERIFY(!error.isEmpty());
        // Here the file is built in the usual way and only the frame inside it is bad.
        QVERIFY(!player.load(decodeAni(encodeAni({QByteArray("not a cursor")}, 1))));
        player.start(); // nothing to play
        QVERIFY(!player.isPlaying());
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestAniPlayer)
#include "tst_ani_player.moc"
