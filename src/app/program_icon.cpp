/*
 * Draws the program's and the document's icons from letter grids held as string arrays. fromArt
 * turns a grid into a QImage by looking each letter up in paletteColour, and atSize enlarges one
 * of two such images to the size asked for. The two image functions differ only in the pair of
 * grids they use; a pair is converted on the first call and kept in static variables for later
 * ones. programIcon runs through iconThemeSizes and collects the program's images in one QIcon.
 */
#include "app/program_icon.h"

#include <QColor>
#include <QHash>

#include <string_view>

namespace pv {

namespace {

// One letter a pixel; '.' is transparent.
QRgb paletteColour(char c) {
    static const QHash<char, QRgb> palette{
        {'K', qRgb(45, 52, 64)},    // ink: outlines
        {'W', qRgb(255, 255, 255)}, // paper
        {'g', qRgb(196, 200, 214)}, // grid lines, the folded corner
        {'R', qRgb(214, 40, 52)},   // the heart
        {'k', qRgb(48, 48, 56)},    // pencil lead
        {'w', qRgb(244, 206, 156)}, // sharpened wood
        {'y', qRgb(255, 226, 110)}, // pencil, lit side
        {'Y', qRgb(248, 192, 32)},  // pencil, middle
        {'o', qRgb(214, 132, 20)},  // pencil, shaded side
        {'s', qRgb(176, 180, 196)}, // ferrule, lit
        {'S', qRgb(120, 124, 140)}, // ferrule, shaded
        {'p', qRgb(240, 128, 150)}, // eraser
    };
    // A letter missing from the table, '.' among them, gets alpha 0, so a mistyped letter in the
    // art shows up as a hole and not as an error.
    return palette.value(c, qRgba(0, 0, 0, 0));
}

// A grid needs as many letters in a row as it has rows, and each new letter needs an entry in
// paletteColour.
const char* const Program16[] = {
    "KKKKKKKKKKKKK...",
    "KWWWWWWWWWWWK...",
    "KWWWRRWRRWWWK...",
    "KWWRRRRRRRWWK...",
    "KWWRRRRRRRWWK...",
    "KWWWRRRRRWWWK...",
    "KWWWWRRRWWWWK...",
    "KWWWWWRWWWWWK...",
    "KWWWWWWWkwKWK...",
    "KWWWWWWWwwyKK...",
    "KWWWWWWWKoYyK...",
    "KWWWWWWWWKoYyK..",
    "KKKKKKKKKKKoYyK.",
    "...........KoSsK",
    "............KSpp",
    ".............KpK",
};

const char* const Program32[] = {
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKK......",
    ".KWWgRRgRRgWWgWWgRRgRRgWWK......",
    ".KWWgRRgRRgWWgWWgRRgRRgWWK......",
    ".KgggggggggggggggggggggggK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KgggggggggggggggggggggggK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KgggggggggggggggggggggggK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KRRgRRgRRgRRgRRgRRgRRgRRK......",
    ".KgggggggggggggggggggggggK......",
    ".KWWgRRgRRgRRgRRgRRgRRgWWK......",
    ".KWWgRRgRRgRRgRRgRRgRRgWWK......",
    ".KgggggggggggggggggggggggK......",
    ".KWWgWWgRRgRRgRRgkkKKWgWWK......",
    ".KWWgWWgRRgRRgRRgkwwwKgWWK......",
    ".KgggggggggggggggKwwwyKggK......",
    ".KWWgWWgWWgRRgRRgKwwYyyKWK......",
    ".KWWgWWgWWgRRgRRgWKooYyyKK......",
    ".KgggggggggggggggggKooYyyK......",
    ".KWWgWWgWWgWWgWWgWWgKooYyyK.....",
    ".KWWgWWgWWgWWgWWgWWgWKooYysK....",
    ".KKKKKKKKKKKKKKKKKKKKKKooSssK...",
    ".......................KSSSppK..",
    "........................KSppppK.",
    ".........................KpppK..",
    "..........................KpK...",
    "...........................K....",
    "................................",
};

const char* const Document16[] = {
    "..KKKKKKKK......",
    "..KWWWWWWKK.....",
    "..KWWWWWWKgK....",
    "..KWWWWWWKggK...",
    "..KWWWWWWKKKKK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWRRWRRWWWK..",
    "..KWWRRRRRWWWK..",
    "..KWWRRRRRWWWK..",
    "..KWWWRRRWWWWK..",
    "..KWWWWRWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
};

const char* const Document32[] = {
    "................................",
    "....KKKKKKKKKKKKKKKKK...........",
    "....KWWWWWWWWWWWWWWWKK..........",
    "....KWWWWWWWWWWWWWWWKgK.........",
    "....KWWWWWWWWWWWWWWWKggK........",
    "....KWWWWWWWWWWWWWWWKgggK.......",
    "....KWWWWWWWWWWWWWWWKggggK......",
    "....KWWWWWWWWWWWWWWWKgggggK.....",
    "....KWWWWWWWWWWWWWWWKKKKKKKK....",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWgRRgRRgWWgRRgRRgWWWK....",
    "....KWWWgRRgRRgWWgRRgRRgWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWgRRgRRgRRgRRgRRgWWWK....",
    "....KWWWgRRgRRgRRgRRgRRgWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWgRRgRRgRRgRRgRRgWWWK....",
    "....KWWWgRRgRRgRRgRRgRRgWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWgWWgRRgRRgRRgWWgWWWK....",
    "....KWWWgWWgRRgRRgRRgWWgWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWgWWgWWgRRgWWgWWgWWWK....",
    "....KWWWgWWgWWgRRgWWgWWgWWWK....",
    "....KWWWggggggggggggggggWWWK....",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KWWWWWWWWWWWWWWWWWWWWWWK....",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "................................",
};

// Size is deduced from the array bound and serves as both height and width: 16 strings give a 16
// by 16 image.
template <std::size_t Size> QImage fromArt(const char* const (&rows)[Size]) {
    constexpr int N = int(Size);
    // The constructor leaves the pixels uninitialised, so the loops below have to write every one,
    // transparent ones included.
    QImage image(N, N, QImage::Format_ARGB32);
    for (int y = 0; y < N; ++y) {
        const std::string_view row(rows[y]);
        // A row that is too short is filled up with transparent pixels; letters beyond the width
        // are ignored.
        for (int x = 0; x < N; ++x)
            image.setPixel(x, y, paletteColour(x < int(row.size()) ? row[x] : '.'));
    }
    return image;
}

// Whole-number enlargement keeps every art pixel a sharp square.
QImage atSize(const QImage& small, const QImage& large, int size) {
    // Zero and negative multiples of 16 would pass both remainder tests below.
    if (size <= 0) return {};
    // The finer art wins whenever it fits exactly: 64 % 32 is 0, so 64 is the large art doubled,
    // while 48 % 32 leaves 16, so 48 is the small art tripled. A size such as 40 falls to the
    // small art too, and the next test turns it away because 40 % 16 leaves 8.
    const QImage& base = size % large.width() == 0 ? large : small;
    if (size % base.width() != 0) return {};
    return base.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Keep every entry a positive multiple of 16: for another size programIconImage returns a null
// image, and the icon would lack that size.
const QList<int>& iconThemeSizes() {
    static const QList<int> sizes{16, 32, 48, 64, 128, 256};
    return sizes;
}

// Works on QImage alone, so it can run without a GUI application object.
QImage programIconImage(int size) {
    static const QImage small = fromArt(Program16);
    static const QImage large = fromArt(Program32);
    return atSize(small, large, size);
}

QImage documentIconImage(int size) {
    static const QImage small = fromArt(Document16);
    static const QImage large = fromArt(Document32);
    return atSize(small, large, size);
}

// QPixmap needs a running QGuiApplication, so call this only after the application object exists.
QIcon programIcon() {
    QIcon icon;
    for (int size : iconThemeSizes()) icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

} // namespace pv
