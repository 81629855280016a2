// Make Every Size and Scale Hotspot to Every Size: the sizes made by area
// with alpha weighting or by repeating pixels, where they go in the family,
// the question before a size is replaced, what Save writes of them, and the
// hotspot each image of a cursor takes from the first.

#include "edit/family_commands.h"
#include "edit/family_sizes.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/alpha_rule.h"
#include "formats/area_resample.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "support/family_fixture.h"
#include "tools/tool_state.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::blocksOf;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

struct Fixture : test::FamilyFixture {
    Fixture() {
        e.lang.MessageTable = QStringList(60, QStringLiteral("-"));
        e.lang.MessageTable[MsgReplaceSizes] = QStringLiteral("Replace %1?");
    }
    QList<int> sides() const {
        QList<int> out;
        for (int i = 0; i < e.family.count(); ++i)
            out << familyImageNow(e, i).pixels.width();
        return out;
    }
};

IconFamily oneImage(const QImage& pixels, bool png) {
    IconFamily family;
    IconImage image;
    image.pixels = pixels;
    image.depth = 32;
    image.png = png;
    family.images = {image};
    return family;
}

// Pixels repeating in 2 x 2: opaque red, half-clear blue, clear green and
// opaque white. A mean that ignored alpha would let the clear green in and
// give the blue full weight.
QImage checkered(int side) {
    const QRgb cell[2][2] = {{qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128)},
                             {qRgba(0, 255, 0, 0), qRgba(255, 255, 255, 255)}};
    QImage im(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            im.setPixel(x, y, cell[y % 2][x % 2]);
    return im;
}

} // namespace

class TestFamilySizes : public QObject {
    Q_OBJECT
  private slots:
    void shrinksByAreaWithAlpha();
    void growsByRepeatingPixels_data();
    void growsByRepeatingPixels();
    void classicDocumentBecomesAFamily();
    void replacingASizeAsks_data();
    void replacingASizeAsks();
    void hotspotFollowsTheFirstImage_data();
    void hotspotFollowsTheFirstImage();
    void hotspotRowNeedsACursorOfTwo_data();
    void hotspotRowNeedsACursorOfTwo();
};

// 256 -> 48, 32, 16: every pixel of the 32 and the 16 covers the four
// pixels of the pattern alike, so each is their alpha-weighted mean. The
// new images go between by size, at 32 bits, and Save writes them all with
// the 256 untouched.
void TestFamilySizes::shrinksByAreaWithAlpha() {
    Fixture f;
    const QImage source = checkered(256);
    f.open("one.ico", oneImage(source, true));
    const QByteArray original = readAll(f.path("one.ico"));
    f.d.everySizes.push_back(QList<int>{16, 32, 48});
    mnuEverySize_Click(f.e);
    QVERIFY(f.d.messages.empty()); // none of them was there
    QCOMPARE(f.sides(), QList<int>({256, 48, 32, 16}));
    QCOMPARE(f.e.family.current, 0);
    QCOMPARE(int(f.e.doc.IconWidth), 256);
    QVERIFY(f.e.file.Modified);

    QVERIFY(mnuNormalSave_Click(f.e));
    const QByteArray bytes = readAll(f.path("one.ico"));
    const IconFamily saved = decodeIconFamily(bytes).family;
    QCOMPARE(saved.images.size(), 4);
    QCOMPARE(blocksOf(bytes).at(0), blocksOf(original).at(0));
    // alpha (255 + 128 + 0 + 255) / 4; red (255·255 + 255·255) / 638,
    // green 255·255 / 638, blue (255·128 + 255·255) / 638, rounded.
    const QRgb mean = qRgba(204, 102, 153, 160);
    for (int i : {2, 3}) {
        const IconImage& made = saved.images.at(i);
        QCOMPARE(made.depth, 32);
        QVERIFY(!made.png);
        for (int y = 0; y < made.pixels.height(); ++y)
            for (int x = 0; x < made.pixels.width(); ++x)
                QCOMPARE(made.pixels.pixel(x, y), mean);
    }
    QCOMPARE(saved.images.at(1).pixels, resampleArea(source, QSize(48, 48)));
}

void TestFamilySizes::growsByRepeatingPixels_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("32") << 32;
    QTest::newRow("64") << 64;
    QTest::newRow("256, as PNG") << 256;
}

// A whole factor repeats each pixel exactly, alpha and all (a clear one
// comes out transparent black).
void TestFamilySizes::growsByRepeatingPixels() {
    QFETCH(int, side);
    Fixture f;
    const IconImage small = test::iconImage(16, 32, false);
    f.open("small.ico", oneImage(small.pixels, false));
    f.d.everySizes.push_back(QList<int>{side});
    mnuEverySize_Click(f.e);
    QCOMPARE(f.sides(), QList<int>({side, 16}));
    QCOMPARE(f.e.family.current, 1);
    QVERIFY(mnuNormalSave_Click(f.e));
    const IconImage grown = f.saved("small.ico").images.at(0);
    QCOMPARE(grown.png, side == 256);
    const int factor = side / 16;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb was = small.pixels.pixel(x / factor, y / factor);
            QCOMPARE(grown.pixels.pixel(x, y), qAlpha(was) ? was : 0u);
        }
}

