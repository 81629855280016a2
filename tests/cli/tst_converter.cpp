// The command-line converter run in-process: every target read back, and
// every failure one line with the right exit code.

#include "document/surface.h"
#include "formats/ico_codec.h"
#include "formats/ico_reader.h"
#include "support/test_pictures.h"
#include "support/bytes.h"
#include "support/cli_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;
using pv::test::le16;
using pv::test::picture;
using pv::test::readAll;
using pv::test::writeBytes;

namespace {

// A GIF whose LZW stream holds only literal codes: a clear code before the
// dictionary could grow past 9-bit codes. Qt reads GIF but does not write it.
QByteArray gif(const QImage& im) {
    // Colours are listed in order of first appearance and each pixel is stored as its place in
    // that list. A place must fit in one byte and the table has 256 entries, so the picture may
    // hold at most 256 distinct colours.
    QList<QRgb> colours;
    QByteArray indexes;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            // Alpha is forced to opaque so that pixels differing only in alpha share one entry;
            // the table written below has no room for alpha.
            const QRgb c = im.pixel(x, y) | 0xFF000000u;
            if (!colours.contains(c)) colours.append(c);
            indexes.append(char(colours.indexOf(c)));
        }
    QByteArray out("GIF89a");
    out += le16(im.width()) + le16(im.height());
    // 0xF7 has its top bit set for a global table, and its low three bits, 7, give 2^(7+1) = 256
    // entries. The two zeros are the background index and the aspect ratio.
    out.append(char(0xF7)).append('\0').append('\0'); // global table of 256
    // The header promises 256 entries, so the table is filled up with black however few colours
    // the picture has.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    out.append(',');
    out += le16(0) + le16(0) + le16(im.width()) + le16(im.height());
    out.append('\0').append(char(8)); // no local table; LZW minimum code size 8
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed 9 bits each, lowest bit first, and whole bytes leave as soon as they are
    // full. Code 256 on an empty buffer emits 0x00 and leaves one bit set; code 5 after it makes 1
    // | 5 << 1 = 0x0B, which is emitted, and 2 bits stay behind. Fewer than 8 bits ever wait
    // between calls.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (int i = 0; i < indexes.size(); ++i) {
        // A decoder adds an entry for each code after the first, starting at 258. With 100 pixels
        // between clears it reaches 356 at most, well below 512, where codes would widen to 10
        // bits. The stream also has to open with a clear, which i = 0 gives.
        if (i % 100 == 0) put(256);
        // Without the cast an index above 127 would turn negative where char is signed, and would
        // spoil the bits around it.
        put(uchar(indexes[i]));
    }
    // 257 ends the stream. The bits still waiting after it go out in one last byte padded with
    // zeros, or the end code would be cut short.
    put(257);
    if (count > 0) data.append(char(bits & 0xFF));
    // The data is stored in blocks of at most 255 bytes, each led by its length. A 20 x 12 picture
    // gives 240 pixels, 3 clears and 1 end code: 244 * 9 bits make 275 bytes, so blocks of 255 and
    // 20.
    for (int i = 0; i < data.size(); i += 255)
        out.append(char(qMin<qsizetype>(255, data.size() - i))).append(data.mid(i, 255));
    out.append('\0').append(';');
    return out;
}

// The extension picks the format: .gif goes through the encoder above, anything else through Qt.
// Quality 100 keeps the loss in a JPEG small.
bool makeSource(const QString& path, const QImage& im) {
    if (path.endsWith(".gif")) return writeBytes(path, gif(im));
    return im.save(path, nullptr, 100);
}

using Run = test::CliRun;
const auto convert = test::runCli;

} // namespace

// Qt Test calls each _data slot first and then runs the test of the same name once per row. Every
// row works in a temporary folder of its own, so rows share no files.
class TestConverter : public QObject {
    Q_OBJECT
  private slots:
    void iconsAtEachDepth_data();
    void iconsAtEachDepth();
    void sizes_data();
    void sizes();
    void cursorBitmapAndExtract();
    void failures_data();
    void failures();
};

