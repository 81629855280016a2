// The depth an image is written at: Save As of one image at 32 bits with
// alpha, and Image > Image Depth on one image or every image, as BMP or PNG,
// reduced only by Save.

#include "document/history.h"
#include "edit/family_commands.h"
#include "edit/image_depth.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/alpha_rule.h"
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
using ImageDepth = Dialogs::ImageDepth;

namespace {

struct Fixture : test::FamilyFixture {
    Fixture() {
        e.lang.MessageTable = QStringList(60, QString());
        e.lang.MessageTable[MsgBits] = QStringLiteral("bit");
    }
};

const IconImage& originalImage(int index) {
    static const IconFamily family = decodeIconFamily(encodeIconFamily(test::fourImages(false))).family;
    return family.images.at(index);
}

// What an image with alpha becomes below 32 bits, read back: clear under
// 128, else blended over the transparent colour and opaque (colours of 24 bits).
QImage reducedTo24(const QImage& argb, Colour transparent) {
    QImage out(argb.size(), QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            out.setPixel(x, y, qAlpha(p) < 128 ? 0u : overTransparent(p, toQRgb(transparent)));
        }
    return out;
}

} // namespace

class TestImageDepth : public QObject {
    Q_OBJECT
  private slots:
    void oneImageSavedAt32BitsHasAlpha();
    void imageDepth_data();
    void imageDepth();
    void windowOpensOnTheImage_data();
    void windowOpensOnTheImage();
    void classicDocumentTakesTheDepth();
};

// Save As at 32 bits: clear exactly where the canvas shows the transparent
// colour; the file is then the document's own at 32 bits, Save writes it so
// again and the depth window opens on it.
void TestImageDepth::oneImageSavedAt32BitsHasAlpha() {
    Fixture f;
    for (int x = 0; x < 32; ++x) f.e.doc.picReal.setPixel(x, 5, RGB(200, 30, 60));
    f.e.doc.picReal.setPixel(7, 9, RGB(0, 0, 0));
    QImage drawn = f.e.doc.picReal.toImage().copy(0, 0, 32, 32);
    f.d.files.push_back(Dialogs::FileChoice{f.path("soft.ico"), 1});
    f.d.depths.push_back(32);
    QVERIFY(mnuSave_Click(f.e));
    QCOMPARE(f.d.initialDepths.back(), 0);
    QVERIFY(f.d.messages.empty());

    const auto check = [&](const IconFamily& saved) {
        QCOMPARE(saved.images.size(), 1);
        const IconImage& image = saved.images.front();
        QCOMPARE(image.depth, 32);
        QVERIFY(!image.png);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb canvas = drawn.pixel(x, y) | 0xff000000u;
                const bool clear = canvas == (toQRgb(f.e.doc.TransparentColor) | 0xff000000u);
                QCOMPARE(image.pixels.pixel(x, y), clear ? 0u : canvas);
            }
    };
    check(f.saved("soft.ico"));
    QCOMPARE(f.e.file.depth, 32);
    QCOMPARE(f.e.file.lblPath, f.path("soft.ico"));
    QVERIFY(!f.e.file.Modified);

    f.e.doc.picReal.setPixel(7, 9, RGB(200, 30, 60));
    drawn.setPixel(7, 9, qRgb(200, 30, 60));
    f.e.file.Modified = true;
    QVERIFY(mnuNormalSave_Click(f.e));
    check(f.saved("soft.ico"));

    QVERIFY(OPEN_FILE(f.e, f.path("soft.ico")));
    QCOMPARE(f.e.file.depth, 32);
    f.d.files.push_back(Dialogs::FileChoice{f.path("again.ico"), 1});
    f.d.depths.push_back(32);
    QVERIFY(mnuSave_Click(f.e));
    QCOMPARE(f.d.initialDepths.back(), 32);
    check(f.saved("again.ico"));
}

void TestImageDepth::imageDepth_data() {
    QTest::addColumn<int>("shown"); // the image on the canvas
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("png");
    QTest::addColumn<bool>("every");
    QTest::newRow("16 px to 4 bits") << 0 << 4 << false << false;
    QTest::newRow("48 px to 24 bits") << 2 << 24 << false << false;
    QTest::newRow("48 px to PNG") << 2 << 32 << true << false;
    QTest::newRow("256 px PNG to BMP") << 3 << 32 << false << false;
    QTest::newRow("every image to 24 bits") << 0 << 24 << false << true;
    QTest::newRow("every image to 1 bit") << 3 << 1 << false << true;
    QTest::newRow("every image to PNG") << 1 << 32 << true << true;
}

