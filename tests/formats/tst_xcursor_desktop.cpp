// What we write, read by the desktop's own cursor library (libXcursor): every
// size, hotspot, delay and pixel of single and animated cursors, and themes
// looked up by name through their alias links.

#include "document/surface.h"
#include "formats/ani_writer.h"
#include "formats/cursor_theme.h"
#include "formats/ico_codec.h"
#include "formats/xcursor_convert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/riff_bytes.h"
#include "support/test_pictures.h"

// Last: Xlib's macros (None, Bool, ...) would clash with the names above.
#include <X11/Xcursor/Xcursor.h>

using namespace pv;
using namespace pv::test;
using pv::test::Transparent;

namespace {

// The transparent pixels are the six with x + y below 3, all in the top left corner, so a mirrored
// or turned image would not match. The seed makes the pictures differ from one another.
QImage art(int size, int seed) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, x + y < 3 ? toQRgb(Transparent) : qRgb(7 * x + seed, 5 * y, 255 - seed));
    return image;
}

QByteArray cursorFile(const QImage& image, int x, int y) {
    return encodeCursor(encodeIcon(image, Transparent, 24), x, y);
}

// A short write counts as a failure. The file is closed when f goes out of scope, so its bytes are
// on disk before the caller has the library read them.
bool put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

using Images = std::unique_ptr<XcursorImages, void (*)(XcursorImages*)>;
// Takes over images the library allocated, which must be freed with its own function. A failed
// load gives null, for which unique_ptr calls no deleter.
Images owned(XcursorImages* images) {
    return Images(images, XcursorImagesDestroy);
}

// The library's images at one nominal size against the frames we wrote.
void compareImages(const XcursorImages* loaded, const QList<XcursorFrame>& frames) {
    QVERIFY(loaded);
    // Checked before the loop, which uses the same index for both lists.
    QCOMPARE(loaded->nimage, int(frames.size()));
    for (int i = 0; i < loaded->nimage; ++i) {
        const XcursorImage* got = loaded->images[i];
        const XcursorFrame& want = frames[i];
        QCOMPARE(int(got->size), want.nominalSize);
        QCOMPARE(int(got->width), want.image.width());
        QCOMPARE(int(got->height), want.image.height());
        QCOMPARE(int(got->xhot), want.hotspot.x());
        QCOMPARE(int(got->yhot), want.hotspot.y());
        QCOMPARE(got->delay, want.delayMs);
        // The library holds premultiplied ARGB pixels, row after row without padding, so pixel (1,
        // 2) of an image 32 wide is at index 2 * 32 + 1 = 65.
        const QImage pixels = want.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                QCOMPARE(got->pixels[y * pixels.width() + x], pixels.pixel(x, y));
    }
}

// Keeps the order of the frames, so the steps of an animation stay in sequence within the size
// picked.
QList<XcursorFrame> ofSize(const QList<XcursorFrame>& frames, int size) {
    QList<XcursorFrame> out;
    for (const XcursorFrame& f : frames)
        if (f.nominalSize == size) out.append(f);
    return out;
}

} // namespace

class TestXcursorDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

  private slots:
    // The path names only the test's own folder, so a theme installed on the machine cannot answer
    // a lookup in its place.
    void initTestCase() {
        // Read once by the library, before its first theme lookup.
        qputenv("XCURSOR_PATH", QFile::encodeName(m_dir.filePath("themes")));
    }

    void filesLoadAtEverySize_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QList<int>>("sizes"); // every nominal size written
        QTest::addColumn<QList<quint32>>("delays");
        QTest::addColumn<int>("own");        // the source's size
        QTest::addColumn<QPoint>("hotspot"); // of the first image at that size
        QTest::newRow("cursor") << cursorFile(art(32, 0), 5, 6) << QList<int>{24, 32, 48}
                                << QList<quint32>{0} << 32 << QPoint(5, 6);
        // An icon brings no hotspot, so the centre of its 16 x 16 picture is expected.
        QTest::newRow("icon") << encodeIcon(art(16, 40), Transparent, 24) << QList<int>{16, 32}
                              << QList<quint32>{0} << 16 << QPoint(8, 8);
        // The hotspots sit in opposite corners, the two extremes that scaling to 24 and 48 must
        // keep inside the image.
        const QByteArray frames = list("fram", chunk("icon", cursorFile(art(32, 1), 0, 0)) +
                                                   chunk("icon", cursorFile(art(32, 90), 31, 31)));
        // The sequence starts with stored frame 1, so the first image has the hotspot (31, 31).
        // The rates 6, 12 and 1 are sixtieths of a second: 100, 200 and 16.7 ms, the last rounded
        // to 17.
        QTest::newRow("animated cursor")
            << riff(anih(2, 3, 1, 3) + chunk("rate", words({6, 12, 1})) +
                    chunk("seq ", words({1, 0, 1})) + frames)
            << QList<int>{24, 32, 48} << QList<quint32>{100, 200, 17} << 32 << QPoint(31, 31);
    }
    void filesLoadAtEverySize() {
        QFETCH(QByteArray, source);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<quint32>, delays);
        QFETCH(int, own);
        QFETCH(QPoint, hotspot);
        const XcursorConversion c = convertToXcursor(source, sizes);
        QVERIFY2(c.ok(), qPrintable(c.error));
        // The sizes include the source's own, which must not be counted twice: the animated cursor
        // gives 3 sizes * 3 steps = 9 images.
        QCOMPARE(c.frames.size(), sizes.size() * delays.size());
        // The row's name doubles as the file name, which gives each row its own file; a new row's
        // name therefore cannot contain a slash.
        const QString path = m_dir.filePath(QTest::currentDataTag());
        QString error;
        QVERIFY2(writeXcursorFile(path, c.frames, &error), qPrintable(error));
        for (int size : sizes) {
            const QList<XcursorFrame> expected = ofSize(c.frames, size);
            QCOMPARE(expected.size(), delays.size());
            for (int i = 0; i < delays.size(); ++i)
                QCOMPARE(expected[i].delayMs, delays[i]);
            // When a file lacks the size asked for, the library returns the nearest one. The
            // comparison of nominal sizes in compareImages is what catches a size that was not
            // written.
            const Images loaded = owned(XcursorFilenameLoadImages(QFile::encodeName(path), size));
            compareImages(loaded.get(), expected);
        }
        // compareImages only proves that the library agrees with our own conversion. This fixed
        // value, like the delays above, ties that conversion to the source.
        QCOMPARE(ofSize(c.frames, own).front().hotspot, hotspot);
    }

    void themeIsFoundThroughItsLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source"); // the file of the role; empty: none
        QTest::addColumn<int>("images");
        QTest::newRow("left_ptr itself") << "left_ptr" << "arrow.cur" << 1;
        QTest::newRow("default") << "default" << "arrow.cur" << 1;
        QTest::newRow("hand2") << "hand2" << "Link Select.cur" << 1;
        QTest::newRow("CSS pointer") << "pointer" << "Link Select.cur" << 1;
        QTest::newRow("watch, animated") << "watch" << "busy.ani" << 2;
        // No file in the folder fills this role, so the lookup has to come back empty rather than
        // with some other cursor.
        QTest::newRow("a role the folder lacks") << "xterm" << "" << 0;
    }
    // Each row fills the same folder and writes the same theme again, so from the second row on
    // writeCursorTheme has to cope with a theme that is already there.
    void themeIsFoundThroughItsLinks() {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(int, images);
        const QString folder = m_dir.filePath("roles");
        QDir().mkpath(folder);
        QVERIFY(put(folder + "/arrow.cur", cursorFile(art(32, 3), 0, 0)));
        QVERIFY(put(folder + "/Link Select.cur", cursorFile(art(32, 4), 12, 1)));
        QVERIFY(put(folder + "/busy.ani", encodeAni({cursorFile(art(32, 5), 16, 16),
                                                     cursorFile(art(32, 6), 16, 16)},
                                                    6)));
        // The sources are 32 pixels wide; 48 is an extra size, and it is the one looked up below.
        const CursorThemeOutcome theme =
            writeCursorTheme({folder, m_dir.filePath("themes"), "PixelTest", {48}});
        QVERIFY2(theme.ok(), qPrintable(theme.where + ": " + theme.error));

        const Images loaded =
            owned(XcursorLibraryLoadImages(QFile::encodeName(name), "PixelTest", 48));
        if (source.isEmpty()) {
            QVERIFY(!loaded);
            return;
        }
        // The source is converted afresh as the yardstick, so an alias that leads to the wrong
        // role's file shows up as different pixels or hotspots.
        const XcursorConversion c = convertCursorFile(folder + "/" + source, {48});
        QVERIFY(c.ok());
        compareImages(loaded.get(), ofSize(c.frames, 48));
        // The count is checked against a fixed number as well: 2 for busy.ani, which shows that
        // both steps got through the conversion and the theme.
        QCOMPARE(loaded->nimage, images);
    }
};

QTEST_GUILESS_MAIN(TestXcursorDesktop)
#include "tst_xcursor_desktop.moc"
