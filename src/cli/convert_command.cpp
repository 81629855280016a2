/*
 * Carries out --convert and --extract once the command line is parsed. readOptions checks every
 * value and settles the target's type before a picture is read; runConversion then takes the batch
 * road (convertInto), the .ani road or a single target. Single and batch targets both pass through
 * convertOne, which picks either the one-image road (readSource makes one picture without alpha,
 * writeTarget encodes it) or convertFamily, which can hold several images and alpha. On the
 * one-image road transparency travels as a colour, so the same Options::transparent has to reach
 * both the reader and the encoder. Failures are returned, not printed, except in a batch.
 */
#include "cli/outside_text.h"
#include "cli/convert_command.h"

#include "cli/ani_command.h"
#include "cli/ani_family_command.h"
#include "cli/family_convert.h"
#include "cli/hotspot_list.h"
#include "cli/option_row.h"
#include "document/colour.h"
#include "document/surface.h"
#include "formats/bmp_writer.h"
#include "formats/file_formats.h"
#include "formats/ico_codec.h"
#include "formats/picture_loader.h"
#include "formats/shell_icon.h"
#include "formats/whole_file.h"
#include "import/import_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <optional>

namespace pv {
namespace {

// The upper bound of --size, and the side a larger picture is brought to when no --size is given.
// The messages below spell out 64, so they must change with it.
constexpr int LargestSide = 64;
constexpr int LargestFamilySide = 256;
// What --extract gives without --size, whatever size the desktop's icon came in.
constexpr int ExtractedSide = 32;

using Failure = CliFailure;

// Filled by readOptions. Without --into the last of `files` is the target until runConversion
// takes it off; with --into all of them are sources.
struct Options {
    QString mode;
    QStringList files;
    std::optional<int> depth;
    QList<QPoint> hotspots; // one, or one an image
    // On the one-image road this colour takes the place of alpha; the family road turns it into
    // alpha 0.
    Colour transparent = RGB(197, 197, 197);
    std::optional<QSize> size;
    std::optional<QRect> area; // of a picture larger than 64 x 64
    bool aspect = false;
    QList<int> sizes;
    // Unset and 0 differ: unset leaves the choice to convertFamily, 0 means that no image is
    // stored as PNG.
    std::optional<int> pngFrom;
    // After readOptions both are set or both are empty; an empty value counts as not given.
    QString into, as; // batch: a file per source in a folder
};

// The writers of the editor's one-image road; the others only --convert's
// family road has.
bool oneImageWrites(FileWriter writer) {
    // writeTarget handles each of these three; a writer added here needs its handling there.
    return writer == FileWriter::Icon || writer == FileWriter::Cursor ||
           writer == FileWriter::Bitmap;
}

// The targets' rows: every format written, or those the one-image road writes.
QList<const FileFormat*> targetFormats(bool oneImage) {
    // The pointers are kept after the loop, so the table fileFormats() returns has to outlive
    // them.
    QList<const FileFormat*> formats;
    for (const FileFormat& f : fileFormats())
        if (f.writer != FileWriter::None && (!oneImage || oneImageWrites(f.writer))) formats << &f;
    return formats;
}

// The first extension of each target, after `lead` ("." or nothing).
QStringList targetTypes(bool oneImage, const QString& lead = {}) {
    // readOptions compares --as with this list, so only a format's first extension is accepted
    // there.
    QStringList types;
    for (const FileFormat* f : targetFormats(oneImage))
        types << lead + f->extensions.first();
    return types;
}

// "a, b or c"; `last` joins the last two.
QString listed(const QStringList& words, const QString& last = QStringLiteral(" or ")) {
    // With "ico", "cur" and "bmp" this gives "ico, cur or bmp". The early return covers one word
    // and none, as back() needs a word to take.
    if (words.size() < 2) return words.join(QString());
    return words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + last + words.back();
}

// The target's row for the command line: a format it writes, else none.
const FileFormat* targetFormat(const QString& type) {
    // An unknown extension and a format that is only read both give null, so callers need a single
    // test.
    const FileFormat* format = formatOfExtension(type);
    return format && format->writer != FileWriter::None ? format : nullptr;
}

// "a,b[,c]" of integers within [low, high].
std::optional<QList<int>> numbers(const QString& text, int count, int low, int high) {
    // split keeps empty parts, so "1,,2" has three parts and fails at the empty one, while spaces
    // around a number are trimmed: "48, 32" passes. A number too big for int fails in toInt.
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
    // The first failure ends the checks. They go from single values to the --into and --as pair,
    // then to the target's type, and last to options that do not suit that type. The command must
    // be set, which runCommand sees to before it calls in here.
    o.mode = QLatin1String(call.command->name);
    o.files = call.operands;
    o.aspect = call.has("--aspect");
    if (const auto value = call.value("--depth")) {
        // The range is only a first sieve: 16 passes it and is refused by the list of depths.
        // --extract stops at 24.
        const auto v = numbers(*value, 1, 1, 32);
        const bool extract = o.mode == QLatin1String("--extract");
        if (!v || !QList<int>{1, 4, 8, 24, 32}.contains(v->at(0)) || (extract && v->at(0) == 32))
            return usageError(QStringLiteral("--depth"),
                              QStringLiteral("must be %1, not \"%2\"")
                                  .arg(extract ? QStringLiteral("1, 4, 8 or 24")
                                               : QStringLiteral("1, 4, 8, 24 or 32"),
                                       *value));
        o.depth = v->at(0);
    }
    if (const auto value = call.value("--hotspot")) {
        const auto v = parseHotspots(*value); // the picture decides the rest
        if (!v)
            return usageError(QStringLiteral("--hotspot"),
                              QStringLiteral("must be X,Y from 0 to 255 (or X,Y,X,Y,... one pair "
                                             "an image), not \"%1\"")
                                  .arg(*value));
        o.hotspots = *v;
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
        // Only the numbers are checked here. Whether the area lies within the picture has to wait
        // for fitLarge, which knows the picture's size.
        const auto v = numbers(*value, 4, 0, MaxPictureSide);
        if (!v || v->at(2) < 2 || v->at(3) < 2)
            return usageError(
                QStringLiteral("--area"),
                QStringLiteral("must be X,Y,W,H with W and H at least 2, not \"%1\"").arg(*value));
        o.area = QRect(v->at(0), v->at(1), v->at(2), v->at(3));
    }
    if (const auto value = call.value("--sizes")) {
        // Any count is taken, which is why numbers() does not serve here. Order and repeats are
        // kept, so "16,32,16" asks for three images; a trailing comma leaves an empty part and is
        // refused.
        for (const QString& part : value->split(QLatin1Char(','))) {
            bool ok = false;
            const int v = part.trimmed().toInt(&ok);
            if (!ok || v < 1 || v > 256)
                return usageError(
                    QStringLiteral("--sizes"),
                    QStringLiteral("must be sizes from 1 to 256, not \"%1\"").arg(*value));
            o.sizes.append(v);
        }
    }
    if (const auto value = call.value("--png-from")) {
        const auto v = numbers(*value, 1, 0, 256);
        if (!v)
            return usageError(QStringLiteral("--png-from"),
                              QStringLiteral("must be from 0 to 256, not \"%1\"").arg(*value));
        o.pngFrom = v->at(0);
    }
    o.into = call.value("--into").value_or(QString());
    // Lower case, so that ICO matches the table's ico; the message below quotes the value as it
    // was typed.
    o.as = call.value("--as").value_or(QString()).toLower();
    if (!o.as.isEmpty() && !targetTypes(false).contains(o.as))
        return usageError(QStringLiteral("--as"),
                          QStringLiteral("must be %1, not \"%2\"")
                              .arg(listed(targetTypes(false)), *call.value("--as")));
    // True when exactly one of the two is given. The message names the one present and asks for
    // the other: --as alone gives "--as: goes with --into".
    if (!o.into.isEmpty() != !o.as.isEmpty())
        return usageError(o.into.isEmpty() ? QStringLiteral("--as") : QStringLiteral("--into"),
                          QStringLiteral("goes with --%1").arg(o.into.isEmpty() ? "into" : "as"));
    // The extension that decides the writer: --as for a batch, otherwise the suffix of the last
    // operand.
    QString type = o.as;
    if (!o.into.isEmpty()) {
        if (o.files.isEmpty())
            return usageError(o.mode, QStringLiteral("needs a source file (see --help)"));
        if (!QFileInfo(o.into).isDir())
            return Failure{o.into, QStringLiteral("is not a folder")};
    } else {
        // Only --convert takes more than one source; the last file is still the target. --extract
        // needs exactly two files.
        const bool several = o.mode == QLatin1String("--convert") && o.files.size() > 2;
        if (o.files.size() != 2 && !several)
            return usageError(o.mode,
                              QStringLiteral("needs a source file and a target file (see --help)"));
        type = QFileInfo(o.files.back()).suffix().toLower();
        const FileFormat* target = targetFormat(type);
        const bool convert = o.mode == QLatin1String("--convert");
        // An .ani target returns from this block, ahead of the writer checks below, because
        // convertToAni is handed nothing but the two paths.
        if (convert && isNamedAs(o.files.back(), Format::AnimatedCursor)) {
            if (o.files.size() != 2)
                return usageError(o.files.back(), QStringLiteral("an .ani target takes one source"));
            if (o.depth || o.size || o.area || o.aspect || !o.sizes.isEmpty() || o.pngFrom ||
                !o.hotspots.isEmpty())
                return usageError(o.files.back(),
                                  QStringLiteral("an .ani target keeps the source's own images "
                                                 "and takes no other options"));
            return std::nullopt;
        }
        if (!target || (!convert && !oneImageWrites(target->writer)))
            return usageError(o.files.back(),
                              QStringLiteral("the target must end in %1")
                                  .arg(listed(targetTypes(true, QStringLiteral(".")))));
    }
    const FileWriter writer = targetFormat(type)->writer; // both roads above checked it
    if (!o.hotspots.isEmpty() && writer != FileWriter::Cursor)
        return usageError(QStringLiteral("--hotspot"),
                          QStringLiteral("applies to .cur targets only"));
    // 24 is let through for a bitmap, since it asks for what is written anyway.
    if (o.depth && *o.depth != 24 && writer == FileWriter::Bitmap)
        return usageError(QStringLiteral("--depth"),
                          QStringLiteral("bitmaps are written at 24 bits"));
    if (o.depth && writer == FileWriter::Png)
        return usageError(QStringLiteral("--depth"),
                          QStringLiteral("a PNG is written at 32 bits with alpha"));
    return std::nullopt;
}

// What the import window would make of the picture with the same area and
// option chosen.
std::optional<Failure> fitLarge(const Options& o, QImage& picture) {
    // Expects a picture over 64 on some side, as readSource sends it. `picture` is replaced only
    // on success.
    const QSize icon = o.size.value_or(QSize(LargestSide, LargestSide));
    ImportRules rules(picture, icon.width(), icon.height(), o.transparent);
    // Without --area the whole picture is taken. With it, the area must lie fully inside before
    // selectArea sees it: in a 100 x 80 picture 90,0,20,20 would reach column 109 and is refused.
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

// Each kind of source sets the picture and the size it should end at, and the stretch at the end
// brings them together. A large plain picture leaves early through fitLarge instead. Either way
// the result is RGB32, with transparency held only in the colour.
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
        // The desktop's icon is always brought to this size, so a 48 x 48 one shrinks to 32 x 32
        // by default.
        target = o.size.value_or(QSize(ExtractedSide, ExtractedSide));
    } else if (isAniSource(source)) {
        if (auto failure = readAniFirstFrame(source, o.transparent, picture)) return failure;
        // A frame over 64 on either side gets 64 x 64 as its target, so 96 x 48 becomes 64 x 64; a
        // smaller one keeps its size unless --size is given.
        const bool large = picture.width() > LargestSide || picture.height() > LargestSide;
        target = o.size.value_or(large ? QSize(LargestSide, LargestSide) : picture.size());
    } else {
        const LoadedPicture loaded = loadPicture(source, o.transparent);
        if (!loaded.ok()) return Failure{source, loaded.error};
        picture = loaded.image;
        if (picture.width() > LargestSide || picture.height() > LargestSide)
            return fitLarge(o, picture);
        // Reached only by pictures that already fit, where there is nothing to choose an area
        // from; the option is refused rather than silently dropped.
        if (o.area || o.aspect)
            return usageError(o.area ? QStringLiteral("--area") : QStringLiteral("--aspect"),
                              QStringLiteral("applies to pictures larger than 64 x 64"));
        target = o.size.value_or(picture.size());
    }
    // Nearest-pixel stretching keeps the transparent colour exact.
    if (picture.size() != target)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The format fitLarge leaves too, so that writeTarget gets the same kind of image from both.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    return std::nullopt;
}

// Reads its path from the second entry of `files`, so convertOne has to set up the pair first.
// Everything is encoded and checked before an icon or cursor is written, so a refused hotspot
// leaves the target alone.
std::optional<Failure> writeTarget(const Options& o, const QImage& picture) {
    const QString& path = o.files.at(1);
    const FileWriter writer = writerOfName(path);
    QString error;
    if (writer == FileWriter::Bitmap) {
        if (!writeBitmapFile(path, picture, &error))
            return Failure{path, QStringLiteral("cannot write: ") + error};
        return std::nullopt;
    }
    QByteArray bytes = encodeIcon(picture, o.transparent, o.depth.value_or(8));
    if (bytes.isEmpty()) return Failure{path, QStringLiteral("the picture cannot be encoded")};
    if (writer == FileWriter::Cursor) {
        // readOptions cannot refuse this, as it does not know which road the conversion takes; on
        // this one there is a single image.
        if (o.hotspots.size() > 1)
            return usageError(QStringLiteral("--hotspot"),
                              QStringLiteral("gives %1 hotspots for 1 image: give one, or one "
                                             "for each image")
                                  .arg(o.hotspots.size()));
        // value(0) of an empty list is a default QPoint, so a cursor without --hotspot gets 0,0.
        const QPoint spot = o.hotspots.value(0);
        // Coordinates count from 0: a 32 x 32 picture takes 31,31 but not 32,0.
        if (spot.x() >= picture.width() || spot.y() >= picture.height())
            return Failure{path,
                           QStringLiteral("the hotspot %1,%2 lies outside the %3 x %4 picture")
                               .arg(spot.x())
                               .arg(spot.y())
                               .arg(picture.width())
                               .arg(picture.height())};
        // The cursor is made from the finished icon bytes, so the picture is encoded only once.
        bytes = encodeCursor(bytes, spot.x(), spot.y());
    }
    if (!writeWholeFile(path, bytes, &error))
        return Failure{path, QStringLiteral("cannot write: ") + error};
    return std::nullopt;
}

// The import window's options and --extract make one image the editor's way;
// so does a plain picture, as it always has.
bool oneImageRoad(const Options& o, const QStringList& sources, const QString& target) {
    // These options win over the tests below, and --extract has no other road. The check that
    // opens the source comes last: a.bmp to b.ico gets that far and stays here, while adding
    // --sizes 16,32 sends it to convertFamily without reading it.
    if (o.mode == QLatin1String("--extract") || o.size || o.area || o.aspect) return true;
    // An unset depth compares unequal to 32, so it does not count as a request for alpha.
    if (sources.size() != 1 || !o.sizes.isEmpty() || o.pngFrom || o.depth == 32) return false;
    if (writerOfName(target) == FileWriter::Png) return false;
    return keepsOneImageRoad(sources.front());
}

// `o` is a copy, since `files` is rewritten below while `sources` may refer to the caller's own
// list.
std::optional<Failure> convertOne(Options o, const QStringList& sources, const QString& target) {
    if (!oneImageRoad(o, sources, target)) {
        // Filled by position, so the order here must follow the fields of FamilyOptions.
        FamilyOptions family{o.sizes, o.depth, o.pngFrom, o.hotspots, o.transparent};
        return convertFamily(sources, target, family);
    }
    // The pair readSource and writeTarget expect: the source at 0, the target at 1.
    o.files = {sources.front(), target};
    QImage picture;
    if (auto failure = readSource(o, picture)) return failure;
    return writeTarget(o, picture);
}

// A file per source; a failure is one line and the others go on.
std::optional<Failure> convertInto(const Options& o, CommandContext& context) {
    bool failed = false;
    for (const QString& source : o.files) {
        // Only the last suffix is replaced: with --into out --as ico, pics/a.b.png becomes
        // out/a.b.ico.
        const QString target =
            QDir(o.into).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') + o.as);
        if (const auto failure = convertOne(o, {source}, target)) {
            context.err << failureLine(*failure) << '\n';
            failed = true;
        }
    }
    context.err.flush();
    // With both texts empty reportFailure prints nothing more and still returns this code, so the
    // command fails after its good files are written.
    if (failed) return Failure{{}, {}, ConverterFailure}; // every line is written
    return std::nullopt;
}

} // namespace

