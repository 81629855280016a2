// Icons read from PE resources, built here byte by byte, and the shell icon
// of other files.

#include "document/surface.h"
#include "formats/pe_icons.h"
#include "formats/shell_icon.h"

#include <QIcon>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "support/bytes.h"

using namespace pv;
using pv::test::DibImage;
using pv::test::dibBlock;
using pv::test::put16;
using pv::test::put32;
using pv::test::putResourceDirectory;
using pv::test::writeBytes;

namespace {

// Not one of the Pattern colours, so a transparent pixel in a result cannot be mistaken for an
// opaque one.
const Colour Transparent = RGB(255, 0, 255);

// A built program file together with the places in it worth damaging. The offsets count from the
// start of bytes and are recorded at build time, so they stay valid only while nothing is inserted
// or removed before them.
struct PeFixture {
    QByteArray bytes;
    int optional = 0;     // file offsets of headers the damage cases aim at
    int directories = 0;  // the data directory array
    int section = 0;      // the .rsrc section header
    int tree = 0;         // the root resource directory
    int groupTypeDir = 0; // file offsets inside the tree
    int groupLangDir = 0;
    int groupDataEntry = 0;
    int groupBlob = 0;
    // Start of each image block, in the order the images were given.
    QList<int> iconBlobs;
};

// The tree begins at this address in memory and at RawOffset in the file. A blob at tree offset
// 0x150 has address 0x1150 but lies at file offset 0x350.
constexpr quint32 SectionRva = 0x1000;
constexpr int RawOffset = 0x200;

// A PE32 or PE32+ file with one .rsrc section: RT_ICON 1..n and one
// RT_GROUP_ICON (id 1) listing them in order.
PeFixture buildPe(bool plus, const QList<DibImage>& images) {
    const int n = int(images.size());
    // The top bit of an entry's offset says that it leads to another directory; without it the
    // offset leads to a data entry.
    constexpr quint32 Sub = 0x80000000u;
    // All positions are worked out before anything is written, because directories point forward.
    // A directory takes 16 bytes plus 8 per entry. With two images the type directories land at 32
    // and 64, the languages at 88, 112 and 136, and the data entries at 160, 176 and 192, so blobs
    // start at 208.
    int at = 16 + 2 * 8; // the root: RT_ICON, RT_GROUP_ICON
    const int iconType = at;
    at += 16 + n * 8;
    const int groupType = at;
    at += 24;
    QList<int> iconLang;
    for (int i = 0; i < n; ++i, at += 24)
        iconLang << at;
    const int groupLang = at;
    at += 24;
    QList<int> iconData;
    for (int i = 0; i < n; ++i, at += 16)
        iconData << at;
    const int groupData = at;
    at += 16;

    QByteArray tree(at, '\0');
    // 3 and 14 are the type numbers of RT_ICON and RT_GROUP_ICON. Entries go in ascending order of
    // id, as the format asks.
    putResourceDirectory(tree, 0, {{3, iconType | Sub}, {14, groupType | Sub}});
    QList<QPair<quint32, quint32>> iconIds;
    for (int i = 0; i < n; ++i)
        iconIds.append({quint32(i + 1), quint32(iconLang[i]) | Sub});
    putResourceDirectory(tree, iconType, iconIds);
    putResourceDirectory(tree, groupType, {{1, groupLang | Sub}});
    // The language level is the last one, so its entries point to data entries and lack the
    // directory bit. 0x409 is US English.
    for (int i = 0; i < n; ++i)
        putResourceDirectory(tree, iconLang[i], {{0x409, quint32(iconData[i])}});
    putResourceDirectory(tree, groupLang, {{0x409, quint32(groupData)}});

    PeFixture f;
    // Appends a blob on a 4-byte boundary, fills in its data entry and returns its file offset.
    // The address must be written before the blob is appended, since the tree's current size is
    // where the blob will start.
    const auto addBlob = [&](int dataEntry, const QByteArray& blob) {
        while (tree.size() % 4)
            tree.append('\0');
        put32(tree, dataEntry, SectionRva + quint32(tree.size()));
        put32(tree, dataEntry + 4, quint32(blob.size()));
        const int fileOffset = RawOffset + int(tree.size());
        tree += blob;
        return fileOffset;
    };
    // The group has a 6-byte header and 14 bytes per image. It resembles an icon file's directory,
    // but each entry ends in a 16-bit resource id instead of a 32-bit file offset.
    QByteArray group(6 + 14 * n, '\0');
    put16(group, 2, 1);
    put16(group, 4, quint16(n));
    for (int i = 0; i < n; ++i) {
        const QByteArray block = dibBlock(images[i]);
        const int e = 6 + 14 * i;
        // Sizes are single bytes, so 256 is stored as 0.
        group[e] = char(images[i].width & 0xFF);
        group[e + 1] = char(images[i].height & 0xFF);
        put16(group, e + 4, 1);
        // A PNG image is described with 0 bits and is announced as 32 here.
        put16(group, e + 6, quint16(images[i].bits ? images[i].bits : 32));
        put32(group, e + 8, quint32(block.size()));
        // Must match the RT_ICON ids given out above, which start at 1.
        put16(group, e + 12, quint16(i + 1));
        f.iconBlobs << addBlob(iconData[i], block);
    }
    f.groupBlob = addBlob(groupData, group);

    QByteArray b(RawOffset, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    // The field at 0x3C tells where the PE signature is. The file header follows it at 0x84 and
    // the optional header 20 bytes later at 0x98.
    put32(b, 0x3C, 0x80);
    b.replace(0x80, 4, QByteArray("PE\0\0", 4));
    put16(b, 0x84, plus ? 0x8664 : 0x14C); // machine
    put16(b, 0x86, 1);                     // one section
    f.optional = 0x98;
    // PE32+ has wider address fields, so its data directories start 16 bytes later than in PE32.
    const int dirs = plus ? 112 : 96;
    f.directories = f.optional + dirs;
    put16(b, 0x94, quint16(dirs + 16 * 8));
    put16(b, f.optional, plus ? 0x20B : 0x10B);
    // The number of directories is stored in the 4 bytes just before the array.
    put32(b, f.directories - 4, 16);
    // Directories take 8 bytes each and resources are the third, hence 16 for the address and 20
    // for the size.
    put32(b, f.directories + 16, SectionRva);
    put32(b, f.directories + 20, quint32(tree.size()));
    // The section header follows the 16 directories, at 0x178 for PE32 and 0x188 for PE32+. Its 40
    // bytes end well before RawOffset in both cases.
    f.section = f.directories + 16 * 8;
    b.replace(f.section, 5, ".rsrc");
    put32(b, f.section + 8, quint32(tree.size()));
    put32(b, f.section + 12, SectionRva);
    put32(b, f.section + 16, quint32(tree.size()));
    put32(b, f.section + 20, RawOffset);
    f.bytes = b + tree;
    f.tree = RawOffset;
    f.groupTypeDir = RawOffset + groupType;
    f.groupLangDir = RawOffset + groupLang;
    f.groupDataEntry = RawOffset + groupData;
    return f;
}

const QList<QRgb> Pattern{qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(255, 255, 0)};
// Squares of 8 pixels cycling through three colours: (8,0) gives 1, (0,8) gives 2 and (8,8) gives
// 0 again. Rows and columns step differently, so a flipped or transposed image does not match.
int patternIndex(int x, int y) {
    return (x / 8 + 2 * (y / 8)) % 3;
}
// Clears every seventh diagonal. (0,0) is clear and (1,0) is not, which the extractFileIcon test
// relies on.
bool patternClear(int x, int y) {
    return (x + y) % 7 == 0;
}

// The usual pair: a 16 x 16 4-bit image first, then the 32 x 32 8-bit one.
PeFixture standardPe(bool plus = false) {
    // The small image is plain blue, a colour Pattern lacks, so picking the wrong one shows at
    // once.
    return buildPe(plus, {DibImage{16, 16, 4, {qRgb(0, 0, 255)}},
                          DibImage{32, 32, 8, Pattern, patternIndex, patternClear}});
}

// "16x16x4:0000ff,32x32x8:ff0000": solid images of one colour each ("png"
// for the bits stores the image as PNG).
QList<DibImage> solidImages(const QString& description) {
    QList<DibImage> images;
    for (const QString& item : description.split(',')) {
        const QStringList parts = item.split(':');
        const QStringList dims = parts[0].split('x');
        // "png" is not a number, so toInt gives 0, the value that stands for PNG. The colour is
        // read as hexadecimal and made opaque.
        images.append(DibImage{dims[0].toInt(),
                               dims[1].toInt(),
                               dims[2].toInt(),
                               {0xFF000000u | parts[1].toUInt(nullptr, 16)}});
    }
    return images;
}

} // namespace

// The tests go from intact files through choice among several images to damaged input, and finally
// to real files on disk, where the result may come from the icon theme.
class TestPeIcons : public QObject {
    Q_OBJECT
  private slots:
    void decodesTheBestImage_data();
    void decodesTheBestImage();
    void picksNearest32_data();
    void picksNearest32();
    void damagedFiles_data();
    void damagedFiles();
    void randomDamageNeverCrashes();
    void extractFileIcon();
    void themeIconForText();
};

void TestPeIcons::decodesTheBestImage_data() {
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("groupSays48"); // the image's own header wins
    QTest::newRow("PE32") << false << false;
    QTest::newRow("PE32+") << true << false;
    QTest::newRow("group entry disagrees") << false << true;
}

void TestPeIcons::decodesTheBestImage() {
    QFETCH(bool, plus);
    QFETCH(bool, groupSays48);
    PeFixture pe = standardPe(plus);
    // Bytes 6 + 14 and the next are the width and height in the second group entry. The image
    // itself remains 32x32, and its pixels must come out unscaled.
    if (groupSays48) pe.bytes[pe.groupBlob + 6 + 14] = pe.bytes[pe.groupBlob + 6 + 15] = 48;
    QVERIFY(isPeFile(pe.bytes));
    const PeIconResult r = extractPeIcon(pe.bytes, Transparent);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb want =
                patternClear(x, y) ? toQRgb(Transparent) : Pattern[patternIndex(x, y)];
            // Compared by hand so that a failure names the pixel and both colours.
            if (r.image.pixel(x, y) != want)
                QFAIL(qPrintable(QString("pixel %1,%2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(r.image.pixel(x, y), 0, 16)
                                     .arg(want, 0, 16)));
        }
}

// The images have distinct solid colours, so the colour of the result tells which one was chosen.
// An exact 32 wins wherever it stands in the group; otherwise a larger image is shrunk before a
// smaller one is enlarged.
void TestPeIcons::picksNearest32_data() {
    QTest::addColumn<QString>("images");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("32 after 16") << "16x16x4:0000ff,32x32x8:ff0000" << qRgb(255, 0, 0);
    QTest::newRow("32 before 16") << "32x32x8:ff0000,16x16x4:0000ff" << qRgb(255, 0, 0);
    // With equal sizes the deeper image is preferred, although it comes second.
    QTest::newRow("same size, more colours") << "32x32x4:0000ff,32x32x24:00ff00" << qRgb(0, 255, 0);
    QTest::newRow("no 32: shrink 48 rather than enlarge 16")
        << "16x16x24:0000ff,48x48x4:00ff00" << qRgb(0, 255, 0);
    QTest::newRow("no 32: shrink even 256 rather than enlarge 16")
        << "16x16x24:0000ff,256x256x8:ff0000" << qRgb(255, 0, 0);
    QTest::newRow("nothing larger: the largest smaller one")
        << "16x16x24:0000ff,24x24x4:00ff00" << qRgb(0, 255, 0);
    QTest::newRow("0 means 256") << "256x256x24:0000ff,48x48x8:ff0000" << qRgb(255, 0, 0);
    QTest::newRow("PNG image") << "16x16x4:0000ff,32x32xpng:00ff00" << qRgb(0, 255, 0);
    QTest::newRow("256 PNG only, scaled") << "256x256xpng:00ff00" << qRgb(0, 255, 0);
}

void TestPeIcons::picksNearest32() {
    QFETCH(QString, images);
    QFETCH(QRgb, expected);
    const PeIconResult r = extractPeIcon(buildPe(false, solidImages(images)).bytes, Transparent);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.image.size(), QSize(32, 32));
    QCOMPARE(r.image.pixel(0, 0), expected);
    // Two opposite corners show that a scaled image fills the whole result.
    QCOMPARE(r.image.pixel(31, 31), expected);
}

