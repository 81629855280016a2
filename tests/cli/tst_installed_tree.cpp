// The installed tree as distributions and desktops check it: the licence,
// the AppStream metadata and the desktop entry under the program's id (and
// their validators when installed), and the file managers' thumbnailer run as
// its entry says, for every type it names.

#include "document/surface.h"
#include "document/version.h"
#include "formats/ani_writer.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_codec.h"
#include "support/test_pictures.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace pv;
using pv::test::Transparent;

namespace {

// Installs the built program once into a temporary prefix and then examines the result from
// outside. Metadata files are read back as bytes, while the installed program and the system's
// validators run as child processes, judged by exit code. initTestCase must succeed first, because
// the tests look below the prefix it fills. The thumbnailer's inputs are encoded in memory,
// written to a temporary folder and judged by the colour of the picture that comes out. A file
// that cannot be opened reads as empty bytes here, so a missing one fails the text searches made
// on it.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// size x size of `colour`, its top-left pixel clear.
QImage square(int size, QRgb colour) {
    // RGB32 has no alpha channel, so the clear corner is stored as the Transparent colour, the
    // same value the tests hand to encodeIcon.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, toQRgb(Transparent));
    return image;
}

// One icon file of the images of several single-image files, in that order.
QByteArray joinedIcons(const QList<QByteArray>& files) {
    // Only the first four bytes, the reserved word and the type, are shared by the files; the
    // image count after them is written anew. The list must not be empty.
    QByteArray head = files.front().left(4), entries, blocks;
    const auto put16 = [](QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(head, quint16(files.size()));
    // The image data begins after the 6-byte header and one 16-byte entry per file: 54 for three
    // files.
    const quint32 start = 6 + 16 * quint32(files.size());
    for (const QByteArray& f : files) {
        // The image offset is the last field of an entry: 6 bytes of header plus 12 bytes into the
        // first entry gives 18.
        const quint32 offset = qFromLittleEndian<quint32>(f.constData() + 18);
        QByteArray entry = f.mid(6, 12);
        char at[4];
        // Taken before this file's data is appended, so the length of the blocks so far is where
        // its own data will start.
        qToLittleEndian(start + quint32(blocks.size()), at);
        entry.append(at, 4);
        entries += entry;
        // Taking everything from the offset to the end is right only because each file holds a
        // single image.
        blocks += f.mid(offset);
    }
    return head + entries + blocks;
}

QByteArray writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return bytes;
}

// The value of `key` in a desktop-entry-like file, as written.
QString keyValue(const QString& path, const QString& key) {
    // Groups are ignored and the first match in the file wins. The '=' belongs to the match, so
    // "Keywords" does not find "Keywords[de]", and matching at the line start keeps "Exec" from
    // finding "TryExec". A missing key gives an empty string.
    for (const QString& line : QString::fromUtf8(readAll(path)).split('\n'))
        if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return {};
}

// A code of -1 stands for a program that did not start, did not finish in time or crashed, so it
// cannot be mistaken for the 0, 1 or 2 the tests expect.
struct Run {
    int code = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    // Error text is merged in so that a failed check can print all the program said.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

} // namespace

// The prefix is a member, so one installation serves all the tests and its folder is removed with
// the test object.
class TestInstalledTree : public QObject {
    Q_OBJECT
    QTemporaryDir prefix;
    QString share() const { return prefix.path() + "/share"; }
    QString id() const { return QLatin1String(AppId); }

private slots:
    // Qt Test runs this before the other slots and skips them when it fails.
    void initTestCase() {
        QVERIFY(prefix.isValid());
        const Run r = run(PIXELVANE_CMAKE, {"--install", PIXELVANE_BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY2(r.code == 0, qPrintable(r.output));
    }

    void filesStandWhereTheDesktopLooks() {
        QCOMPARE(readAll(share() + "/doc/pixelvane/LICENSE"), readAll(PIXELVANE_SOURCE_DIR "/LICENSE"));
        // Two unreadable files would both be empty and compare equal above; this rules that out.
        QVERIFY(readAll(PIXELVANE_SOURCE_DIR "/LICENSE").contains("GNU GENERAL PUBLIC LICENSE"));
        const QString metainfo = QString::fromUtf8(readAll(share() + "/metainfo/" + id() + ".metainfo.xml"));
        QVERIFY(metainfo.contains("<id>" + id() + "</id>"));
        QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + id() + ".desktop</launchable>"));
        // The tag is left open after the version, so further attributes may follow it.
        QVERIFY(metainfo.contains("<release version=\"" + QLatin1String(VersionText) + "\""));
        QVERIFY(metainfo.contains("<project_license>GPL-3.0-or-later</project_license>"));
        QVERIFY(QFile::exists(share() + "/applications/" + id() + ".desktop"));
        QVERIFY(!QFile::exists(share() + "/applications/pixelvane.desktop"));
        const QByteArray page = readAll(share() + "/man/man1/pixelvane.1.gz");
        QVERIFY(page.startsWith("\x1f\x8b")); // compressed
        // The installed page is compressed, so the version is looked for in the plain page in the
        // build folder.
        QVERIFY(readAll(PIXELVANE_BUILD_DIR "/pixelvane.1")
                    .contains("\"pixelvane " + QByteArray(VersionText) + "\""));
        QVERIFY(readAll(share() + "/doc/pixelvane/copyright").contains("License: GPL-3.0-or-later"));
    }

