// Pictures opened from disk: Qt's formats, our icons and cursors, metafiles,
// and the files that must be refused with a reason.

#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/metafile.h"
#include "formats/picture_loader.h"
#include "formats/xcursor_codec.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

#include "support/bytes.h"

using namespace pv;
using pv::test::put16;
using pv::test::put32;

namespace {

const Colour Transparent = RGB(0, 128, 128);


// 20 x 10: red left half, blue right half, a green pixel at (3, 2).
QImage sample() {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    image.setPixel(3, 2, qRgb(0, 255, 0));
    return image;
}

// A 4 x 2 GIF with four table colours and index 3 transparent. The LZW
// stream sends a clear code before every two pixels, so every code stays
// 3 bits wide and no table entry is ever used.
QByteArray tinyGif() {
    QByteArray gif("GIF89a", 6);
    // fromHex skips the blanks that separate the fields.
    gif += QByteArray::fromHex("0400 0200 81 00 00");          // 4 x 2 screen, 4-colour table
    gif += QByteArray::fromHex("ff0000 00ff00 0000ff ffffff"); // colours 0..3
    gif += QByteArray::fromHex("21f904 01 0000 03 00");        // index 3 transparent
    gif += QByteArray::fromHex("2c 0000 0000 0400 0200 00");   // image descriptor
    const int pixels[] = {0, 1, 2, 3, 3, 2, 1, 0};
    QList<int> codes;
    for (int i = 0; i < 8; i += 2)
        codes << 4 << pixels[i] << pixels[i + 1];
    codes << 5; // end of information
    QByteArray data;
    quint32 buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= quint32(code) << bits;
        for (bits += 3; bits >= 8; bits -= 8, buffer >>= 8)
            data.append(char(buffer & 0xFF));
    }
    if (bits) data.append(char(buffer & 0xFF));
    gif.append(char(2)); // minimum code size
    gif.append(char(data.size()));
    gif += data;
    gif += QByteArray::fromHex("00"
                               "3b");
    return gif;
}

// A BMP whose header claims `width` x `height` at 24 bits and holds a few bytes.
QByteArray forgedBmp(int width, int height) {
    return test::bmpHeaders(width, height, 24, 54 + 16) + QByteArray(16, '\0');
}

// A placeable metafile of `width` x `height` units at `inch` units an inch,
// its left half a red rectangle (96 x 64 pixels at 96 dpi by default).
QByteArray redHalfMetafile(int width = 1440, int height = 960, int inch = 1440) {
    QByteArray b(22, '\0');
    put32(b, 0, 0x9AC6CDD7u);
    put16(b, 10, width);  // right
    put16(b, 12, height); // bottom
    put16(b, 14, inch);   // units per inch
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= test::u16(b, 2 * i);
    put16(b, 20, sum);
    const auto record = [&b](quint16 function, const QList<quint16>& params) {
        const qsizetype at = b.size();
        b.resize(at + 6 + 2 * params.size());
        put32(b, at, quint32(3 + params.size()));
        put16(b, at + 4, function);
        for (int i = 0; i < params.size(); ++i)
            put16(b, at + 6 + 2 * i, params[i]);
    };
    const qsizetype header = b.size();
    b.resize(header + 18);                                // METAHEADER, filled in below
    record(0x020B, {0, 0});                               // SetWindowOrg(y, x)
    record(0x020C, {quint16(height), quint16(width)});    // SetWindowExt(y, x)
    record(0x02FC, {0, 0x00FF, 0x0000, 0});               // CreateBrushIndirect: solid, red
    record(0x012D, {0});                                  // SelectObject
    record(0x041B, {quint16(height), quint16(width / 2), 0, 0}); // Rectangle(b, r, t, l)
    record(0x0000, {});                                   // EOF
    put16(b, header, 1);
    put16(b, header + 2, 9);
    put16(b, header + 4, 0x0300);
    put32(b, header + 6, quint32((b.size() - header) / 2));
    put16(b, header + 10, 1);
    put32(b, header + 12, 7);
    return b;
}

// A PNG of only its signature and header chunk: enough to be judged by size.
QByteArray pngHeader(quint32 width, quint32 height) {
    QByteArray b = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8; // bits
    ihdr[9] = 6; // RGBA
    b += ihdr;
    quint32 sum = 0xFFFFFFFFu; // CRC-32 of type and data, as PNG has it
    for (const char c : QByteArray("IHDR") + ihdr) {
        sum ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            sum = (sum >> 1) ^ (0xEDB88320u & (0u - (sum & 1)));
    }
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(~sum, crc.data());
    return b + crc;
}