// Each row holds a function that spoils one thing in a fresh standard file, and a part of the
// message expected for it. "No icon resources" is kept for files that are well formed but have
// nothing to offer.
void TestPeIcons::damagedFiles_data() {
    QTest::addColumn<std::function<void(PeFixture&)>>("damage");
    QTest::addColumn<QString>("error");
    using D = std::function<void(PeFixture&)>;
    const QString notPe = "not a Windows program", damaged = "resource directory is damaged";
    QTest::newRow("empty") << D([](PeFixture& f) { f.bytes.clear(); }) << notPe;
    QTest::newRow("DOS header cut") << D([](PeFixture& f) { f.bytes.truncate(40); }) << notPe;
    // Adding even the size of the headers to this offset overflows a signed 32-bit integer, so it
    // tests the bounds check as well as the range.
    QTest::newRow("e_lfanew past end")
        << D([](PeFixture& f) { put32(f.bytes, 0x3C, 0x7FFFFFF0); }) << notPe;
    QTest::newRow("no PE signature") << D([](PeFixture& f) { f.bytes[0x81] = 'X'; }) << notPe;
    QTest::newRow("unknown optional header")
        << D([](PeFixture& f) { put16(f.bytes, f.optional, 0x107); }) << "header is damaged";
    QTest::newRow("optional header past end")
        << D([](PeFixture& f) { put16(f.bytes, 0x94, 0xFFFF); }) << "header is damaged";
    QTest::newRow("section table past end")
        << D([](PeFixture& f) { put16(f.bytes, 0x86, 0xFFFF); }) << "header is damaged";
    QTest::newRow("no resource directory")
        << D([](PeFixture& f) { put32(f.bytes, f.directories + 16, 0); }) << "no icon resources";
    // With two directories the third, for resources, does not exist, even though its bytes are
    // still in the file.
    QTest::newRow("too few data directories")
        << D([](PeFixture& f) { put32(f.bytes, f.directories - 4, 2); }) << "no icon resources";
    // Offset 24 is the id of the second root entry. Changing 14 to 15 makes the group type
    // disappear.
    QTest::newRow("no icon group")
        << D([](PeFixture& f) { put32(f.bytes, f.tree + 24, 15); }) << "no icon resources";
    QTest::newRow("empty icon group")
        << D([](PeFixture& f) { put16(f.bytes, f.groupBlob + 4, 0); }) << "no icon resources";
    // 500 entries would need 6 + 14 * 500 = 7006 bytes, far more than the group has.
    QTest::newRow("icon group cut")
        << D([](PeFixture& f) { put16(f.bytes, f.groupBlob + 4, 500); }) << "icon group is damaged";
    QTest::newRow("image id missing")
        << D([](PeFixture& f) { put16(f.bytes, f.groupBlob + 6 + 14 + 12, 99); }) << "missing";
    QTest::newRow("resources outside every section")
        << D([](PeFixture& f) { put32(f.bytes, f.directories + 16, 0x9000); }) << damaged;
    QTest::newRow("section cut short")
        << D([](PeFixture& f) { f.bytes.truncate(f.tree + 40); }) << damaged;
    QTest::newRow("image data cut short")
        << D([](PeFixture& f) { f.bytes.truncate(f.iconBlobs[1] + 10); }) << damaged;
    // Offset 20 is the target of the directory's first entry. The directory bit with offset 0
    // leads back to the root, so a reader that follows it without a depth limit would never
    // finish.
    QTest::newRow("directory loops to the root")
        << D([](PeFixture& f) { put32(f.bytes, f.groupTypeDir + 20, 0x80000000u); }) << damaged;
    // 0x20 is where the RT_ICON directory lies, so the target is a real directory, only on a level
    // where data is required.
    QTest::newRow("language level is a directory")
        << D([](PeFixture& f) { put32(f.bytes, f.groupLangDir + 20, 0x80000020u); }) << damaged;
    QTest::newRow("subdirectory past end")
        << D([](PeFixture& f) { put32(f.bytes, f.tree + 28, 0xFFFFFFFFu); }) << damaged;
    QTest::newRow("huge entry count")
        << D([](PeFixture& f) { put16(f.bytes, f.tree + 12, 0xFFFF); }) << damaged;
    QTest::newRow("data past end")
        << D([](PeFixture& f) { put32(f.bytes, f.groupDataEntry + 4, 0x7FFFFFFF); }) << damaged;
    // Overwrites the size field that opens the 32x32 image's bitmap header, leaving the resource
    // tree intact.
    QTest::newRow("image header garbage")
        << D([](PeFixture& f) { put32(f.bytes, f.iconBlobs[1], 0xFFFFFFFFu); })
        << "icon image is damaged";
}