    void validatorsAccept_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        // With --no-net the validator does not try to reach the addresses in the metadata, so the
        // result does not depend on a connection.
        QTest::newRow("appstream")
            << "appstreamcli" << QStringList{"validate", "--no-net", share() + "/metainfo/" + id() + ".metainfo.xml"};
        QTest::newRow("desktop entry")
            << "desktop-file-validate" << QStringList{share() + "/applications/" + id() + ".desktop"};
    }
    void validatorsAccept() {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        const QString path = QStandardPaths::findExecutable(tool);
        if (path.isEmpty()) QSKIP(qPrintable(tool + " is not installed"));
        const Run r = run(path, arguments);
        QVERIFY2(r.code == 0, qPrintable(r.output));
    }

    void desktopEntryFindsEveryCursorType() {
        const QString entry = share() + "/applications/" + id() + ".desktop";
        // Splitting compares whole type names, so a longer name that merely contains one of these
        // does not count.
        const QStringList types = keyValue(entry, "MimeType").split(';');
        for (const char* type : {"image/vnd.microsoft.icon", "image/x-icon", "image/x-win-bitmap",
                                 "application/x-navi-animation", "image/x-xcursor"})
            QVERIFY2(types.contains(QLatin1String(type)), type);
        QVERIFY(keyValue(entry, "Keywords[de]").split(';').contains("Mauszeiger"));
    }

