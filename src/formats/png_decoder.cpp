#include "formats/png_decoder.h"

#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <png.h>
#include <vector>

namespace pv {
namespace {

constexpr uchar Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest chunk libpng may buffer whole (PLTE, tRNS and the like are tiny).
constexpr png_alloc_size_t MaxChunkBytes = 1024 * 1024;

// Chunks that carry no pixels: treated as unknown, so libpng skips their
// bytes without buffering (or inflating) them.
constexpr png_byte Ignored[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
                               "sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt\0acTL\0fcTL\0fdAT";
// Each name takes five bytes, four letters and a zero, the last zero being the literal's own
// terminator: 105 bytes give 21 names.
constexpr int IgnoredCount = int(sizeof Ignored) / 5;


struct Failure {
    char message[200] = {};
};

void readBytes(png_structp png, png_bytep out, size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    // A device may deliver less than asked, so reading goes on until the request is filled;
    // png_error does not return.
    while (length > 0) {
        const qint64 got = device->read(reinterpret_cast<char*>(out), qint64(length));
        if (got <= 0) png_error(png, "the data ends early");
        out += got;
        length -= size_t(got);
    }
}

[[noreturn]] void onError(png_structp png, png_const_charp message) {
    auto* f = static_cast<Failure*>(png_get_error_ptr(png));
    // Copies at most 199 characters, so the zero-filled buffer stays terminated.
    std::strncpy(f->message, message ? message : "unknown error", sizeof f->message - 1);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Everything between here and the end of decoding may jump back to the
// setjmp; it holds no object with a destructor, only what the caller owns.
bool readHeader(png_structp png, png_infop info, png_uint_32& w, png_uint_32& h, bool& opaque) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    w = png_get_image_width(png, info);
    h = png_get_image_height(png, info);
    opaque = !(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) &&
             !png_get_valid(png, info, PNG_INFO_tRNS);
    return true;
}

bool readPixels(png_structp png, png_infop info, QImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png); // palette and low-bit grey to 8 bits, tRNS to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png); // (A)RGB32 lies in memory as B, G, R, A
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(image.width()) * 4)
        png_error(png, "unexpected row layout");
    for (int y = 0; y < image.height(); ++y)
        rows[size_t(y)] = image.scanLine(y);
    png_read_image(png, rows.data());
    return true;
}

} // namespace

bool looksLikePng(const QByteArray& bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.constData(), Signature, 8) == 0;
}

QSize pngHeaderSize(const QByteArray& bytes) {
    // Signature, IHDR length and type, then width and height (big-endian).
    if (!looksLikePng(bytes) || bytes.size() < 24 || bytes.mid(12, 4) != "IHDR") return {};
    const quint32 w = qFromBigEndian<quint32>(bytes.constData() + 16);
    const quint32 h = qFromBigEndian<quint32>(bytes.constData() + 20);
    // Clamped so that a value above the int range stays huge instead of turning negative.
    return {int(qMin<quint32>(w, 0x7FFFFFFF)), int(qMin<quint32>(h, 0x7FFFFFFF))};
}

DecodedPng decodePng(QIODevice& device, int maxSide, qint64 maxPixels) {
    DecodedPng result;
    const auto damaged = [&result](const char* why) {
        result.error = QString::fromUtf8(why);
        return result;
    };
    const QByteArray head = device.peek(24);
    if (!looksLikePng(head)) return damaged("it does not start with a PNG signature");
    result.size = pngHeaderSize(head);
    if (!result.size.isValid() || result.size.isEmpty()) return damaged("its header is invalid");
    if (result.size.width() > maxSide || result.size.height() > maxSide ||
        qint64(result.size.width()) * result.size.height() > maxPixels) {
        result.tooLarge = true;
        return result;
    }

    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return damaged("the decoder could not start");
    }
    png_set_read_fn(png, &device, readBytes);
    png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
    png_set_chunk_malloc_max(png, MaxChunkBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, Ignored, IgnoredCount);

    png_uint_32 w = 0, h = 0;
    QImage image;
    std::vector<png_bytep> rows;
    bool opaque = false;
    bool ok = readHeader(png, info, w, h, opaque);
    if (ok && QSize(int(w), int(h)) != result.size) {
        ok = false;
        std::strcpy(failure.message, "its header is invalid");
    }
    if (ok) {
        // Without alpha the filler byte is 0xFF either way; RGB32 tells the
        // readers after us that there is nothing to flatten.
        image = QImage(int(w), int(h), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        rows.resize(h);
        if (image.isNull()) {
            ok = false;
            std::strcpy(failure.message, "there is not enough memory for it");
        }
    }
    if (ok) ok = readPixels(png, info, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return damaged(failure.message);
    result.image = image;
    return result;
}

DecodedPng decodePng(const QByteArray& bytes, int maxSide, qint64 maxPixels) {
    QByteArray data = bytes; // shares, never copies: only read
    // The buffer keeps a pointer to data, which must outlive it.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decodePng(buffer, maxSide, maxPixels);
}

} // namespace pv