// Written as asked, the other images as they were read; the canvas keeps
// its pixels until Save, which reduces them by the alpha rule; the strip
// says the depth.
void TestImageDepth::imageDepth() {
    QFETCH(int, shown);
    QFETCH(int, depth);
    QFETCH(bool, png);
    QFETCH(bool, every);
    Fixture f;
    f.openFour();
    showFamilyImage(f.e, shown);
    const QImage canvas = f.e.doc.picReal.toImage();
    const int undoSteps = int(f.e.history.UndoSteps.size());
    f.d.imageDepths.push_back(ImageDepth{depth, png, every});
    mnuImageDepth_Click(f.e);
    QCOMPARE(f.d.imageDepthRequests.back().second, true);
    QVERIFY(f.e.file.Modified);
    QCOMPARE(f.e.doc.picReal.toImage(), canvas);
    QCOMPARE(int(f.e.history.UndoSteps.size()), undoSteps);
    const QString kind = png ? QStringLiteral("PNG") : QStringLiteral("%1 bit").arg(depth);
    for (int i = 0; i < 4; ++i) {
        if (!every && i != shown) continue;
        const int side = originalImage(i).pixels.width();
        QCOMPARE(familyImageLabel(f.e, i), QString::fromUtf8("%1×%1 · ").arg(side) + kind);
    }

    QVERIFY(mnuNormalSave_Click(f.e));
    const QByteArray bytes = readAll(f.path("four.ico"));
    const IconFamily saved = f.saved("four.ico");
    QCOMPARE(saved.images.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const IconImage& image = saved.images.at(i);
        if (!every && i != shown) {
            QCOMPARE(blocksOf(bytes).at(i), blocksOf(f.original).at(i));
            continue;
        }
        QCOMPARE(image.depth, depth);
        QCOMPARE(image.png, png);
        const QImage& was = originalImage(i).pixels;
        if (depth == 32) QCOMPARE(image.pixels, was);
        if (depth == 24) QCOMPARE(image.pixels, reducedTo24(was, f.e.doc.TransparentColor));
        for (int y = 0; y < was.height(); ++y) // clear where and only where alpha was under 128
            for (int x = 0; x < was.width(); ++x)
                if (depth < 32) QCOMPARE(qAlpha(image.pixels.pixel(x, y)) == 0, qAlpha(was.pixel(x, y)) < 128);
    }
    QCOMPARE(f.e.family.current, shown);
    QCOMPARE(f.e.file.depth, depth);
    if (depth < 24) QVERIFY(f.e.doc.picReal.toImage() != canvas); // Save showed the reduced colours
    QCOMPARE(familyImageLabel(f.e, shown), QString::fromUtf8("%1×%1 · ").arg(originalImage(shown).pixels.width()) + kind);
}

void TestImageDepth::windowOpensOnTheImage_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("png");
    QTest::newRow("16 px at 8 bits") << 0 << 8 << false;
    QTest::newRow("48 px at 32 bits, BMP") << 2 << 32 << false;
    QTest::newRow("256 px PNG") << 3 << 32 << true;
}

// The window opens on the image's own depth and storage; Cancel and a
// choice that changes nothing leave the document unmodified.
void TestImageDepth::windowOpensOnTheImage() {
    QFETCH(int, shown);
    QFETCH(int, depth);
    QFETCH(bool, png);
    Fixture f;
    f.openFour();
    showFamilyImage(f.e, shown);
    mnuImageDepth_Click(f.e); // cancelled
    f.d.imageDepths.push_back(ImageDepth{depth, png, false});
    mnuImageDepth_Click(f.e);
    QCOMPARE(f.d.imageDepthRequests.size(), std::size_t(2));
    for (const auto& [initial, several] : f.d.imageDepthRequests) {
        QCOMPARE(initial.depth, depth);
        QCOMPARE(initial.png, png);
        QVERIFY(several);
    }
    QVERIFY(!f.e.file.Modified);
}

// Start-up's one image: the window opens on the depth Save would write and
// offers no other images; at 32 bits the document becomes a family of its
// one image and Save As opens the depth window on 32.
void TestImageDepth::classicDocumentTakesTheDepth() {
    Fixture f;
    f.e.doc.picReal.setPixel(1, 1, RGB(0, 0, 255));
    f.d.imageDepths.push_back(ImageDepth{32, false, true});
    mnuImageDepth_Click(f.e);
    QCOMPARE(f.d.imageDepthRequests.front().first.depth, f.e.file.SaveDepth);
    QVERIFY(!f.d.imageDepthRequests.front().second);
    QCOMPARE(f.e.family.count(), 1);
    QCOMPARE(f.e.file.depth, 32);
    QCOMPARE(familyImageLabel(f.e, 0), QString::fromUtf8("32×32 · 32 bit"));
    f.d.files.push_back(Dialogs::FileChoice{f.path("one.ico"), 1});
    f.d.depths.push_back(32);
    QVERIFY(mnuNormalSave_Click(f.e));
    QCOMPARE(f.d.initialDepths.back(), 32);
    const IconFamily saved = f.saved("one.ico");
    QCOMPARE(saved.images.size(), 1);
    QCOMPARE(saved.images.front().depth, 32);
    QCOMPARE(saved.images.front().pixels.pixel(1, 1), qRgba(0, 0, 255, 255));
    QCOMPARE(saved.images.front().pixels.pixel(0, 0), 0u);
}

QTEST_MAIN(TestImageDepth)
#include "tst_image_depth.moc"