void TestConverter::iconsAtEachDepth_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("depth");
    for (const char* s : {"s.bmp", "s.gif", "s.jpg"})
        for (int d : {1, 4, 8, 24})
            QTest::addRow("%s at %d", s, d) << QString::fromLatin1(s) << d;
}

void TestConverter::iconsAtEachDepth() {
    QFETCH(QString, source);
    QFETCH(int, depth);
    QTemporaryDir dir;
    const QImage im = picture(20, 12);
    QVERIFY(makeSource(dir.filePath(source), im));
    const QString target = dir.filePath("t.ico");

    const Run r =
        convert({"--convert", dir.filePath(source), target, "--depth", QString::number(depth)});
    // The error text is compared before the exit code, so a failing run shows its message and not
    // just a number.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    const QByteArray bytes = readAll(target);
    if (source.endsWith(".jpg")) { // lossy: the size and the depth are what can be checked
        const DecodedIcon back = decodeIcon(bytes, Transparent);
        QVERIFY(back.ok());
        QCOMPARE(back.image.size(), QSize(20, 12));
        // Equal lengths stand in for an equal depth. This supposes that the length of an encoded
        // icon depends on its size and depth and not on its pixel values, which the JPEG has
        // altered.
        QCOMPARE(bytes.size(), encodeIcon(im, Transparent, depth).size());
    } else {
        // BMP and GIF give back the exact colours, so the file must match, byte for byte, what the
        // encoder makes of the picture directly.
        QCOMPARE(bytes, encodeIcon(im, Transparent, depth));
    }
}

void TestConverter::sizes_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("result");
    QTest::newRow("64x64 stays") << QSize(64, 64) << QStringList() << QSize(64, 64);
    // The result is square although the source is twice as wide as high: the proportions are not
    // kept.
    QTest::newRow("larger: stretched to 64x64") << QSize(100, 50) << QStringList() << QSize(64, 64);
    QTest::newRow("--size") << QSize(100, 50) << QStringList{"--size", "16,8"} << QSize(16, 8);
    // A size that is asked for also enlarges; it is not just an upper bound.
    QTest::newRow("--size on a small one")
        << QSize(8, 8) << QStringList{"--size", "32,32"} << QSize(32, 32);
}

void TestConverter::sizes() {
    QFETCH(QSize, source);
    QFETCH(QStringList, options);
    QFETCH(QSize, result);
    QTemporaryDir dir;
    QVERIFY(makeSource(dir.filePath("s.png"), picture(source.width(), source.height())));
    const Run r =
        convert(QStringList{"--convert", dir.filePath("s.png"), dir.filePath("t.ico")} + options);
    QCOMPARE(r.code, 0);
    const DecodedIcon back = decodeIcon(readAll(dir.filePath("t.ico")), Transparent);
    QCOMPARE(back.image.size(), result);
}

