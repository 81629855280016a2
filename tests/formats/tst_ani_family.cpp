// Animated cursors of whole families, and X11 cursors read as families:
// every frame with every size and hotspot, rates and steps, back as written.

#include "formats/ani_family.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/icon_family_writer.h"
#include "formats/palettes.h"
#include "formats/xcursor_family.h"
#include "document/surface.h"
#include "support/exact_pixels.h"

#include <QtTest>

using namespace pv;

namespace {

// The same side, depth and seed are expected to give the same picture on each call: fromX11()
// relies on this when it builds its expected pixels afresh instead of keeping them.
QImage exact(int side, int depth, int seed) {
    return pv::test::exact(side, side, depth, seed);
}

// A cursor family of the sizes, each with a hotspot of its own.
IconFamily frame(const QList<int>& sides, int depth, int seed) {
    // The hotspot depends on both side and seed, so a mix-up of sizes or of frames shows. For side
    // 32 and seed 1 it is (15 + 1, 31 - 1) = (16, 30). Both remainders keep it inside the picture
    // for a seed of 0 or more. A side of 256 or more sets the png flag.
    IconFamily f;
    f.isCursor = true;
    for (int side : sides)
        f.images.append({exact(side, depth, seed), depth, side >= 256,
                         QPoint((side * 15 / 32 + seed) % side, side - 1 - seed % side)});
    return f;
}

// A plain search through the bytes, not a walk from chunk to chunk. Exactly four characters are
// taken from id, so the blank that ends "seq " counts and id may not be shorter than four.
bool hasChunk(const QByteArray& bytes, const char* id) {
    return bytes.indexOf(QByteArray(id, 4)) >= 0;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot's _data() partner first to fill its
// rows. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestAniFamily : public QObject {
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
    void refuses_data();
    void refuses();
    void fromX11_data();
    void fromX11();
};

// Rates belong to frames, so the length of rates also sets how many frames roundTrip() builds. The
// sequence lists frame numbers from 0, one for each step, and an empty one stands for the frames
// in order.
void TestAniFamily::roundTrip_data() {
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QList<quint32>>("rates");
    QTest::addColumn<QList<int>>("sequence");
    QTest::addColumn<QString>("title");
    for (int depth : {1, 4, 8, 24, 32}) {
        QTest::addRow("%d bits, 3 sizes, 3 frames, equal rates, in order", depth)
            << QList<int>{16, 32, 48} << depth << QList<quint32>{6, 6, 6} << QList<int>{}
            << QString();
        QTest::addRow("%d bits, 2 sizes, 3 frames, rates of their own", depth)
            << QList<int>{32, 64} << depth << QList<quint32>{1, 30, 7} << QList<int>{}
            << QString();
    }
    // Four steps over three frames: a step may show a frame again, so steps and frames must be
    // counted apart.
    QTest::newRow("a sequence, equal rates")
        << QList<int>{32} << 8 << QList<quint32>{5, 5, 5} << QList<int>{0, 1, 2, 1} << QString();
    // Two frames and four steps: with rates 2 and 9, the sequence 1, 0, 1, 1 plays at 9, 2, 9, 9.
    QTest::newRow("a sequence and rates of their own")
        << QList<int>{24, 48} << 32 << QList<quint32>{2, 9} << QList<int>{1, 0, 1, 1}
        << QString();
    QTest::newRow("frames backwards")
        << QList<int>{16} << 4 << QList<quint32>{3, 3, 3} << QList<int>{2, 1, 0} << QString();
    // Side 256 is where frame() asks for PNG, so one family mixes a bitmap image with a PNG one.
    QTest::newRow("one frame, 256 as PNG") << QList<int>{32, 256} << 32 << QList<quint32>{1}
                                           << QList<int>{} << QString();
    // "Walk" has four letters and "Ann" three, so one of the two texts has an odd length whether
    // or not an ending zero is counted.
    QTest::newRow("a title and an author (odd lengths)")
        << QList<int>{32} << 32 << QList<quint32>{4, 4} << QList<int>{} << QStringLiteral("Walk");
}

void TestAniFamily::roundTrip() {
    QFETCH(QList<int>, sides);
    QFETCH(int, depth);
    QFETCH(QList<quint32>, rates);
    QFETCH(QList<int>, sequence);
    QFETCH(QString, title);
    AnimatedCursor c;
    for (int i = 0; i < rates.size(); ++i)
        c.frames.append(frame(sides, depth, i));
    c.rates = rates;
    c.sequence = sequence;
    c.title = title;
    c.author = title.isEmpty() ? QString() : QStringLiteral("Ann");
    QString reason;
    const QByteArray bytes = encodeAnimatedCursor(c, &reason);
    QVERIFY2(!bytes.isEmpty(), qPrintable(reason));
    // RIFF pads its chunks to an even length, so the whole file must be even too.
    QCOMPARE(bytes.size() % 2, 0);

    // A rate chunk is expected only when the frames differ in rate, and a sequence chunk only when
    // there is a sequence. Reading rates[0] needs at least one frame, which each row has.
    const bool sameRates = std::all_of(rates.begin(), rates.end(),
                                       [&](quint32 r) { return r == rates[0]; });
    QCOMPARE(hasChunk(bytes, "rate"), !sameRates);
    QCOMPARE(hasChunk(bytes, "seq "), !sequence.isEmpty());
    QVERIFY(bytes.indexOf("anih") < bytes.indexOf("LIST")); // gdk-pixbuf reads it
    // encodeAni() is given just the frames and one rate, so the two writers can be compared only
    // where there is no sequence, no title and a single rate.
    if (sameRates && sequence.isEmpty() && title.isEmpty()) {
        // The composer's layout, byte for byte.
        QList<QByteArray> frames;
        // An odd family gets one zero byte and an even one none, since size & 1 is the number of
        // bytes to add.
        for (const IconFamily& f : c.frames)
            frames.append(encodeIconFamily(f) + QByteArray(encodeIconFamily(f).size() & 1, '\0'));
        QCOMPARE(bytes, encodeAni(frames, rates[0]));
    }

    const DecodedAnimatedCursor back = decodeAnimatedCursor(bytes);
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.cursor.rates, rates);
    QCOMPARE(back.cursor.sequence, sequence);
    QCOMPARE(back.cursor.title, title);
    QCOMPARE(back.cursor.author, c.author);
    // Turns rates by frame into rates by step, through the frame that each step shows. Both
    // readers must report these, while cursor.rates stays by frame.
    QList<quint32> stepRates;
    for (int f : playedSteps(c))
        stepRates.append(rates[f]);
    QCOMPARE(back.stepRates, stepRates);
    // QCOMPARE leaves the test when it fails, so the counts are checked before the loops index
    // into the lists that were read.
    QCOMPARE(back.cursor.frames.size(), c.frames.size());
    for (int i = 0; i < c.frames.size(); ++i) {
        const QList<IconImage>& want = c.frames[i].images;
        const QList<IconImage>& got = back.cursor.frames[i].images;
        QCOMPARE(got.size(), want.size());
        for (int k = 0; k < want.size(); ++k) {
            QCOMPARE(got[k].pixels, want[k].pixels);
            QCOMPARE(got[k].hotspot, want[k].hotspot);
            // An image stored as PNG reads back as 32 bits, whatever depth it was given.
            QCOMPARE(got[k].depth, want[k].png ? 32 : depth);
        }
    }
    // The player's reader agrees on steps and rates.
    const DecodedAni played = decodeAni(bytes);
    QVERIFY2(played.ok(), qPrintable(played.error));
    QCOMPARE(played.file.sequence, playedSteps(c));
    QCOMPARE(played.file.rates, stepRates);
}

