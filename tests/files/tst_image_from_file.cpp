// Image > Add Image from File: pictures come in at their size with their
// alpha (larger ones fitted into 256), SVG drawings drawn smoothly at the
// family's sizes, icon files with every image; a file that gives nothing
// says so once and changes nothing; Save writes every image.

#include "edit/family_commands.h"
#include "files/image_from_file.h"
#include "files/save_commands.h"
#include "formats/area_resample.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "tools/tool_state.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace pv;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

const QByteArray Circle = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>\n"
                          "  <circle cx='8' cy='8' r='6' fill='#c00000'/></svg>";

// Alpha across, colours down: the first column clear, the last opaque.
QImage alphaPicture(int w, int h) {
    QImage im(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.setPixel(x, y, x == 0 ? 0u : qRgba(200, y * 255 / h, 40, x * 255 / (w - 1)));
    return im;
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A GIF89a of four colours whose index `clear` is transparent. Each pixel
// follows a clear code, so the codes stay three bits wide.
QByteArray gifOf(int w, int h, const QList<int>& indices, const QList<QRgb>& palette, int clear) {
    QByteArray gif("GIF89a");
    auto word = [&gif](int v) { gif.append(char(v & 0xff)).append(char(v >> 8)); };
    word(w);
    word(h);
    gif.append(char(0x81)).append(char(0)).append(char(0)); // a table of 4
    for (QRgb c : palette)
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    gif.append("\x21\xF9\x04\x01\x00\x00", 6).append(char(clear)).append(char(0));
    gif.append(char(0x2C));
    word(0), word(0), word(w), word(h);
    gif.append(char(0)).append(char(2)); // no local table; minimum code size 2
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xff));
    };
    for (int index : indices)
        code(4), code(index);
    code(5);
    if (count > 0) data.append(char(bits & 0xff));
    gif.append(char(data.size())).append(data).append(char(0)).append(char(0x3B));
    return gif;
}

struct Fixture {
    test::EditorFixture start{cmdPencil_Click};
    Editor& e = start.editor;
    test::ScriptedDialogs& d = start.dialogs;
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QString file(const QString& name, const QByteArray& bytes) const {
        writeBytes(path(name), bytes);
        return path(name);
    }
    void add(const QString& filePath) {
        d.files.push_back(Dialogs::FileChoice{filePath, 1});
        mnuAddImageFromFile_Click(e);
    }
    const FamilyImage& image(int index) const { return e.family.images.at(index); }
};

} // namespace

class TestImageFromFile : public QObject {
    Q_OBJECT
  private slots:
    void pictureKeepsItsAlpha_data();
    void pictureKeepsItsAlpha();
    void svgIsDrawnAtTheFamilysSizes();
    void iconFileAddsEveryImage();
    void fileThatGivesNothingChangesNothing_data();
    void fileThatGivesNothingChangesNothing();
    void saveWritesEveryImage();
};

void TestImageFromFile::pictureKeepsItsAlpha_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");
    const QImage small = alphaPicture(20, 12);
    QTest::newRow("PNG with alpha") << pngOf(small) << small;
    const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 200, 0), qRgb(9, 9, 9)};
    const QList<int> indices{0, 1, 2, 3, 3, 2, 1, 0, 1, 3, 0, 2};
    QImage gif(4, 3, QImage::Format_ARGB32);
    for (int i = 0; i < indices.size(); ++i)
        gif.setPixel(i % 4, i / 4, indices[i] == 3 ? 0u : palette[indices[i]]);
    QTest::newRow("GIF with a transparent colour") << gifOf(4, 3, indices, palette, 3) << gif;
    const QImage wide = alphaPicture(300, 150);
    QTest::newRow("300 x 150 fitted into 256")
        << pngOf(wide) << resampleArea(wide, QSize(256, 128));
}

// Each pixel's alpha as the file has it; the new image is 32-bit, PNG at
// 256, on the canvas and after the others.
void TestImageFromFile::pictureKeepsItsAlpha() {
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    Fixture f;
    f.add(f.file(QStringLiteral("picture"), bytes));
    QVERIFY(f.d.messages.empty());
    QCOMPARE(f.e.family.count(), 2);
    QCOMPARE(f.e.family.current, 1);
    QCOMPARE(QSize(f.e.doc.IconWidth, f.e.doc.IconHeight), expected.size());
    const FamilyImage& added = f.image(1);
    QCOMPARE(added.stored.pixels, expected);
    QCOMPARE(added.depth, 32);
    QCOMPARE(added.stored.png, expected.width() == 256);
    QVERIFY(added.vectorSource.isEmpty());
    QVERIFY(f.e.file.Modified);
}