void TestConverter::cursorBitmapAndExtract() {
    QTemporaryDir dir;
    const QImage im = picture(32, 32);
    QVERIFY(makeSource(dir.filePath("s.bmp"), im));

    QCOMPARE(convert({"--convert", dir.filePath("s.bmp"), dir.filePath("c.cur"), "--hotspot", "3,4",
                      "--depth", "1"})
                 .code,
             0);
    QCOMPARE(readAll(dir.filePath("c.cur")), encodeCursor(encodeIcon(im, Transparent, 1), 3, 4));
    // With neither --hotspot nor --depth this picture must become an 8-bit cursor with its hotspot
    // at 0,0.
    QCOMPARE(convert({"--convert", dir.filePath("s.bmp"), dir.filePath("d.cur")}).code, 0);
    QCOMPARE(readAll(dir.filePath("d.cur")), encodeCursor(encodeIcon(im, Transparent, 8), 0, 0));

    QCOMPARE(convert({"--convert", dir.filePath("s.bmp"), dir.filePath("b.bmp")}).code, 0);
    // Images of different formats do not compare equal, so the loaded one is first brought to
    // RGB32.
    QCOMPARE(QImage(dir.filePath("b.bmp")).convertToFormat(QImage::Format_RGB32), im);

    // Another transparent colour: the background becomes the mask.
    QCOMPARE(convert({"--convert", dir.filePath("s.bmp"), dir.filePath("m.ico"), "--transparent",
                      "30,90,160", "--depth", "24"})
                 .code,
             0);
    // The icon is decoded with a colour other than the one given to --transparent. A background
    // pixel that comes back as 1,2,3 can then only have come through the mask, not from a stored
    // 30,90,160.
    const QImage masked = decodeIcon(readAll(dir.filePath("m.ico")), RGB(1, 2, 3)).image;
    QCOMPARE(fromQRgb(masked.pixel(5, 0)), RGB(1, 2, 3));
    QCOMPARE(fromQRgb(masked.pixel(5, 5)), RGB(250, 250, 0));

    QFile text(dir.filePath("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("words\n");
    text.close();
    const Run r =
        convert({"--extract", dir.filePath("notes.txt"), dir.filePath("e.ico"), "--depth", "24"});
    // This part stands last because QSKIP leaves the function: the checks above have run by then.
    if (r.code != 0) QSKIP("no icon theme holds an icon for text files here");
    QCOMPARE(decodeIcon(readAll(dir.filePath("e.ico")), Transparent).image.size(), QSize(32, 32));
}

// Code 2 goes with a command line that cannot be carried out as written, code 1 with files that
// let it down. A hotspot of 40,1 is well formed and only wrong for a 32 x 32 picture, so it gives
// 1 and names the target.
void TestConverter::failures_data() {
    QTest::addColumn<QStringList>("args"); // "@" stands for the temporary folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("where");
    QTest::newRow("nothing to do") << QStringList() << 2 << "pixelvane";
    QTest::newRow("missing source")
        << QStringList{"--convert", "@/gone.bmp", "@/t.ico"} << 1 << "@/gone.bmp";
    QTest::newRow("not a picture")
        << QStringList{"--convert", "@/s.txt", "@/t.ico"} << 1 << "@/s.txt";
    QTest::newRow("bad depth") << QStringList{"--convert", "@/s.bmp", "@/t.ico", "--depth", "16"}
                               << 2 << "--depth";
    QTest::newRow("missing value")
        << QStringList{"--convert", "@/s.bmp", "@/t.ico", "--depth"} << 2 << "--depth";
    QTest::newRow("unknown option")
        << QStringList{"--convert", "@/s.bmp", "@/t.ico", "--fast"} << 2 << "--fast";
    QTest::newRow("one file") << QStringList{"--convert", "@/s.bmp"} << 2 << "--convert";
    QTest::newRow("unknown target type")
        << QStringList{"--convert", "@/s.bmp", "@/t.gif"} << 2 << "@/t.gif";
    QTest::newRow("hotspot on an icon")
        << QStringList{"--convert", "@/s.bmp", "@/t.ico", "--hotspot", "1,1"} << 2 << "--hotspot";
    QTest::newRow("hotspot outside")
        << QStringList{"--convert", "@/s.bmp", "@/t.cur", "--hotspot", "40,1"} << 1 << "@/t.cur";
    QTest::newRow("unwritable target")
        << QStringList{"--convert", "@/s.bmp", "@/no/such/t.ico"} << 1 << "@/no/such/t.ico";
}

void TestConverter::failures() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, where);
    QTemporaryDir dir;
    // Both sources exist for every row, so a row fails for the reason in its arguments and not for
    // want of a file.
    QVERIFY(makeSource(dir.filePath("s.bmp"), picture(32, 32)));
    QFile text(dir.filePath("s.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("words") == 5);
    text.close();
    args.replaceInStrings("@", dir.path());
    where.replace("@", dir.path());

    const Run r = convert(args);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.startsWith("pixelvane: " + where + ": "), qPrintable(r.err));
    // One newline in all, and that at the very end, means exactly one line.
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY(r.err.endsWith('\n'));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("t.ico")) && !QFile::exists(dir.filePath("t.cur")));

    // A good run follows each failed one in the same process: it must succeed, write to standard
    // output and leave standard error empty.
    const Run help = convert({"--help"});
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.contains("--convert SOURCE... TARGET"));
    QVERIFY(help.err.isEmpty());
}

QTEST_MAIN(TestConverter)
#include "tst_converter.moc"