// The reasons count steps and frames from 0, so "frame 2" of two frames is the first one past the
// end.
void TestAniFamily::refuses_data() {
    QTest::addColumn<QList<quint32>>("rates");
    QTest::addColumn<QList<int>>("sequence");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a rate short") << QList<quint32>{4} << QList<int>{} << "there are 1 rates for 2 frames";
    QTest::newRow("a rate of 0") << QList<quint32>{4, 0} << QList<int>{} << "step 1 has a rate of 0";
    QTest::newRow("a step past the frames")
        << QList<quint32>{4, 4} << QList<int>{0, 2} << "step 1 shows frame 2, but there are only 2";
}

void TestAniFamily::refuses() {
    QFETCH(QList<quint32>, rates);
    QFETCH(QList<int>, sequence);
    QFETCH(QString, reason);
    AnimatedCursor c;
    // There are two frames in each row, which makes the single rate of the first row one too few.
    c.frames = {frame({16}, 32, 0), frame({16}, 32, 1)};
    c.rates = rates;
    c.sequence = sequence;
    QString why;
    // An empty result is how the writer reports failure. The reason is matched by its beginning,
    // so the message may go on after it.
    QVERIFY(encodeAnimatedCursor(c, &why).isEmpty());
    QVERIFY2(why.startsWith(reason), qPrintable(why));
}