// An X11 cursor of one image per nominal size listed, in that order, each a
// square of that side in its own grey (the size), its hotspot (1, index),
// its top-left pixel of alpha 100 and the next of alpha 200.
QByteArray xcursorOf(const QList<int>& sizes) {
    QList<XcursorFrame> frames;
    for (int i = 0; i < sizes.size(); ++i) {
        QImage image(sizes[i], sizes[i], QImage::Format_ARGB32);
        image.fill(qRgb(sizes[i], sizes[i], sizes[i]));
        image.setPixel(0, 0, qRgba(200, 0, 0, 100));
        image.setPixel(1, 0, qRgba(0, 0, 250, 200));
        frames.append({sizes[i], image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                       QPoint(1, i), 50});
    }
    return encodeXcursor(frames);
}

bool near(QRgb a, QRgb b, int tolerance) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void qtFormats_data();
    void qtFormats();
    void gifTransparency();
    void pngAlpha();
    void icons_data();
    void icons();
    void xcursors_data();
    void xcursors();
    void metafile();
    void largeMetafileDrawnSmaller();
    void refusals_data();
    void refusals();

  private:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        return test::writeBytes(path, bytes) ? path : QString();
    }
    QTemporaryDir m_dir;
};

void TestPictureLoader::qtFormats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("bmp") << "a.bmp" << 0;
    QTest::newRow("png") << "a.png" << 0;
    QTest::newRow("jpeg") << "a.jpg" << 40;
    QTest::newRow("jpeg named .bmp") << "jpeg-inside.bmp" << 40;
}

void TestPictureLoader::qtFormats() {
    QFETCH(QString, name);
    QFETCH(int, tolerance);
    const QString path = m_dir.filePath(name);
    QVERIFY(sample().save(path, tolerance ? "JPG" : nullptr, 100));
    const LoadedPicture p = loadPicture(path, Transparent);
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.size(), QSize(20, 10));
    QCOMPARE(p.image.format(), QImage::Format_RGB32);
    QVERIFY(near(p.image.pixel(1, 8), qRgb(255, 0, 0), tolerance));
    QVERIFY(near(p.image.pixel(18, 1), qRgb(0, 0, 255), tolerance));
    if (!tolerance) QCOMPARE(p.image.pixel(3, 2), qRgb(0, 255, 0));
}

void TestPictureLoader::gifTransparency() {
    const LoadedPicture p = loadPicture(write("t.gif", tinyGif()), Transparent);
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.size(), QSize(4, 2));
    const QRgb clear = toQRgb(Transparent);
    const QList<QRgb> expected{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), clear,
                               clear,           qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(p.image.pixel(i % 4, i / 4), expected[i]);
}

void TestPictureLoader::pngAlpha() {
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 0));
    image.setPixel(1, 0, qRgba(255, 255, 255, 127));
    image.setPixel(2, 0, qRgba(255, 255, 255, 128)); // blended onto the transparent colour
    image.setPixel(3, 0, qRgba(10, 20, 30, 255));
    const QString path = m_dir.filePath("alpha.png");
    QVERIFY(image.save(path));
    const LoadedPicture p = loadPicture(path, Transparent);
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.pixel(0, 0), toQRgb(Transparent));
    QCOMPARE(p.image.pixel(1, 0), toQRgb(Transparent));
    QCOMPARE(p.image.pixel(2, 0), qRgb(128, 192, 192));
    QCOMPARE(p.image.pixel(3, 0), qRgb(10, 20, 30));
}

void TestPictureLoader::icons_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("cursor");
    // With .ani in the name, the picture is an animated cursor's first frame.
    QTest::addColumn<QString>("name");
    // The 1-bit entry carries wPlanes 5, which Qt's own detection refuses.
    QTest::newRow("1-bit icon") << 1 << false << "i.ico";
    QTest::newRow("24-bit icon") << 24 << false << "i.ico";
    QTest::newRow("24-bit cursor") << 24 << true << "c.cur";
    QTest::newRow("animated cursor") << 8 << true << "a.ani";
    QTest::newRow("animated cursor by its bytes") << 8 << true << "a.ani.data";
}

