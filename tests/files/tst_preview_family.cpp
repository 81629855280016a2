// What "as Windows shows it" is given: the document as Save would write it,
// read back, reduced to its depth and beside the other images of its file.

#include "files/open_commands.h"
#include "files/preview_family.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pv;

namespace {

IconImage filled(int side, int depth, QRgb colour) {
    IconImage im;
    im.depth = depth;
    im.pixels = QImage(side, side, QImage::Format_ARGB32);
    im.pixels.fill(colour);
    return im;
}

} // namespace

class TestPreviewFamily : public QObject {
    Q_OBJECT
  private slots:
    // An untitled picture at the depth Save As starts at: its colours as the
    // writer reduces them, the transparent colour clear.
    void pictureAtItsDepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<uint>("red");
        QTest::newRow("1 bit") << 1 << uint(qRgb(0, 0, 0));
        QTest::newRow("4 bits") << 4 << uint(qRgb(255, 0, 0));
        QTest::newRow("8 bits") << 8 << uint(qRgb(255, 0, 0));
        QTest::newRow("24 bits") << 24 << uint(qRgb(250, 0, 0));
    }
    void pictureAtItsDepth() {
        QFETCH(int, depth);
        QFETCH(uint, red);
        test::EditorFixture f;
        f.editor.file.SaveDepth = depth;
        f.editor.doc.picReal.setPixel(3, 2, RGB(250, 0, 0));
        const IconFamily family = familyForPreview(f.editor);
        QVERIFY(!family.isCursor);
        QCOMPARE(family.images.size(), 1);
        const IconImage& image = family.images.front();
        QCOMPARE(image.depth, depth);
        QCOMPARE(image.pixels.size(), QSize(32, 32));
        QCOMPARE(image.pixels.pixel(3, 2), red);
        QCOMPARE(qAlpha(image.pixels.pixel(0, 0)), 0);
    }

    void cursorAtItsHotspot() {
        test::EditorFixture f;
        f.editor.file.depth = 24;
        f.editor.file.hotspot = QPoint(5, 7);
        const IconFamily family = familyForPreview(f.editor);
        QVERIFY(family.isCursor);
        QCOMPARE(family.images.size(), 1);
        QCOMPARE(family.images.front().depth, 24);
        QCOMPARE(family.images.front().hotspot, QPoint(5, 7));
    }

    // An opened file of three images: the canvas's as edited, the others as
    // read; the command hands that family to the window.
    void openedFileWithItsOtherImages() {
        test::EditorFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("three.ico");
        IconFamily written;
        written.images = {filled(16, 8, qRgb(0, 0, 255)), filled(32, 24, qRgb(0, 128, 0)),
                          filled(48, 32, qRgba(255, 0, 0, 100))};
        const QByteArray bytes = encodeIconFamily(written);
        QVERIFY(test::writeBytes(path, bytes));
        QVERIFY(OPEN_FILE(f.editor, path));
        QCOMPARE(f.editor.family.count(), 3);
        const int current = f.editor.family.current;
        const int side = f.editor.doc.IconWidth;
        f.editor.doc.picReal.setPixel(1, 1, RGB(250, 0, 0));

        mnuWindowsLook_Click(f.editor);
        QCOMPARE(f.dialogs.windowsLooks.size(), std::size_t(1));
        const IconFamily& shown = f.dialogs.windowsLooks.front();
        const IconFamily asRead = decodeIconFamily(bytes).family;
        QCOMPARE(shown.images.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(shown.images.at(i).depth, asRead.images.at(i).depth);
            if (i != current) QCOMPARE(shown.images.at(i).pixels, asRead.images.at(i).pixels);
        }
        const IconImage& edited = shown.images.at(current);
        QCOMPARE(edited.pixels.width(), side);
        const QRgb red = edited.depth < 24 ? qRgb(255, 0, 0) : qRgb(250, 0, 0);
        QCOMPARE(edited.pixels.pixel(1, 1), red);
        QCOMPARE(edited.pixels.pixel(2, 2), asRead.images.at(current).pixels.pixel(2, 2));
    }
};

QTEST_MAIN(TestPreviewFamily)
#include "tst_preview_family.moc"
