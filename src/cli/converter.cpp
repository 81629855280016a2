/*
 * Turns one picture into an icon, cursor or bitmap file without a window. runConversion passes a
 * single Options through three steps: readOptions checks values and file names, readSource brings
 * the picture to its final size in RGB32, and writeTarget encodes it by the target's extension.
 * The first failure ends the run. Transparency travels beside the picture as one colour, not as
 * alpha, so the readers and the icon encoder must be given the same o.transparent. runConverter
 * and isConverterCommand work a level higher, on the raw arguments.
 */
#include "cli/converter.h"

#include "cli/ani_command.h"
#include "document/colour.h"
#include "document/surface.h"
#include "formats/bmp_writer.h"
#include "formats/ico_codec.h"
#include "formats/picture_loader.h"
#include "formats/shell_icon.h"
#include "formats/whole_file.h"
#include "import/import_rules.h"

#include <QFileInfo>
#include <QImage>
#include <optional>

namespace pv {
namespace {

// Also bounds --size and --hotspot, whose coordinates end one lower because pixels count from 0.
// The usage messages spell out 63 and 64 and must change with it.
constexpr int LargestSide = 64;
constexpr int ExtractedSide = 32;

using Failure = CliFailure;

// The checked arguments. An empty optional means the option was not given, and its default is
// chosen where the value is used. That lets readOptions refuse --depth 8 for a .bmp target yet
// accept a .bmp without --depth.
struct Options {
    QString mode;
    // Exactly two once readOptions has succeeded: the source, then the target. The later steps
    // index them without looking.
    QStringList files;
    std::optional<int> depth;
    std::optional<QPoint> hotspot;
    Colour transparent = RGB(197, 197, 197);
    std::optional<QSize> size;
    std::optional<QRect> area; // of a picture larger than 64 x 64
    bool aspect = false;
};

// "a,b[,c]" of integers within [low, high].
std::optional<QList<int>> numbers(const QString& text, int count, int low, int high) {
    // Blanks around a number are accepted, an empty part is not: with a count of 2, "3, 4" gives 3
    // and 4, while "3,", "3" and "3,4,5" give nothing.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count) return std::nullopt;
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || v < low || v > high) return std::nullopt;
        values.append(v);
    }
    return values;
}

// The values the parser took unread, and the files the command needs.
std::optional<Failure> readOptions(const Invocation& call, Options& o) {
    o.mode = QLatin1String(call.command->name);
    o.files = call.operands;
    o.aspect = call.has("--aspect");
    if (const auto value = call.value("--depth")) {
        const auto v = numbers(*value, 1, 1, 24);
        // The range alone would let through depths such as 16, so the list decides.
        if (!v || !QList<int>{1, 4, 8, 24}.contains(v->at(0)))
            return usageError(QStringLiteral("--depth"),
                              QStringLiteral("must be 1, 4, 8 or 24, not \"%1\"").arg(*value));
        o.depth = v->at(0);
    }
    if (const auto value = call.value("--hotspot")) {
        const auto v = numbers(*value, 2, 0, LargestSide - 1);
        if (!v)
            return usageError(QStringLiteral("--hotspot"),
                              QStringLiteral("must be X,Y from 0 to 63, not \"%1\"").arg(*value));
        o.hotspot = QPoint(v->at(0), v->at(1));
    }
    if (const auto value = call.value("--transparent")) {
        const auto v = numbers(*value, 3, 0, 255);
        if (!v)
            return usageError(
                QStringLiteral("--transparent"),
                QStringLiteral("must be R,G,B from 0 to 255, not \"%1\"").arg(*value));
        o.transparent = RGB(v->at(0), v->at(1), v->at(2));
    }
    if (const auto value = call.value("--size")) {
        const auto v = numbers(*value, 2, 1, LargestSide);
        if (!v)
            return usageError(QStringLiteral("--size"),
                              QStringLiteral("must be W,H from 1 to 64, not \"%1\"").arg(*value));
        o.size = QSize(v->at(0), v->at(1));
    }
    if (const auto value = call.value("--area")) {
        // X and Y may be 0. Whether the area lies within the picture is checked in fitLarge, once
        // the picture has been read.
        const auto v = numbers(*value, 4, 0, MaxPictureSide);
        if (!v || v->at(2) < 2 || v->at(3) < 2)
            return usageError(
                QStringLiteral("--area"),
                QStringLiteral("must be X,Y,W,H with W and H at least 2, not \"%1\"").arg(*value));
        o.area = QRect(v->at(0), v->at(1), v->at(2), v->at(3));
    }
    if (o.files.size() != 2)
        return usageError(o.mode,
                          QStringLiteral("needs a source file and a target file (see --help)"));
    const QString type = QFileInfo(o.files.at(1)).suffix().toLower();
    if (type != QLatin1String("ico") && type != QLatin1String("cur") &&
        type != QLatin1String("bmp"))
        return usageError(o.files.at(1),
                          QStringLiteral("the target must end in .ico, .cur or .bmp"));
    if (o.hotspot && type != QLatin1String("cur"))
        return usageError(QStringLiteral("--hotspot"),
                          QStringLiteral("applies to .cur targets only"));
    if (o.depth && *o.depth != 24 && type == QLatin1String("bmp"))
        return usageError(QStringLiteral("--depth"),
                          QStringLiteral("bitmaps are written at 24 bits"));
    return std::nullopt;
}