// X11 delays are in milliseconds and rates in sixtieths of a second: 50 ms is 50 * 60 / 1000 = 3,
// and 17 ms is 1.02, so 1. Delays of 0 and 8 ms (0.48) come out as 1, because a rate of 0 is
// refused by the writer.
void TestAniFamily::fromX11_data() {
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<quint32>>("delays");
    QTest::addColumn<QList<quint32>>("rates");
    QTest::newRow("still, one size") << QList<int>{24} << QList<quint32>{0} << QList<quint32>{1};
    QTest::newRow("still, three sizes") << QList<int>{24, 32, 48} << QList<quint32>{0}
                                        << QList<quint32>{1};
    QTest::newRow("animated, two sizes")
        << QList<int>{32, 64} << QList<quint32>{50, 100, 17, 1000}
        << QList<quint32>{3, 6, 1, 60};
    QTest::newRow("a delay of 0 is one rate") << QList<int>{16} << QList<quint32>{0, 8}
                                              << QList<quint32>{1, 1};
}

void TestAniFamily::fromX11() {
    QFETCH(QList<int>, sizes);
    QFETCH(QList<quint32>, delays);
    QFETCH(QList<quint32>, rates);
    // Sizes from the largest down, as some writers store them.
    QList<XcursorFrame> images;
    // The file holds all frames of the largest size, then all of the next, so the reader has to
    // regroup the pictures into one family for each frame. The signed k lets the loop end at -1.
    for (int k = int(sizes.size()) - 1; k >= 0; --k)
        for (int i = 0; i < delays.size(); ++i) {
            const int s = sizes[k];
            // X11 cursors store premultiplied colours. The hotspot moves down by one on odd
            // frames: size 32 gives (10, 16), then (10, 17).
            XcursorFrame f{s, exact(s, 32, i).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                           QPoint(s / 3, s / 2 + i % 2), delays[i]};
            images.append(f);
        }
    const XcursorFamilies x = decodeXcursorFamilies(encodeXcursor(images));
    QVERIFY2(x.ok(), qPrintable(x.error));
    QCOMPARE(x.cursor.rates, rates);
    QCOMPARE(x.cursor.frames.size(), delays.size());
    for (int i = 0; i < delays.size(); ++i) {
        const IconFamily& f = x.cursor.frames[i];
        QVERIFY(f.isCursor);
        QCOMPARE(f.images.size(), sizes.size());
        for (int k = 0; k < sizes.size(); ++k) { // smallest first
            const int s = sizes[k];
            QCOMPARE(f.images[k].pixels.size(), QSize(s, s));
            QCOMPARE(f.images[k].hotspot, QPoint(s / 3, s / 2 + i % 2));
            // Premultiplying rounds colours away where alpha is low, so the expected picture takes
            // the same trip there and back. The untouched picture could differ.
            QCOMPARE(f.images[k].pixels,
                     exact(s, 32, i)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         .convertToFormat(QImage::Format_ARGB32));
        }
    }
    // Written as an animated cursor and read back, nothing changes.
    const DecodedAnimatedCursor back = decodeAnimatedCursor(encodeAnimatedCursor(x.cursor));
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.cursor.rates, rates);
    for (int i = 0; i < delays.size(); ++i)
        for (int k = 0; k < sizes.size(); ++k)
            QCOMPARE(back.cursor.frames[i].images[k].pixels, x.cursor.frames[i].images[k].pixels);
}

// QImage needs no window system, so the test runs without a display.
QTEST_GUILESS_MAIN(TestAniFamily)
#include "tst_ani_family.moc"
