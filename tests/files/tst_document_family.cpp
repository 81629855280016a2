// An icon or cursor of several images, or of one with alpha, is the
// document's own file: Save writes every image back, the one on the canvas
// as edited and every other as it was read.

#include "document/history.h"
#include "files/document_file.h"
#include "files/open_commands.h"
#include "files/save_commands.h"
#include "formats/icon_dir_entry.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "support/test_pictures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::readAll;
using pv::test::writeBytes;
using pv::test::blocksOf;
using pv::test::fourImages;

namespace {

IconImage image(int side, int depth, bool png, QPoint hotspot = {}) {
    return test::iconImage(side, depth, png, hotspot);
}

struct Fixture {
    test::EditorFixture start;
    Editor& e = start.editor;
    test::ScriptedDialogs& d = start.dialogs;
    QTemporaryDir dir;
    Fixture() { e.file.tempIconPath = dir.filePath(QStringLiteral("scratch/temp.ico")); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void edit(QPoint at, Colour colour) {
        e.doc.picReal.setPixel(at.x(), at.y(), colour);
        RecordStep(e);
        e.file.Modified = true;
    }
    // Save asks nothing and writes the file the document came from.
    void save() {
        QVERIFY(mnuNormalSave_Click(e));
        QVERIFY(d.fileRequests.empty());
        QVERIFY(d.messages.empty());
        QVERIFY(d.initialHotspots.empty());
        QVERIFY(!e.file.Modified);
    }
};

} // namespace

class TestDocumentFamily : public QObject {
    Q_OBJECT
  private slots:
    void saveWritesEveryImageBack_data();
    void saveWritesEveryImageBack();
    void untouchedFileIsWrittenAsRead_data();
    void untouchedFileIsWrittenAsRead();
    void untouchedPaletteIsKept();
    void alphaOfOneImageIsKept();
    void invertedPixelsAreKept_data();
    void invertedPixelsAreKept();
    void saveAsWritesEveryImage();
};

void TestDocumentFamily::saveWritesEveryImageBack_data() {
    QTest::addColumn<bool>("cursor");
    QTest::newRow("icon") << false;
    QTest::newRow("cursor") << true;
}

void TestDocumentFamily::saveWritesEveryImageBack() {
    QFETCH(bool, cursor);
    Fixture f;
    const QString file = f.path(cursor ? "four.cur" : "four.ico");
    const QByteArray original = encodeIconFamily(fourImages(cursor));
    QVERIFY(writeBytes(file, original));
    const DecodedIconFamily before = decodeIconFamily(original);
    QVERIFY(before.ok());

    QVERIFY(OPEN_FILE(f.e, file));
    QCOMPARE(f.e.file.lblPath, file);
    QCOMPARE(f.e.doc.IconWidth, 16); // the first image is on the canvas
    QCOMPARE(f.e.file.depth, 8);
    QCOMPARE(f.e.family.count(), 4);
    f.edit({5, 3}, RGB(255, 255, 255));
    f.save();

    const QByteArray saved = readAll(file);
    const DecodedIconFamily after = decodeIconFamily(saved);
    QVERIFY(after.ok());
    QCOMPARE(after.family.isCursor, cursor);
    QCOMPARE(after.family.images.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const IconImage& was = before.family.images.at(i);
        const IconImage& now = after.family.images.at(i);
        QCOMPARE(now.depth, was.depth);
        QCOMPARE(now.png, was.png);
        if (cursor) QCOMPARE(now.hotspot, was.hotspot);
        if (i == 0) continue;
        QCOMPARE(now.pixels, was.pixels);
        QCOMPARE(blocksOf(saved).at(i), blocksOf(original).at(i));
    }
    // The edited image changed there and nowhere else.
    QImage expected = before.family.images.front().pixels;
    expected.setPixel(5, 3, qRgba(255, 255, 255, 255));
    QCOMPARE(after.family.images.front().pixels, expected);
    QCOMPARE(f.e.doc.picReal.pixel(5, 3), RGB(255, 255, 255)); // as the file now holds it

    // A second Save starts from the file as written.
    f.edit({6, 3}, RGB(0, 0, 0));
    f.save();
    const DecodedIconFamily again = decodeIconFamily(readAll(file));
    QCOMPARE(again.family.images.size(), 4);
    QCOMPARE(again.family.images.at(0).pixels.pixel(5, 3), qRgba(255, 255, 255, 255));
    QCOMPARE(again.family.images.at(0).pixels.pixel(6, 3), qRgba(0, 0, 0, 255));
    QCOMPARE(again.family.images.at(3).pixels, before.family.images.at(3).pixels);
}

void TestDocumentFamily::untouchedFileIsWrittenAsRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("four-image icon") << encodeIconFamily(fourImages(false)) << "a.ico";
    QTest::newRow("four-image cursor") << encodeIconFamily(fourImages(true)) << "a.cur";
    IconFamily one;
    one.images = {image(32, 32, false)};
    QTest::newRow("one 32-bit image") << encodeIconFamily(one) << "b.ico";
    one.images = {image(48, 32, true)};
    QTest::newRow("one PNG image") << encodeIconFamily(one) << "c.ico";
    IconFamily large; // four 256 px bitmaps: past a megabyte
    for (int i = 0; i < 4; ++i) large.images << image(256, 32, false);
    QTest::newRow("four 256 px bitmaps") << encodeIconFamily(large) << "large.ico";
}