// What the import window would make of the picture with the same area and
// option chosen.
std::optional<Failure> fitLarge(const Options& o, QImage& picture) {
    // The rules fit straight to the final size, --size included, so readSource returns the result
    // without stretching it again.
    const QSize icon = o.size.value_or(QSize(LargestSide, LargestSide));
    ImportRules rules(picture, icon.width(), icon.height(), o.transparent);
    // Without --area a double click stands for choosing the whole picture. A given area must lie
    // fully inside: in a 100 x 80 picture 10,10,50,50 is accepted, but 60,10,50,50 is refused,
    // because its last column is 109 and the picture's is 99.
    if (!o.area) {
        rules.doubleClick();
    } else if (!picture.rect().contains(*o.area)) {
        const QRect& r = *o.area;
        return Failure{QStringLiteral("--area"),
                       QStringLiteral("%1,%2,%3,%4 does not lie within the %5 x %6 picture")
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(picture.width())
                           .arg(picture.height())};
    } else {
        rules.selectArea(*o.area);
    }
    const auto fitted = rules.result(o.aspect, false);
    if (!fitted) return Failure{o.files.at(0), QStringLiteral("the picture cannot be fitted")};
    picture = fitted->picture.convertToFormat(QImage::Format_RGB32);
    return std::nullopt;
}

std::optional<Failure> readSource(const Options& o, QImage& picture) {
    const QString& source = o.files.at(0);
    QSize target;
    if (o.mode == QLatin1String("--extract")) {
        QString error;
        picture = extractFileIcon(source, o.transparent, &error);
        if (picture.isNull())
            return Failure{source, error.isEmpty()
                                       ? QStringLiteral("no icon was found for this file")
                                       : error};
        target = o.size.value_or(QSize(ExtractedSide, ExtractedSide));
    } else if (isAniSource(source)) {
        if (auto failure = readAniFirstFrame(source, o.transparent, picture)) return failure;
        const bool large = picture.width() > LargestSide || picture.height() > LargestSide;
        // A large frame fills the whole square whatever its proportions: without --size, 80 x 40
        // becomes 64 x 64, while 32 x 32 stays as it is.
        target = o.size.value_or(large ? QSize(LargestSide, LargestSide) : picture.size());
    } else {
        const LoadedPicture loaded = loadPicture(source, o.transparent);
        if (!loaded.ok()) return Failure{source, loaded.error};
        picture = loaded.image;
        // Only a larger picture goes through the import rules. For a smaller one --area and
        // --aspect would change nothing, so they are refused below.
        if (picture.width() > LargestSide || picture.height() > LargestSide)
            return fitLarge(o, picture);
        if (o.area || o.aspect)
            return usageError(o.area ? QStringLiteral("--area") : QStringLiteral("--aspect"),
                              QStringLiteral("applies to pictures larger than 64 x 64"));
        target = o.size.value_or(picture.size());
    }
    // Nearest-pixel stretching keeps the transparent colour exact.
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture = picture.convertToFormat(QImage::Format_RGB32);
    return std::nullopt;
}

std::optional<Failure> writeTarget(const Options& o, const QImage& picture) {
    const QString& path = o.files.at(1);
    const QString type = QFileInfo(path).suffix().toLower();
    QString error;
    if (type == QLatin1String("bmp")) {
        if (!writeBitmapFile(path, picture, &error))
            return Failure{path, QStringLiteral("cannot write: ") + error};
        return std::nullopt;
    }
    // A cursor is encoded as an icon first; encodeCursor then makes the cursor's bytes from these
    // and the hotspot.
    QByteArray bytes = encodeIcon(picture, o.transparent, o.depth.value_or(8));
    if (bytes.isEmpty()) return Failure{path, QStringLiteral("the picture cannot be encoded")};
    if (type == QLatin1String("cur")) {
        const QPoint spot = o.hotspot.value_or(QPoint(0, 0));
        // readOptions could not know the final size: --hotspot 40,5 passes there but fails here
        // for a 32 x 32 picture. Nothing has been written yet at this point.
        if (spot.x() >= picture.width() || spot.y() >= picture.height())
            return Failure{path,
                           QStringLiteral("the hotspot %1,%2 lies outside the %3 x %4 picture")
                               .arg(spot.x())
                               .arg(spot.y())
                               .arg(picture.width())
                               .arg(picture.height())};
        bytes = encodeCursor(bytes, spot.x(), spot.y());
    }
    if (!writeWholeFile(path, bytes, &error))
        return Failure{path, QStringLiteral("cannot write: ") + error};
    return std::nullopt;
}

} // namespace

// The target is written last, so a bad option or an unreadable source leaves an existing target
// file as it was.
std::optional<CliFailure> runConversion(const Invocation& call, CommandContext&) {
    Options o;
    if (auto failure = readOptions(call, o)) return failure;
    QImage picture;
    if (auto failure = readSource(o, picture)) return failure;
    return writeTarget(o, picture);
}

bool isConverterCommand(const QStringList& args) {
    Invocation call;
    // The parse must come first, as it fills call. A usage error counts too, so that a mistyped
    // option is not taken for the editor's; only a parse that succeeds without finding a command
    // gives false.
    return parseCommandLine(args, call) || call.command;
}

int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages) {
    Invocation call;
    if (const auto failure = parseCommandLine(args, call)) return reportFailure(*failure, err);
    // No function for the file paths is handed over, so --help run this way lists the usual ones.
    CommandContext context{out, err, messages, {}};
    return runCommand(call, context);
}

int runConverter(const QStringList& args, QTextStream& err) {
    // Being local, the stream is flushed when this function returns.
    QTextStream out(stdout);
    return runConverter(args, out, err);
}

} // namespace pv