void TestPeIcons::damagedFiles() {
    QFETCH(std::function<void(PeFixture&)>, damage);
    QFETCH(QString, error);
    PeFixture pe = standardPe();
    damage(pe);
    const PeIconResult r = extractPeIcon(pe.bytes, Transparent);
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(error), qPrintable(r.error));
}

// Changes one to five bytes per round and cuts every fifth file short. Either outcome is accepted,
// but success must bring a 32x32 image and failure a message. The fixed seed makes a bad round
// repeatable.
void TestPeIcons::randomDamageNeverCrashes() {
    const PeFixture pe = standardPe(true);
    QRandomGenerator random(20240611);
    // Damage stops where the first image starts, so it falls on the headers and the tree, where
    // offsets and counts are, and is not wasted on pixels.
    const int headerAndTree = pe.iconBlobs[0];
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = pe.bytes;
        for (int i = 0, n = random.bounded(1, 6); i < n; ++i)
            bytes[random.bounded(0x3C, headerAndTree)] = char(random.bounded(256));
        if (round % 5 == 0) bytes.truncate(random.bounded(int(bytes.size())));
        const PeIconResult r = extractPeIcon(bytes, Transparent);
        QVERIFY(r.ok() ? r.image.size() == QSize(32, 32) : !r.error.isEmpty());
    }
}