    void thumbnailerDrawsEveryType_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("size");
        QTest::addColumn<QRgb>("colour"); // of the image chosen
        const QRgb red = qRgb(220, 20, 30), blue = qRgb(20, 40, 230), green = qRgb(10, 200, 60);
        // The sizes are deliberately out of order, 16, 48, 32, each with its own colour, so the
        // colour drawn tells which image was chosen. A request for 40 must pass over 32 and take
        // 48; 128 is beyond all three and takes the largest; 24 takes 32, although 48 would do as
        // well.
        const QByteArray icons = joinedIcons({encodeIcon(square(16, red), Transparent, 24),
                                              encodeIcon(square(48, blue), Transparent, 24),
                                              encodeIcon(square(32, green), Transparent, 24)});
        QTest::newRow("icon, the larger one reduced") << icons << 40 << blue;
        QTest::newRow("icon, one that fits enlarged") << icons << 128 << blue;
        QTest::newRow("icon, the smallest that is large enough") << icons << 24 << green;
        QTest::newRow("cursor")
            << encodeCursor(encodeIcon(square(32, red), Transparent, 24), 3, 4) << 64 << red;
        const QByteArray a = encodeCursor(encodeIcon(square(32, green), Transparent, 24), 1, 1);
        const QByteArray b = encodeCursor(encodeIcon(square(32, red), Transparent, 24), 1, 1);
        QTest::newRow("animated cursor: its first frame") << encodeAni({a, b}, 6) << 128 << green;
        // These pictures carry real alpha, so their clear corner is a pixel of 0 and not the
        // Transparent colour.
        QImage small(24, 24, QImage::Format_ARGB32_Premultiplied), large(48, 48, QImage::Format_ARGB32_Premultiplied);
        small.fill(red);
        large.fill(blue);
        small.setPixel(0, 0, 0);
        large.setPixel(0, 0, 0);
        QTest::newRow("X11 cursor")
            << encodeXcursor({{24, small, {0, 0}, 0}, {48, large, {0, 0}, 0}}) << 48 << blue;
    }
    void thumbnailerDrawsEveryType() {
        QFETCH(QByteArray, file);
        QFETCH(int, size);
        QFETCH(QRgb, colour);
        const QString entry = share() + "/thumbnailers/pixelvane.thumbnailer";
        QCOMPARE(keyValue(entry, "TryExec"), QString("pixelvane"));
        // The whole lists are compared as text, so even a different order of types fails.
        QCOMPARE(keyValue(entry, "MimeType"), keyValue(share() + "/applications/" + id() + ".desktop",
                                                       "MimeType"));
        // Split before the placeholders are filled in, so a temporary path with a space in it
        // stays one argument.
        QStringList words = keyValue(entry, "Exec").split(' ');
        QTemporaryDir dir;
        const QString input = dir.filePath("in"), output = dir.filePath("out.png");
        writeFile(input, file);
        for (QString& w : words)
            w.replace("%i", input).replace("%o", output).replace("%s", QString::number(size));
        // As the file manager finds it, on the path: the installed one.
        const QString program = QStandardPaths::findExecutable(words.takeFirst(), {prefix.path() + "/bin"});
        QVERIFY(!program.isEmpty());
        const Run r = run(program, words);
        QVERIFY2(r.code == 0, qPrintable(r.output));
        QImage png(output);
        // The output is a square of the requested size even when the source image is smaller or
        // larger.
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        // The clear corner, or the margin; a reduced picture blends it.
        QVERIFY(qAlpha(png.pixel(0, 0)) < 128);
        // The middle lies away from the clear corner and any margin, so the colour must be exact,
        // not blended.
        const QRgb middle = png.pixel(size / 2, size / 2);
        QCOMPARE(qAlpha(middle), 255);
        QCOMPARE(middle & 0xFFFFFF, colour & 0xFFFFFF);
    }

    // Code 2 is expected for wrong arguments, code 1 for a well-formed call whose source cannot be
    // used.
    void thumbnailRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::newRow("no size") << QStringList{"--thumbnail", "a.ico", "a.png"} << 2;
        QTest::newRow("size 0") << QStringList{"--thumbnail", "a.ico", "a.png", "0"} << 2;
        // Begins with a digit, so a parser that stops at the first bad character would take it as
        // 1.
        QTest::newRow("size not a number") << QStringList{"--thumbnail", "a.ico", "a.png", "1x"} << 2;
        QTest::newRow("missing file") << QStringList{"--thumbnail", "/nonexistent/a.ico", "a.png", "32"} << 1;
        QTest::newRow("no icon") << QStringList{"--thumbnail", "garbage", "a.png", "32"} << 1;
    }
    void thumbnailRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QTemporaryDir dir;
        // This file exists and can be read, so the refusal must come from its contents.
        writeFile(dir.filePath("garbage"), QByteArray(100, 'x'));
        for (QString& a : arguments)
            if (a == "a.png" || a == "garbage") a = dir.filePath(a);
        const Run r = run(prefix.path() + "/bin/pixelvane", arguments);
        QCOMPARE(r.code, code);
        // No refusal may leave an output file behind, whichever code it gives.
        QVERIFY(!QFile::exists(dir.filePath("a.png")));
    }
};

// Needs no display: pictures are handled as QImage only.
QTEST_GUILESS_MAIN(TestInstalledTree)
#include "tst_installed_tree.moc"