// Opening and saving changes no byte.
void TestDocumentFamily::untouchedFileIsWrittenAsRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    Fixture f;
    QVERIFY(!bytes.isEmpty());
    QVERIFY(writeBytes(f.path(name), bytes));
    QVERIFY(OPEN_FILE(f.e, f.path(name)));
    f.e.file.Modified = true;
    f.save();
    QCOMPARE(readAll(f.path(name)), bytes);
}

// An 8-bit image whose colours are not our table's keeps them while the
// image on the canvas is edited.
void TestDocumentFamily::untouchedPaletteIsKept() {
    Fixture f;
    IconFamily family;
    family.images = {image(16, 24, false), image(32, 8, false)};
    QByteArray bytes = encodeIconFamily(family);
    const IconDirEntry second = readIconDirectory(bytes).entries.at(1);
    for (int entry = 0; entry < 256; ++entry) // blue, green, red, 0 after the 40-byte header
        bytes[second.imageOffset + 40 + entry * 4] = char(entry);
    const DecodedIconFamily before = decodeIconFamily(bytes);
    QVERIFY(before.ok());
    QVERIFY(before.family.images.at(1).pixels != decodeIconFamily(encodeIconFamily(family)).family.images.at(1).pixels);
    QVERIFY(writeBytes(f.path("p.ico"), bytes));

    QVERIFY(OPEN_FILE(f.e, f.path("p.ico")));
    f.edit({1, 1}, RGB(255, 0, 0));
    f.save();
    const QByteArray saved = readAll(f.path("p.ico"));
    QCOMPARE(blocksOf(saved).at(1), blocksOf(bytes).at(1));
    QCOMPARE(decodeIconFamily(saved).family.images.at(1).pixels, before.family.images.at(1).pixels);
}

// A single 32-bit image: the pixels the user left keep their alpha, the
// edited one is opaque, one set to the transparent colour is clear.
void TestDocumentFamily::alphaOfOneImageIsKept() {
    Fixture f;
    IconFamily family;
    family.images = {image(32, 32, false)};
    const QByteArray bytes = encodeIconFamily(family);
    QVERIFY(writeBytes(f.path("soft.ico"), bytes));
    const QImage was = decodeIconFamily(bytes).family.images.front().pixels;

    QVERIFY(OPEN_FILE(f.e, f.path("soft.ico")));
    QCOMPARE(f.e.file.lblPath, f.path("soft.ico"));
    QCOMPARE(f.e.file.depth, 32);
    f.edit({10, 10}, RGB(0, 200, 0));
    f.edit({30, 28}, Transparent);
    f.save();
    const DecodedIconFamily after = decodeIconFamily(readAll(f.path("soft.ico")));
    QCOMPARE(after.family.images.size(), 1);
    QCOMPARE(after.family.images.front().depth, 32);
    QImage expected = was;
    expected.setPixel(10, 10, qRgba(0, 200, 0, 255));
    expected.setPixel(30, 28, qRgba(0, 0, 0, 0));
    QCOMPARE(after.family.images.front().pixels, expected);
}