void TestPeIcons::extractFileIcon() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("tool.exe");
    QVERIFY(writeBytes(program, standardPe().bytes));

    // Starts with text in it to show that success clears the string.
    QString error = "left over";
    // The pv:: is needed because the test slot of the same name hides the function inside this
    // class.
    const QImage icon = pv::extractFileIcon(program, Transparent, &error);
    QVERIFY(error.isEmpty());
    QCOMPARE(icon.pixel(0, 0), toQRgb(Transparent));
    QCOMPARE(icon.pixel(1, 0), Pattern[0]);

    const QImage missing = pv::extractFileIcon(dir.filePath("gone.dll"), Transparent, &error);
    QVERIFY(missing.isNull());
    // The message names the file without its folder; the system's reason after the colon varies
    // and is not checked.
    QVERIFY2(error.startsWith("cannot read gone.dll: "), qPrintable(error));
}

void TestPeIcons::themeIconForText() {
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.txt");
    QVERIFY(writeBytes(text, "plain words\n"));

    const QImage icon = themeIconForFile(text, Transparent);
    // The result depends on the machine's icon themes, so having none is a reason to skip and not
    // to fail.
    if (icon.isNull()) QSKIP("no icon theme with document icons is installed");
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_RGB32);
    QVERIFY(icon.pixel(0, 0) == toQRgb(Transparent)); // themes leave the corners clear

    // A program without icons of its own falls back to its file type's icon.
    QByteArray bare = standardPe().bytes;
    // The same field as directories + 16 in a PE32 fixture: 0x98 for the optional header, 96 to
    // the array and 16 to the resource entry.
    put32(bare, 0x98 + 96 + 16, 0); // no resource directory
    const QString exe = dir.filePath("bare.exe");
    QVERIFY(writeBytes(exe, bare));
    QString error;
    const QImage fallback = pv::extractFileIcon(exe, Transparent, &error);
    // Falling back counts as success, so no error may be reported although the program had no
    // icons.
    QVERIFY(error.isEmpty());
    QCOMPARE(fallback.size(), QSize(32, 32));
}

// Theme icons need a GUI application object, so this test uses the full main function.
QTEST_MAIN(TestPeIcons)
#include "tst_pe_icons.moc"