// Start-up's one image becomes image 0 of a family first; the window offers
// every size but its own and starts with the usual ones ticked. Cancelled,
// nothing changes.
void TestFamilySizes::classicDocumentBecomesAFamily() {
    Fixture f;
    f.e.doc.picReal.setPixel(3, 4, RGB(0, 128, 0));
    mnuEverySize_Click(f.e);
    QVERIFY(f.e.family.isEmpty());
    QVERIFY(!f.e.file.Modified);
    const Dialogs::EverySizeRequest& asked = f.d.everySizeRequests.at(0);
    QCOMPARE(asked.current, 32);
    QVERIFY(asked.present.isEmpty());
    QCOMPARE(asked.checked, QList<int>({256, 48, 16}));

    f.d.everySizes.push_back(QList<int>{16, 32, 64}); // 32 is not offered
    mnuEverySize_Click(f.e);
    QCOMPARE(f.sides(), QList<int>({64, 32, 16}));
    QCOMPARE(f.e.family.current, 1);
    QCOMPARE(f.e.doc.picReal.pixel(3, 4), RGB(0, 128, 0));
    QCOMPARE(familyImageNow(f.e, 0).pixels.pixel(7, 9), qRgba(0, 128, 0, 255));
    QCOMPARE(qAlpha(familyImageNow(f.e, 0).pixels.pixel(0, 0)), 0); // the transparent colour
}

void TestFamilySizes::replacingASizeAsks_data() {
    QTest::addColumn<bool>("agreed");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// From the 256 of 16, 32, 48, 256: the 32 is there, so one question names
// it; No keeps it, Yes makes it again at its own depth. The new 20 goes
// between 16 and 32 either way, as the family runs small to large.
void TestFamilySizes::replacingASizeAsks() {
    QFETCH(bool, agreed);
    Fixture f;
    f.open("four.ico", test::fourImages(false));
    showFamilyImage(f.e, 3);
    const IconFamily before = decodeIconFamily(readAll(f.path("four.ico"))).family;
    f.d.everySizes.push_back(QList<int>{32, 20});
    f.d.answers.push_back(agreed ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    mnuEverySize_Click(f.e);
    const Dialogs::EverySizeRequest& asked = f.d.everySizeRequests.at(0);
    QCOMPARE(asked.present, QList<int>({16, 32, 48}));
    QCOMPARE(asked.current, 256);
    QVERIFY(asked.checked.isEmpty());
    QCOMPARE(f.d.messages.size(), std::size_t(1));
    QCOMPARE(f.d.messages.front().text, QStringLiteral("Replace 32 x 32?"));
    QCOMPARE(f.sides(), QList<int>({16, 20, 32, 48, 256}));
    QCOMPARE(f.e.family.current, 4);

    const FamilyImage& third = f.e.family.images.at(2);
    QCOMPARE(third.depth, 24);
    const QImage remade = flattenOnto(resampleArea(before.images.at(3).pixels, QSize(32, 32)),
                                      f.e.doc.TransparentColor);
    QCOMPARE(third.shown == remade, agreed);
    QVERIFY(mnuNormalSave_Click(f.e));
    const QByteArray bytes = readAll(f.path("four.ico"));
    QCOMPARE(f.saved("four.ico").images.size(), 5);
    QCOMPARE(f.saved("four.ico").images.at(2).depth, 24);
    QCOMPARE(blocksOf(bytes).at(2) == blocksOf(encodeIconFamily(test::fourImages(false))).at(1),
             !agreed);
}

void TestFamilySizes::hotspotFollowsTheFirstImage_data() {
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QList<QPoint>>("expected"); // at 48, 64, 16
    QTest::newRow("15,14") << QPoint(15, 14) << QList<QPoint>{{23, 21}, {30, 28}, {8, 7}};
    QTest::newRow("at the edge, kept inside")
        << QPoint(31, 31) << QList<QPoint>{{47, 47}, {62, 62}, {15, 15}};
}

// The first image's hotspot, at 32, goes to each image at its scale,
// rounded, the one on the canvas included; Save writes them.
void TestFamilySizes::hotspotFollowsTheFirstImage() {
    QFETCH(QPoint, first);
    QFETCH(QList<QPoint>, expected);
    Fixture f;
    IconFamily cursor;
    cursor.isCursor = true;
    cursor.images = {test::iconImage(32, 32, false, first), test::iconImage(48, 32, false, {1, 1}),
                     test::iconImage(64, 32, false, {2, 2}),
                     test::iconImage(16, 32, false, {3, 3})};
    f.open("arrow.cur", cursor);
    showFamilyImage(f.e, 1);
    mnuScaleHotspot_Click(f.e);
    QVERIFY(f.e.file.Modified);
    QCOMPARE(f.e.file.hotspot, std::optional<QPoint>(expected.at(0)));
    QVERIFY(mnuNormalSave_Click(f.e));
    const IconFamily saved = f.saved("arrow.cur");
    QVERIFY(saved.isCursor);
    QCOMPARE(saved.images.at(0).hotspot, first);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(saved.images.at(i).hotspot, expected.at(i - 1));
}

void TestFamilySizes::hotspotRowNeedsACursorOfTwo_data() {
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<int>("images");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("cursor of two") << true << 2 << true;
    QTest::newRow("cursor of one") << true << 1 << false;
    QTest::newRow("icon of two") << false << 2 << false;
    QTest::newRow("classic image") << false << 0 << false;
}

void TestFamilySizes::hotspotRowNeedsACursorOfTwo() {
    QFETCH(bool, cursor);
    QFETCH(int, images);
    QFETCH(bool, enabled);
    Fixture f;
    if (images > 0) {
        IconFamily family;
        family.isCursor = cursor;
        for (int i = 0; i < images; ++i)
            family.images << test::iconImage(16 << i, 32, false, {1, 1});
        f.open(cursor ? "some.cur" : "some.ico", family);
    }
    QCOMPARE(canScaleHotspot(f.e), enabled);
    if (enabled) return;
    mnuScaleHotspot_Click(f.e);
    QVERIFY(!f.e.file.Modified);
}

QTEST_MAIN(TestFamilySizes)
#include "tst_family_sizes.moc"