void TestPictureLoader::icons() {
    QFETCH(int, depth);
    QFETCH(bool, cursor);
    QFETCH(QString, name);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int i = 0; i < 16; ++i)
        image.setPixel(i, i, qRgb(0, 0, 0));
    for (int x = 0; x < 16; ++x)
        image.setPixel(x, 15, toQRgb(Transparent));
    QByteArray bytes = encodeIcon(image, Transparent, depth);
    if (cursor) bytes = encodeCursor(bytes, 3, 4);
    QVERIFY(!bytes.isEmpty());
    if (name.contains(".ani")) {
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        bytes = encodeAni({bytes, encodeCursor(encodeIcon(red, Transparent, 24), 9, 9)}, 6);
    }
    const LoadedPicture p = loadPicture(write(name, bytes), Transparent);
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.size(), QSize(16, 16));
    QCOMPARE(p.image.pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(p.image.pixel(5, 6), qRgb(255, 255, 255));
    QCOMPARE(p.image.pixel(7, 15), toQRgb(Transparent));
    QCOMPARE(p.hotspot, cursor ? std::optional<QPoint>(QPoint(3, 4)) : std::nullopt);
}

void TestPictureLoader::xcursors_data() {
    QTest::addColumn<QList<int>>("sizes"); // nominal, in file order
    QTest::addColumn<int>("opened");       // the index of the image opened
    QTest::newRow("32 among others") << QList<int>{48, 16, 32, 24} << 2;
    QTest::newRow("no 32: the smallest above") << QList<int>{16, 64, 48, 24} << 2;
    QTest::newRow("all below: the largest") << QList<int>{16, 24, 20} << 1;
    QTest::newRow("animation: its first frame") << QList<int>{24, 32, 32, 32, 48} << 1;
    QTest::newRow("only a large one, at its size") << QList<int>{96} << 0;
}

// By content alone, whatever the name: X11 cursors carry no extension.
void TestPictureLoader::xcursors() {
    QFETCH(QList<int>, sizes);
    QFETCH(int, opened);
    const QByteArray bytes = xcursorOf(sizes);
    QVERIFY(!bytes.isEmpty());
    for (const QString name : {"left_ptr", "cursor.png"}) {
        const LoadedPicture p = loadPicture(write(name, bytes), Transparent);
        QVERIFY2(p.ok(), qPrintable(p.error));
        const int side = sizes[opened];
        QCOMPARE(p.image.size(), QSize(side, side));
        QCOMPARE(p.image.format(), QImage::Format_RGB32);
        QCOMPARE(p.image.pixel(side - 1, side - 1), qRgb(side, side, side));
        QCOMPARE(p.hotspot, std::optional<QPoint>(QPoint(1, opened)));
        // The alpha rule: below 128 transparent, above blended over it.
        QCOMPARE(p.image.pixel(0, 0), toQRgb(Transparent));
        QVERIFY(near(p.image.pixel(1, 0), overTransparent(qRgba(0, 0, 250, 200), toQRgb(Transparent)), 2));
    }
}

void TestPictureLoader::metafile() {
    const LoadedPicture p = loadPicture(write("m.wmf", redHalfMetafile()), Transparent);
    if (p.error == "metafiles are not supported in this build") QSKIP("built without libwmf");
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.size(), QSize(96, 64));
    QCOMPARE(p.image.pixel(20, 32), qRgb(255, 0, 0));
    QVERIFY(p.image.pixel(80, 32) != qRgb(255, 0, 0));
}

void TestPictureLoader::largeMetafileDrawnSmaller() {
    // 8192 x 4096 pixels at 96 dpi: drawn within the budget, proportions kept.
    const LoadedPicture p = loadPicture(write("big.wmf", redHalfMetafile(8192, 4096, 96)), Transparent);
    if (p.error == "metafiles are not supported in this build") QSKIP("built without libwmf");
    QVERIFY2(p.ok(), qPrintable(p.error));
    QCOMPARE(p.image.size(), QSize(1448, 724));
    QVERIFY(qint64(p.image.width()) * p.image.height() <= MaxMetafilePixels);
    QCOMPARE(p.image.pixel(100, 362), qRgb(255, 0, 0));
    QVERIFY(p.image.pixel(1300, 362) != qRgb(255, 0, 0));
}