// At 256 and at the document's 32: clear in the corner, opaque inside, soft
// at the rim; both remember the drawing.
void TestImageFromFile::svgIsDrawnAtTheFamilysSizes() {
    Fixture f;
    f.add(f.file(QStringLiteral("circle.svg"), Circle));
    QVERIFY(f.d.messages.empty());
    QCOMPARE(f.e.family.count(), 3);
    QCOMPARE(f.e.family.current, 1);
    for (int side : {256, 32}) {
        const FamilyImage& drawn = f.image(side == 256 ? 1 : 2);
        const QImage& pixels = drawn.stored.pixels;
        QCOMPARE(pixels.size(), QSize(side, side));
        QCOMPARE(qAlpha(pixels.pixel(0, 0)), 0);
        QCOMPARE(pixels.pixel(side / 2, side / 2), qRgba(0xc0, 0, 0, 255));
        bool soft = false;
        for (int y = 0; y < side && !soft; ++y)
            for (int x = 0; x < side && !soft; ++x)
                soft = qAlpha(pixels.pixel(x, y)) % 255 != 0;
        QVERIFY2(soft, "the rim is antialiased");
        QCOMPARE(drawn.vectorSource, Circle);
        QCOMPARE(drawn.depth, 32);
    }
}

// Each image as the file holds it, at its own depth.
void TestImageFromFile::iconFileAddsEveryImage() {
    Fixture f;
    IconFamily three;
    three.images = {test::iconImage(16, 8, false), test::iconImage(48, 24, false),
                    test::iconImage(64, 32, true)};
    const QByteArray bytes = encodeIconFamily(three);
    f.add(f.file(QStringLiteral("three.ico"), bytes));
    QVERIFY(f.d.messages.empty());
    QCOMPARE(f.e.family.count(), 4);
    QCOMPARE(f.e.family.current, 1);
    const IconFamily read = decodeIconFamily(bytes).family;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.image(i + 1).stored.pixels, read.images.at(i).pixels);
        QCOMPARE(f.image(i + 1).depth, read.images.at(i).depth);
        QCOMPARE(f.image(i + 1).stored.png, read.images.at(i).png);
    }
}

void TestImageFromFile::fileThatGivesNothingChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: a FIFO
    QTest::addColumn<QString>("said");
    QTest::newRow("FIFO") << "pipe.png" << QByteArray()
                          << "pipe.png is a named pipe (FIFO), not a picture";
    QTest::newRow("broken PNG") << "broken.png" << pngOf(alphaPicture(8, 8)).left(60) << "damaged";
    QTest::newRow("not a picture")
        << "notes.png" << QByteArray("just some words") << "not a picture";
    QTest::newRow("bad SVG") << "bad.svg"
                             << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><circle")
                             << "bad.svg";
    QTest::newRow("SVG naming another file")
        << "linked.svg"
        << QByteArray(
               "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
               "viewBox='0 0 8 8'><image xlink:href='pic.png' width='8' height='8'/></svg>")
        << "another file";
}

// One message naming why, and the document as it was: still one classic image.
void TestImageFromFile::fileThatGivesNothingChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    Fixture f;
    writeBytes(f.path(QStringLiteral("pic.png")), pngOf(alphaPicture(8, 8)));
    if (bytes.isEmpty())
        QCOMPARE(mkfifo(QFile::encodeName(f.path(name)).constData(), 0600), 0);
    else
        f.file(name, bytes);
    const std::vector<Colour> before = test::imagePixels(f.e);
    f.add(f.path(name));
    QCOMPARE(f.d.messages.size(), size_t(1));
    QVERIFY2(f.d.messages.front().text.contains(said), qPrintable(f.d.messages.front().text));
    QVERIFY(f.e.family.isEmpty());
    QVERIFY(!f.e.file.Modified);
    QCOMPARE(test::imagePixels(f.e), before);
}

// The start-up image, a picture with alpha and an SVG's two go out as read
// by the family reader, each added one exactly as it was added.
void TestImageFromFile::saveWritesEveryImage() {
    Fixture f;
    const QImage picture = alphaPicture(20, 12);
    f.add(f.file(QStringLiteral("a.png"), pngOf(picture)));
    f.add(f.file(QStringLiteral("b.svg"), Circle));
    QCOMPARE(f.e.family.count(), 4);
    f.d.files.push_back(Dialogs::FileChoice{f.path(QStringLiteral("out.ico")), 1});
    QVERIFY(mnuNormalSave_Click(f.e));
    const DecodedIconFamily saved = decodeIconFamily(readAll(f.path(QStringLiteral("out.ico"))));
    QVERIFY2(saved.ok(), qPrintable(saved.error));
    QCOMPARE(saved.family.images.size(), 4);
    QCOMPARE(saved.family.images.at(0).pixels.size(), QSize(32, 32));
    QCOMPARE(saved.family.images.at(1).pixels, picture);
    QCOMPARE(saved.family.images.at(2).pixels.size(), QSize(256, 256));
    QVERIFY(saved.family.images.at(2).png);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(saved.family.images.at(i).pixels, f.image(i).stored.pixels);
    QCOMPARE(f.image(2).vectorSource, Circle); // kept when the written file is read back
}

QTEST_MAIN(TestImageFromFile)
#include "tst_image_from_file.moc"