// Built from the format table, so a new writer shows up by itself. The animated cursor goes in
// third, or last when there are fewer than two names, as insert must not go past the end: a, b and
// c give "a, b, animated cursor or c".
QByteArray convertHelp() {
    QStringList names;
    for (const FileFormat* f : targetFormats(false))
        names << QString::fromLatin1(f->name);
    // An animated cursor target has a road of its own (convertToAni). The
    // extensions are in the details: with them the line would not fit.
    names.insert(qMin(qsizetype(2), names.size()), QStringLiteral("animated cursor"));
    return (QStringLiteral("writes SOURCE as an ") + listed(names)).toUtf8();
}

// The same list readOptions checks --as against, so the help and the check agree.
QByteArray asHelp() {
    return (QStringLiteral("what --into writes: ") + listed(targetTypes(false))).toUtf8();
}

// readOptions has to come first, as the steps after it rely on what it checked. A batch keeps its
// whole list as sources and never reaches the lines that take off a target.
std::optional<CliFailure> runConversion(const Invocation& call, CommandContext& context) {
    Options o;
    if (auto failure = readOptions(call, o)) return failure;
    if (!o.into.isEmpty()) return convertInto(o, context);
    // Without --into readOptions let through at least two files, so a source is left once the
    // target is taken off.
    const QString target = o.files.takeLast();
    if (isNamedAs(target, Format::AnimatedCursor)) return convertToAni(o.files.front(), target);
    return convertOne(o, o.files, target);
}

} // namespace pv