void TestPictureLoader::refusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray garbage = QByteArray("not a picture at all, only words ").repeated(8);
    QTest::newRow("missing file") << "" << QByteArray() << "cannot find the file gone.bmp";
    QTest::newRow("folder") << "folder" << QByteArray() << "folder is a folder";
    // Open, Recent Files and the command line meet these through loadPicture:
    // neither may wait or fill the memory.
    QTest::newRow("pipe") << "pipe.ico" << QByteArray() << "pipe.ico is a named pipe (FIFO)";
    QTest::newRow("endless device") << "zero.cur" << QByteArray() << "zero.cur is a device";
    QTest::newRow("garbage named .bmp") << "junk.bmp" << garbage << "junk.bmp is not a picture";
    QTest::newRow("garbage named .ico") << "junk.ico" << garbage << "";
    QTest::newRow("garbage named .wmf") << "junk.wmf" << garbage << "metafile";
    QTest::newRow("garbage named .ani") << "junk.ani" << garbage << "";
    QTest::newRow("animated cursor of no cursor")
        << "words.ani" << encodeAni({garbage}, 1) << "frame 0 is not an icon or cursor: ";
    QTest::newRow("forged 100000 x 100000 bitmap")
        << "huge.bmp" << forgedBmp(100000, 100000) << "too large (100000 x 100000 pixels";
    QTest::newRow("just over the limit")
        << "wide.bmp" << forgedBmp(MaxPictureSide + 1, 1) << "too large";
    QTest::newRow("8192 x 8192 bitmap: too many pixels")
        << "square.bmp" << forgedBmp(8192, 8192) << "too large (8192 x 8192 pixels";
    // Qt's GIF reader sizes its canvas by the screen, not by the first frame.
    QTest::newRow("GIF screen 58372 wide")
        << "wide.gif" << QByteArray(tinyGif()).replace(6, 2, QByteArray("\x04\xE4", 2))
        << "too large (58372 x 2 pixels";
    // Qt's own memory ceiling used to trip first and call this one damaged.
    QTest::newRow("6000 x 6000 PNG") << "big.png" << pngHeader(6000, 6000)
                                     << "too large (6000 x 6000 pixels";
    // libpng set aside the 2 GB the text chunk claims before finding it missing.
    QTest::newRow("PNG text chunk claims 2 GB")
        << "text.png" << pngHeader(16, 16) + QByteArray::fromHex("7fffffff74455874")
        << "text.png is damaged: the data ends early";
    // The reader's own reason, after the file's name.
    const QByteArray xcursor = xcursorOf({32});
    QTest::newRow("X11 cursor cut off")
        << "cut" << xcursor.left(xcursor.size() - 8)
        << "cut is not a readable X11 cursor: image 0 is cut off";
    QByteArray huge = xcursor;
    put32(huge, 28 + 16, 100000);
    put32(huge, 28 + 20, 100000);
    QTest::newRow("X11 cursor of 100000 x 100000")
        << "huge" << huge << "huge is not a readable X11 cursor: image 0 is 100000 x 100000 pixels";
    QTest::newRow("X11 magic only") << "magic" << QByteArray("Xcur") << "magic is not a readable X11 cursor";
    // libwmf set aside 3.5 GB for the largest record the header names.
    QByteArray maxRecord(19, '\0');
    put16(maxRecord, 0, 1);
    put16(maxRecord, 2, 9);
    put16(maxRecord, 4, 0x0300);
    put32(maxRecord, 6, 9);
    put32(maxRecord, 12, 0x6FFFFFFF);
    QTest::newRow("metafile record of 3.5 GB") << "record.wmf" << maxRecord << "metafile is damaged";
}

void TestPictureLoader::refusals() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString path = m_dir.filePath("gone.bmp");
    if (name == "folder") {
        QVERIFY(QDir(m_dir.path()).mkpath(name));
        path = m_dir.filePath(name);
    } else if (name == "pipe.ico") {
        path = m_dir.filePath(name);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == "zero.cur") {
        path = m_dir.filePath(name);
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (!name.isEmpty()) {
        path = write(name, bytes);
    }
    const LoadedPicture p = loadPicture(path, Transparent);
    QVERIFY(!p.ok());
    QVERIFY(p.image.isNull());
    QVERIFY(!p.error.isEmpty());
    QVERIFY2(p.error.contains(error), qPrintable(p.error));
}

QTEST_MAIN(TestPictureLoader)
#include "tst_picture_loader.moc"
