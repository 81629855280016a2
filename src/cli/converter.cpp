#include "cli/converter.h"

#include "cli/ani_command.h"
#include "cli/info_command.h"
#include "cli/xcursor_command.h"
#include "document/colour.h"
#include "document/surface.h"
#include "formats/bmp_writer.h"
#include "formats/ico_codec.h"
#include "formats/whole_file.h"
#include "formats/picture_loader.h"
#include "formats/shell_icon.h"
#include "import/import_rules.h"

#include <QFileInfo>
#include <QImage>
#include <optional>

namespace pv {
namespace {

constexpr int LargestSide = 64;
constexpr int ExtractedSide = 32;

const char Usage[] = "Usage:\n"
                     "  pixelvane --convert SOURCE TARGET [--depth 1|4|8|24] [--hotspot X,Y]\n"
                     "            [--transparent R,G,B] [--size W,H] [--area X,Y,W,H] [--aspect]\n"
                     "  pixelvane --extract FILE TARGET [--depth 1|4|8|24] [--transparent R,G,B]\n"
                     "  pixelvane --ani TARGET.ani [--interval V] FRAME...\n"
                     "  pixelvane --xcursor SOURCE TARGET [--sizes 24,32,48]\n"
                     "  pixelvane --theme FOLDER OUT_DIR [--name NAME] [--sizes 24,32,48]\n"
                     "  pixelvane --info FILE\n"
                     "  pixelvane --help\n"
                     "TARGET ends in .ico, .cur or .bmp. --size W,H stretches to W x H (1..64).\n"
                     "Pictures larger than 64 x 64 are fitted into 64 x 64 (or --size) as the\n"
                     "import window fits them: the whole picture stretched, or the area --area\n"
                     "picks; --aspect keeps its proportions.\n"
                     "An animated cursor (.ani) as SOURCE gives its first frame.\n"
                     "The transparent colour is 197,197,197 unless given.\n"
                     "--ani copies the FRAME files whole, in the order given, into an animated\n"
                     "cursor, as the editor's composer does. Each frame shows for V / 10\n"
                     "sixtieths of a second (the whole part, at least 1); V is 10 unless given\n"
                     "and must be 1 or more.\n"
                     "--xcursor writes an X11 cursor (no extension by custom) from a .cur, .ani\n"
                     "or .ico file: one image a step of an animated cursor, icons held at the\n"
                     "centre. --theme writes OUT_DIR/NAME (NAME: the folder's own unless given),\n"
                     "an X11 cursor theme, from a folder of cursors named by their Windows roles\n"
                     "(arrow, help, busy, \"Working in Background\", ...); install it under\n"
                     "~/.icons. --sizes adds sizes (8..256) scaled from the cursors' own.\n"
                     "--info prints one line per image or frame: size, bits per pixel and, for\n"
                     "cursors, the hotspot; for an animated cursor also its rates (1/60 s) and\n"
                     "the frame each step shows; for an X11 cursor its nominal sizes and delays.\n";

using Failure = CliFailure;

const QStringList Modes{QStringLiteral("--help"), QStringLiteral("--convert"),
                        QStringLiteral("--extract"), QStringLiteral("--ani"),
                        QStringLiteral("--info"), QStringLiteral("--xcursor"),
                        QStringLiteral("--theme")};

struct Options {
    QString mode;
    QStringList files;
    std::optional<int> depth;
    std::optional<QPoint> hotspot;
    Colour transparent = RGB(197, 197, 197);
    std::optional<QSize> size;
    std::optional<QRect> area; // of a picture larger than 64 x 64
    bool aspect = false;
    std::optional<QString> interval;
    std::optional<QList<int>> sizes; // of X11 cursors
    std::optional<QString> name;     // of a cursor theme
    bool isXcursor() const {
        return mode == QLatin1String("--xcursor") || mode == QLatin1String("--theme");
    }
    bool isConversion() const {
        return mode == QLatin1String("--convert") || mode == QLatin1String("--extract");
    }
};

Failure usage(const QString& where, const QString& reason) {
    return {where, reason, ConverterUsageError};
}

// "a,b[,c]" of integers within [low, high].
std::optional<QList<int>> numbers(const QString& text, int count, int low, int high) {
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

std::optional<Failure> parse(const QStringList& args, Options& o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args.at(i) == QLatin1String("-h") ? QStringLiteral("--help") : args.at(i);
        if (Modes.contains(a)) {
            if (!o.mode.isEmpty())
                return usage(a, QStringLiteral("only one of --convert, --extract, --ani, "
                                               "--xcursor, --theme, --info, --help"));
            o.mode = a;
            continue;
        }
        if (!a.startsWith(QLatin1String("--"))) {
            o.files.append(a);
            continue;
        }
        if (a == QLatin1String("--aspect")) {
            o.aspect = true;
            continue;
        }
        if (i + 1 >= args.size()) return usage(a, QStringLiteral("needs a value"));
        const QString value = args.at(++i);
        if (a == QLatin1String("--interval")) {
            o.interval = value;
        } else if (a == QLatin1String("--sizes")) {
            o.sizes = parseXcursorSizes(value);
            if (!o.sizes) return badXcursorSizes(value);
        } else if (a == QLatin1String("--name")) {
            o.name = value;
        } else if (a == QLatin1String("--depth")) {
            const auto v = numbers(value, 1, 1, 24);
            if (!v || !QList<int>{1, 4, 8, 24}.contains(v->at(0)))
                return usage(a, QStringLiteral("must be 1, 4, 8 or 24, not \"%1\"").arg(value));
            o.depth = v->at(0);
        } else if (a == QLatin1String("--hotspot")) {
            const auto v = numbers(value, 2, 0, LargestSide - 1);
            if (!v)
                return usage(a, QStringLiteral("must be X,Y from 0 to 63, not \"%1\"").arg(value));
            o.hotspot = QPoint(v->at(0), v->at(1));
        } else if (a == QLatin1String("--transparent")) {
            const auto v = numbers(value, 3, 0, 255);
            if (!v)
                return usage(a,
                             QStringLiteral("must be R,G,B from 0 to 255, not \"%1\"").arg(value));
            o.transparent = RGB(v->at(0), v->at(1), v->at(2));
        } else if (a == QLatin1String("--size")) {
            const auto v = numbers(value, 2, 1, LargestSide);
            if (!v)
                return usage(a, QStringLiteral("must be W,H from 1 to 64, not \"%1\"").arg(value));
            o.size = QSize(v->at(0), v->at(1));
        } else if (a == QLatin1String("--area")) {
            const auto v = numbers(value, 4, 0, MaxPictureSide);
            if (!v || v->at(2) < 2 || v->at(3) < 2)
                return usage(a, QStringLiteral("must be X,Y,W,H with W and H at least 2, "
                                               "not \"%1\"")
                                    .arg(value));
            o.area = QRect(v->at(0), v->at(1), v->at(2), v->at(3));
        } else {
            return usage(a, QStringLiteral("unknown option (see --help)"));
        }
    }
    if (o.mode.isEmpty())
        return usage(QStringLiteral("pixelvane"), QStringLiteral("nothing to do (see --help)"));
    if (o.mode == QLatin1String("--help")) return std::nullopt;
    if (o.interval && o.mode != QLatin1String("--ani"))
        return usage(QStringLiteral("--interval"), QStringLiteral("applies to --ani only"));
    if (o.sizes && !o.isXcursor())
        return usage(QStringLiteral("--sizes"), QStringLiteral("applies to --xcursor, --theme only"));
    if (o.name && o.mode != QLatin1String("--theme"))
        return usage(QStringLiteral("--name"), QStringLiteral("applies to --theme only"));
    if (o.isXcursor()) {
        if (o.depth || o.hotspot || o.size || o.area || o.aspect ||
            o.transparent != RGB(197, 197, 197))
            return usage(o.mode, QStringLiteral("takes no picture options (see --help)"));
        if (o.files.size() != 2)
            return usage(o.mode, o.mode == QLatin1String("--theme")
                                     ? QStringLiteral("needs a folder and an output folder "
                                                      "(see --help)")
                                     : QStringLiteral("needs a source file and a target file "
                                                      "(see --help)"));
        return std::nullopt;
    }
    if (!o.isConversion()) {
        if (o.depth || o.hotspot || o.size || o.transparent != RGB(197, 197, 197))
            return usage(o.mode, QStringLiteral("takes no picture options (see --help)"));
        if (o.mode == QLatin1String("--info")) {
            if (o.files.size() != 1)
                return usage(o.mode, QStringLiteral("needs one file (see --help)"));
            return std::nullopt;
        }
        if (o.files.isEmpty())
            return usage(o.mode, QStringLiteral("needs a target file (see --help)"));
        if (QFileInfo(o.files.at(0)).suffix().compare(QLatin1String("ani"), Qt::CaseInsensitive))
            return usage(o.files.at(0), QStringLiteral("the target must end in .ani"));
        return std::nullopt;
    }
    if (o.files.size() != 2)
        return usage(o.mode, QStringLiteral("needs a source file and a target file (see --help)"));
    const QString type = QFileInfo(o.files.at(1)).suffix().toLower();
    if (type != QLatin1String("ico") && type != QLatin1String("cur") &&
        type != QLatin1String("bmp"))
        return usage(o.files.at(1), QStringLiteral("the target must end in .ico, .cur or .bmp"));
    if ((o.area || o.aspect) && o.mode == QLatin1String("--extract"))
        return usage(o.area ? QStringLiteral("--area") : QStringLiteral("--aspect"),
                     QStringLiteral("applies to --convert only"));
    if (o.hotspot && type != QLatin1String("cur"))
        return usage(QStringLiteral("--hotspot"), QStringLiteral("applies to .cur targets only"));
    if (o.depth && *o.depth != 24 && type == QLatin1String("bmp"))
        return usage(QStringLiteral("--depth"), QStringLiteral("bitmaps are written at 24 bits"));
    return std::nullopt;
}

// What the import window would make of the picture with the same area and
// option chosen.
std::optional<Failure> fitLarge(const Options& o, QImage& picture) {
    const QSize icon = o.size.value_or(QSize(LargestSide, LargestSide));
    ImportRules rules(picture, icon.width(), icon.height(), o.transparent);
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
        target = o.size.value_or(large ? QSize(LargestSide, LargestSide) : picture.size());
    } else {
        const LoadedPicture loaded = loadPicture(source, o.transparent);
        if (!loaded.ok()) return Failure{source, loaded.error};
        picture = loaded.image;
        if (picture.width() > LargestSide || picture.height() > LargestSide)
            return fitLarge(o, picture);
        if (o.area || o.aspect)
            return usage(o.area ? QStringLiteral("--area") : QStringLiteral("--aspect"),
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
    QByteArray bytes = encodeIcon(picture, o.transparent, o.depth.value_or(8));
    if (bytes.isEmpty()) return Failure{path, QStringLiteral("the picture cannot be encoded")};
    if (type == QLatin1String("cur")) {
        const QPoint spot = o.hotspot.value_or(QPoint(0, 0));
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

bool isConverterCommand(const QStringList& args) {
    for (const QString& a : args)
        if (Modes.contains(a) || a == QLatin1String("-h")) return true;
    return false;
}

bool isConverterCommand(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return isConverterCommand(args);
}

int runConverter(const QStringList& args, QTextStream& out, QTextStream& err,
                 const MessageText& messages) {
    Options o;
    std::optional<Failure> failure = parse(args, o);
    if (!failure && o.mode == QLatin1String("--help")) {
        out << Usage;
        out.flush();
        return 0;
    }
    if (!failure && o.mode == QLatin1String("--info")) {
        failure = printInfo(o.files.at(0), out);
    } else if (!failure && o.mode == QLatin1String("--xcursor")) {
        failure = runXcursorCommand(o.files.at(0), o.files.at(1), o.sizes.value_or(QList<int>()));
    } else if (!failure && o.mode == QLatin1String("--theme")) {
        failure = runThemeCommand(o.files.at(0), o.files.at(1), o.name.value_or(QString()),
                                  o.sizes.value_or(QList<int>()), err);
    } else if (!failure && o.mode == QLatin1String("--ani")) {
        failure = writeAniCommand(o.files.at(0), o.files.mid(1),
                                  o.interval.value_or(QStringLiteral("10")), messages);
    } else if (!failure) {
        QImage picture;
        failure = readSource(o, picture);
        if (!failure) failure = writeTarget(o, picture);
    }
    if (!failure) return 0;
    // One line, whatever the reason says.
    QString reason = failure->reason;
    reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
    err << "pixelvane: " << failure->where << ": " << reason << '\n';
    err.flush();
    return failure->code;
}

int runConverter(const QStringList& args, QTextStream& err) {
    QTextStream out(stdout);
    return runConverter(args, out, err);
}

} // namespace pv
