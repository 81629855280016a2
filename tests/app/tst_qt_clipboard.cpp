// The system clipboard seam: our own copies come back as they went, and
// pictures other programs offer are read by our decoders under Open's limits.

#include "app/qt_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

using namespace pv;

namespace {

QImage sample() {
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(4, 2, qRgba(250, 5, 5, 255));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray fixture(const QString& name) {
    QFile file(QFINDTESTDATA("../../fuzz/regressions/picture/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As another program offers it: encoded bytes under a MIME type, no QImage.
void offer(const QString& mimeType, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(mimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

class TestQtClipboard : public QObject {
    Q_OBJECT
  private slots:
    void ownCopyComesBack() {
        QtClipboard clipboard;
        clipboard.setPicture(sample());
        QVERIFY(clipboard.hasPicture());
        QCOMPARE(clipboard.pictureSize(), QSize(5, 3));
        QCOMPARE(clipboard.picture().convertToFormat(QImage::Format_ARGB32), sample());
    }

    // Other programs read our copy as PNG with its alpha, and as an opaque
    // bitmap in the colours it has.
    void ownCopyOffersAlpha() {
        QtClipboard clipboard;
        QImage picture = sample();
        picture.setPixel(0, 0, qRgba(197, 197, 197, 0));
        clipboard.setPicture(picture);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->formats().contains("image/png"));
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), picture);
        const QImage bitmap = qvariant_cast<QImage>(data->imageData());
        QVERIFY(!bitmap.hasAlphaChannel());
        QCOMPARE(bitmap.pixel(0, 0), qRgb(197, 197, 197));
        QCOMPARE(bitmap.pixel(4, 2), qRgb(250, 5, 5));
        QCOMPARE(clipboard.picture().convertToFormat(QImage::Format_ARGB32), picture);
    }

    void offered_data() {
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("readable");
        QTest::newRow("png keeps alpha") << "image/png" << encoded(sample(), "PNG") << QSize(5, 3) << true;
        QTest::newRow("bmp") << "image/bmp" << encoded(sample().convertToFormat(QImage::Format_RGB32), "BMP")
                             << QSize(5, 3) << true;
        // The header alone says it is too large: never decoded.
        QTest::newRow("png 6000 square") << "image/png" << fixture("png-6000-square-header.png")
                                         << QSize(6000, 6000) << false;
        // A text chunk that claims 2 GB: skipped unread, not allocated.
        QTest::newRow("png 2 GB text chunk") << "image/png" << fixture("png-text-chunk-2gb.png")
                                             << QSize(16, 16) << false;
        QTest::newRow("not a picture") << "image/png" << QByteArray("hello") << QSize() << false;
    }

    void offered() {
        QFETCH(QString, mimeType);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, readable);
        QVERIFY(!bytes.isEmpty());
        QtClipboard clipboard;
        offer(mimeType, bytes);
        QCOMPARE(clipboard.pictureSize(), size);
        const QImage picture = clipboard.picture();
        QCOMPARE(!picture.isNull(), readable);
        if (readable) {
            const QImage expected = mimeType == "image/png" ? sample() : sample().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(picture.convertToFormat(expected.format()), expected);
        }
    }

    // PNG is preferred when a program offers several encodings.
    void pngFirst() {
        QtClipboard clipboard;
        auto* data = new QMimeData;
        data->setData("image/bmp", QByteArray("not really a bitmap"));
        data->setData("image/png", encoded(sample(), "PNG"));
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(clipboard.picture().convertToFormat(QImage::Format_ARGB32), sample());
    }

    // The answer is kept between changes, so it must follow every change,
    // whichever program made it.
    void pictureAnswerFollowsTheClipboard() {
        QGuiApplication::clipboard()->clear();
        QtClipboard clipboard;
        QSignalSpy changed(&clipboard, &Clipboard::changed);
        QVERIFY(!clipboard.hasPicture());
        auto* other = new QMimeData;
        other->setImageData(sample());
        QGuiApplication::clipboard()->setMimeData(other);
        QVERIFY(clipboard.hasPicture());
        offer("text/plain", "hello");
        QVERIFY(!clipboard.hasPicture());
        clipboard.setPicture(sample());
        QVERIFY(clipboard.hasPicture());
        clipboard.clear();
        QVERIFY(!clipboard.hasPicture());
        QCOMPARE(changed.count(), 4);
        // A clipboard made while a picture is offered says so at once.
        clipboard.setPicture(sample());
        QVERIFY(QtClipboard().hasPicture());
    }
};

QTEST_MAIN(TestQtClipboard)
#include "tst_qt_clipboard.moc"