void TestDocumentFamily::invertedPixelsAreKept_data() {
    QTest::addColumn<int>("depth");
    QTest::newRow("1 bit") << 1;
    QTest::newRow("4 bits") << 4;
    QTest::newRow("24 bits") << 24;
}

// A cursor of one image whose I-beam inverts the screen: Save keeps the
// inverted pixels the user did not touch.
void TestDocumentFamily::invertedPixelsAreKept() {
    QFETCH(int, depth);
    Fixture f;
    IconFamily family;
    family.isCursor = true;
    IconImage beam;
    beam.depth = depth;
    beam.hotspot = {8, 8};
    beam.pixels = QImage(16, 16, QImage::Format_ARGB32);
    beam.pixels.fill(0);
    beam.inverted = invertedMask(beam.pixels.size());
    for (int y = 2; y < 14; ++y) {
        beam.pixels.setPixel(8, y, qRgba(255, 255, 255, 0));
        beam.inverted.scanLine(y)[8] = 255;
    }
    beam.pixels.setPixel(1, 1, qRgba(0, 0, 0, 255));
    family.images = {beam};
    const QByteArray bytes = encodeIconFamily(family);
    const IconImage was = decodeIconFamily(bytes).family.images.front();
    QVERIFY(!was.inverted.isNull());
    QVERIFY(writeBytes(f.path("beam.cur"), bytes));

    QVERIFY(OPEN_FILE(f.e, f.path("beam.cur")));
    QCOMPARE(f.e.file.lblPath, f.path("beam.cur"));
    QCOMPARE(f.e.file.depth, depth);
    f.edit({1, 1}, RGB(255, 255, 255));
    f.save();
    const IconImage now = decodeIconFamily(readAll(f.path("beam.cur"))).family.images.front();
    QCOMPARE(now.depth, depth);
    QCOMPARE(now.hotspot, QPoint(8, 8));
    QCOMPARE(now.inverted, was.inverted);
    QCOMPARE(now.pixels.pixel(1, 1), qRgba(255, 255, 255, 255));
}

// Save As writes every image, without the depth window (each image keeps
// its depth), and the copy is the document's own file from then on.
void TestDocumentFamily::saveAsWritesEveryImage() {
    Fixture f;
    const QByteArray original = encodeIconFamily(fourImages(false));
    QVERIFY(writeBytes(f.path("four.ico"), original));
    QVERIFY(OPEN_FILE(f.e, f.path("four.ico")));
    f.d.files.push_back(Dialogs::FileChoice{f.path("copy.ico"), 1});
    QVERIFY(mnuSave_Click(f.e));
    QVERIFY(f.d.initialDepths.empty());
    QCOMPARE(f.e.file.lblPath, f.path("copy.ico"));
    QCOMPARE(readAll(f.path("copy.ico")), original);
    f.d.fileRequests.clear();
    f.edit({2, 2}, RGB(255, 255, 255));
    f.save();
    const QByteArray saved = readAll(f.path("copy.ico"));
    QCOMPARE(decodeIconFamily(saved).family.images.size(), 4);
    QCOMPARE(decodeIconFamily(saved).family.images.front().pixels.pixel(2, 2), qRgba(255, 255, 255, 255));
    for (int i = 1; i < 4; ++i) QCOMPARE(blocksOf(saved).at(i), blocksOf(original).at(i));
}

QTEST_MAIN(TestDocumentFamily)
#include "tst_document_family.moc"
