/*
 * Holds the table of every way to start the program, every command and every option, and the
 * lookups on it. A command's row carries the function that does its work, so a word found by
 * findOption leads straight to the code to run. The help text and the manual page are built from
 * the same rows, which keeps them in step with what is accepted. The rows live as long as the
 * program and do not change, so pointers to them can be kept. Functions that also exist with a
 * table parameter get this table passed in here.
 */
#include "cli/option_table.h"

#include "cli/ani_command.h"
#include "cli/ani_family_command.h"
#include "cli/convert_command.h"
#include "cli/help_text.h"
#include "cli/info_command.h"
#include "cli/thumbnail_command.h"
#include "cli/wincursors_command.h"
#include "cli/xcursor_command.h"

namespace pv {
namespace {

using G = OptionGroup;
using R = OptionRow;

// Declared ahead because the two need each other: the --help row in Table holds the address of
// this function, and its body reads Table. The body therefore has to come after the table.
std::optional<CliFailure> runHelp(const Invocation& call, CommandContext& context);

// Named from the format table, before the rows that point into them.
const QByteArray ConvertHelp = convertHelp();
// Kept for the row of --as under the same rule as ConvertHelp: it stays above Table and is not
// changed later.
const QByteArray AsHelp = asHelp();

// The order of the rows is the order of the entries within a group, both in --help and in the
// manual. The group decides only where a row is listed; appliesTo, command names parted by blanks,
// says which commands an option goes with. So --sizes stands with the X11 cursors and still serves
// --convert. Every command row has a run function and no option row has one. A row without a
// value, such as --aspect, is a flag. The text in details reaches the manual only, while help is
// used in both; an example adds a line to the manual's last section. Members left out keep their
// defaults.
const OptionRow Table[] = {
    {.kind = R::Start,
     .name = "",
     .value = "[FILE]",
     .help = "opens FILE (icon, cursor, animated cursor or picture) or a new icon",
     .details = "FILE is opened as the editor's Open opens it; several words are one name "
                "with blanks between them. A second start while the editor runs ends at once.",
     .example = "pixelvane arrow.cur"},
    {.kind = R::Start,
     .name = "/open",
     .value = "FILE",
     .help = "the same, as the desktop's file association starts the editor"},
    {.kind = R::Start,
     .name = "--",
     .value = "FILE",
     .help = "the same for a FILE whose name starts with - (or write ./-FILE)",
     .details = "The words after -- are file names, whatever they start with. Before it, "
                "a word that starts with - and is none of the options here nor one of "
                "Qt's own (-platform, -style, ...) is a usage error."},

    {.kind = R::Command,
     .name = "--convert",
     .value = "SOURCE... TARGET [OPTIONS]",
     .help = ConvertHelp.constData(),
     .group = G::Convert,
     .run = runConversion,
     .details = "TARGET ends in .ico, .cur, .ani, .bmp or .png. "
                "SOURCE is read as the editor's Open reads it: icons, cursors, bitmaps, PNG, "
                "JPEG, GIF and metafiles; an animated cursor gives its first frame. A picture "
                "larger than 64 x 64 is fitted into 64 x 64 (or --size) as the import window "
                "fits it: the whole picture stretched, or the area --area names, its "
                "proportions kept with --aspect. The extension of TARGET picks the format; "
                "a bitmap is written at 24 bits. Several sources make one file of several "
                "images, in order; an icon or cursor source brings every image it holds, each "
                "kept at its size, depth and storage; a picture keeps its alpha. A single "
                "image of at most 64 x 64 without soft edges is written at 8 bits, anything "
                "else at 32 (unless --depth). A .png TARGET gets the largest image with its "
                "alpha. An X11 cursor source brings every nominal size with its hotspot (its first "
                "frame, for .ico and .cur); an .ani TARGET takes one source and gets every frame "
                "of an X11 or animated cursor, each with every size, its rate from the delay "
                "(ms x 60 / 1000 rounded, at least 1). With --into and --as, each SOURCE becomes a file of its own in FOLDER, "
                "named after it; a source that fails is one line on standard error and the "
                "others go on.",
     .example = "pixelvane --convert logo.png logo.ico --sizes 16,24,32,48,256"},
    {.kind = R::Option,
     .name = "--depth",
     .value = "1|4|8|24|32",
     .appliesTo = "--convert --extract",
     .help = "bits per pixel of every image (32: with alpha)",
     .group = G::Convert},
    {.kind = R::Option,
     .name = "--png-from",
     .value = "N",
     .appliesTo = "--convert",
     .help = "stores images of N px and more as PNG (256; 0: none)",
     .group = G::Convert},
    {.kind = R::Option,
     .name = "--into",
     .value = "FOLDER",
     .appliesTo = "--convert",
     .help = "writes FOLDER/NAME.TYPE for each SOURCE (no TARGET)",
     .group = G::Convert},
    {.kind = R::Option,
     .name = "--as",
     .value = "TYPE",
     .appliesTo = "--convert",
     .help = AsHelp.constData(),
     .group = G::Convert},
    {.kind = R::Option,
     .name = "--hotspot",
     .value = "X,Y",
     .appliesTo = "--convert --extract --ani",
     .help = "the hotspot of a .cur or a picture frame (else 0,0)",
     .group = G::Convert,
     .details = "One X,Y is the first image's and is scaled to each other image: "
                "round(X x width / first width), and likewise Y. A list X,Y,X,Y,... gives one "
                "pair for each image in order. With --sizes one X,Y is the largest source's and "
                "scales with each size."},
    {.kind = R::Option,
     .name = "--transparent",
     .value = "R,G,B",
     .appliesTo = "--convert --extract",
     .help = "the colour of clear pixels (197,197,197 unless given)",
     .group = G::Convert},
    {.kind = R::Option,
     .name = "--size",
     .value = "W,H",
     .appliesTo = "--convert --extract",
     .help = "stretches the picture to W x H pixels, 1 to 64 each",
     .group = G::Convert,
     .details = "A picture larger than 64 x 64 is fitted into W x H instead of 64 x 64."},
    {.kind = R::Option,
     .name = "--area",
     .value = "X,Y,W,H",
     .appliesTo = "--convert",
     .help = "the part of a large picture to fit (all unless given)",
     .group = G::Convert,
     .details = "X,Y is its top left corner in the picture; W and H are at least 2. It "
                "applies to pictures larger than 64 x 64 only."},
    {.kind = R::Option,
     .name = "--aspect",
     .appliesTo = "--convert",
     .help = "keeps the proportions of what is fitted",
     .group = G::Convert},

    {.kind = R::Command,
     .name = "--extract",
     .value = "FILE TARGET [OPTIONS]",
     .help = "writes the icon the desktop shows for FILE (32 x 32 unless --size)",
     .group = G::Extract,
     .run = runConversion,
     .needsGui = true,
     .details = "The icon is an executable's or library's own icon resource, else the icon "
                "of FILE's type in the desktop's icon theme, as the editor's Extract shows it.",
     .example = "pixelvane --extract setup.exe setup.ico --depth 24"},

    {.kind = R::Command,
     .name = "--ani",
     .value = "TARGET.ani [OPTIONS] FRAME...",
     .help = "writes an animated cursor of the FRAME cursors, as the composer does",
     .group = G::AnimatedCursors,
     .run = runAnimatedCursor,
     .details = "The FRAME files are copied whole, in the order given, with the composer's "
                "checks and messages; an existing TARGET is left as it was on any failure. "
                "A frame may be a cursor or icon of several sizes, kept whole, or a picture, "
                "made a 32-bit cursor frame with --hotspot. With --rates or --sequence the "
                "file gets \"rate\" and \"seq \" chunks where it needs them; without them "
                "the layout is the composer's.",
     .example = "pixelvane --ani walk.ani --interval 20 walk1.cur walk2.cur walk3.cur"},
    {.kind = R::Option,
     .name = "--interval",
     .value = "V",
     .appliesTo = "--ani",
     .help = "each frame shows V milliseconds (10 unless given)",
     .group = G::AnimatedCursors,
     .details = "The file holds whole sixtieths of a second: V x 60 / 1000 rounded, at "
                "least 1 (200 gives 12, 10 gives 1). V must be 1 or more."},
    {.kind = R::Option,
     .name = "--rates",
     .value = "J,J,...",
     .appliesTo = "--ani",
     .help = "one rate a frame in 1/60 s (instead of --interval)",
     .group = G::AnimatedCursors,
     .details = "The file holds one rate a step: each step the rate of the frame it shows."},
    {.kind = R::Option,
     .name = "--sequence",
     .value = "I,I,...",
     .appliesTo = "--ani",
     .help = "the steps as frame numbers from 0 (else each frame once)",
     .group = G::AnimatedCursors},
    {.kind = R::Option,
     .name = "--title",
     .value = "T",
     .appliesTo = "--ani",
     .help = "the title (else the composer's)",
     .group = G::AnimatedCursors},
    {.kind = R::Option,
     .name = "--author",
     .value = "A",
     .appliesTo = "--ani",
     .help = "the author (else the composer's)",
     .group = G::AnimatedCursors},

    {.kind = R::Command,
     .name = "--xcursor",
     .value = "SOURCE TARGET [OPTIONS]",
     .help = "writes a .cur, .ani or .ico SOURCE as an X11 cursor (no extension)",
     .group = G::X11Cursors,
     .run = runXcursor,
     .details = "A cursor gives one image with its hotspot, an icon one image held at its "
                "centre, an animated cursor one image a step in step order, each shown for "
                "its rate in milliseconds. Clear pixels become transparent. TARGET is named "
                "after the pointer it replaces, such as left_ptr or wait.",
     .example = "pixelvane --xcursor arrow.cur left_ptr --sizes 24,48"},
    {.kind = R::Command,
     .name = "--theme",
     .value = "FOLDER OUT_DIR [OPTIONS]",
     .help = "writes OUT_DIR/NAME, an X11 cursor theme of FOLDER's role-named cursors",
     .group = G::X11Cursors,
     .run = runTheme,
     .details = "FOLDER holds .cur, .ani and .ico files named after the pointer roles of the "
                "Windows mouse settings (Normal Select, Busy, Link Select, ...) or their usual "
                "file names (arrow, wait, hand, ...). Each becomes its X cursor with links "
                "under the other names programs ask for, beside an index.theme; files of no "
                "role are named on standard error and passed over. Nothing is written when a "
                "file cannot be read. Installed under ~/.icons, a program started with "
                "XCURSOR_THEME=NAME shows it.",
     .example = "pixelvane --theme \"My Cursors\" ~/.icons --name Mine --sizes 24,32,48"},
    {.kind = R::Command,
     .name = "--wincursors",
     .value = "SOURCE OUT_DIR [OPTIONS]",
     .help = "writes a Windows cursor set with its install.inf into OUT_DIR",
     .group = G::X11Cursors,
     .run = runWinCursors,
     .details = "SOURCE is an X11 cursor theme (a folder with cursors/ and index.theme; links "
                "and the other names of each cursor are followed) or a folder of .cur and .ani "
                "files named after the pointer roles. Each role the source has becomes one file "
                "named by the role's value name in the registry (Arrow.cur, Wait.ani, Pin.cur, "
                "...): a cursor with every size, or an animated cursor whose frames hold every "
                "size, their rates from the delays. Right-click > Install on install.inf adds "
                "the set as the cursor scheme NAME for the current user. Everything is "
                "converted before anything is written; files of no role are named on standard "
                "error.",
     .example = "pixelvane --wincursors ~/.icons/Mine MineWin --name Mine --sizes 32,48,64"},
    {.kind = R::Option,
     .name = "--name",
     .value = "NAME",
     .appliesTo = "--theme --wincursors",
     .help = "its name (else the source theme's or folder's)",
     .group = G::X11Cursors},
    {.kind = R::Option,
     .name = "--sizes",
     .value = "LIST",
     .appliesTo = "--xcursor --theme --convert --wincursors",
     .help = "sizes to add (8 to 256), or for --convert to make",
     .group = G::X11Cursors,
     .details = "For X11 cursors each pixel of a scaled image shows the source pixel it falls "
                "on, so pixel art stays sharp; the hotspot is scaled with it. --convert makes "
                "each size from its largest source image instead: shrinking averages the "
                "pixels covered, weighted by their alpha; growing by a whole factor repeats "
                "pixels. For --wincursors they are the sizes of every file (8 to 256; the "
                "source's own unless given), made the same way where the source lacks them."},

    {.kind = R::Command,
     .name = "--info",
     .value = "FILE",
     .help = "prints a line per image or frame of an icon or any kind of cursor",
     .group = G::Information,
     .run = runInfo,
     .details = "Each line gives the size, the bits per pixel (and PNG for a PNG-stored "
                "image) and a cursor's hotspot; an "
                "animated cursor adds its rates (in 1/60 s) and the frame each step shows. "
                "For an X11 cursor each line gives an image's size, nominal size, hotspot and "
                "delay in milliseconds.",
     .example = "pixelvane --info walk.ani"},
    {.kind = R::Command,
     .name = "--thumbnail",
     .value = "INPUT OUTPUT.png SIZE",
     .help = "writes a SIZE x SIZE PNG picture of an icon or any kind of cursor",
     .group = G::Information,
     .run = runThumbnail,
     .details = "The image that suits SIZE best is taken: the smallest at least SIZE pixels "
                "wide, else the largest; an animated cursor gives its first step. It is "
                "enlarged by whole pixels or reduced smoothly and centred, its clear pixels "
                "transparent. The desktop's file managers run this for their thumbnails.",
     .example = "pixelvane --thumbnail walk.ani walk.png 128"},
    {.kind = R::Command,
     .name = "--help",
     .alias = "-h",
     .help = "lists every command and option; it wins over all else before --",
     .group = G::Information,
     .run = runHelp},
    {.kind = R::Command,
     .name = "--version",
     .help = "prints the version of the program and of the Qt it runs on",
     .group = G::Information,
     .run = runVersion},
};

// --help: the help of this table.
std::optional<CliFailure> runHelp(const Invocation&, CommandContext& context) {
    // An empty std::function throws when called, so a context without files gets the usual paths
    // instead. The paths are asked for here and not earlier, as no other command in need of them
    // is served by this call. The invocation is not looked at: unlike --version, --help does not
    // refuse further words, which fits its winning over everything else on the line.
    context.out << helpText(Table, context.files ? context.files() : usualProgramFiles());
    // Printing the help has no failure of its own to report; an empty result means success.
    return std::nullopt;
}

} // namespace

// Gives a view of the table, not a copy. It stays valid for the whole run, but the table is filled
// while the program starts up, since two of its rows take their help from objects made then. Code
// that runs before main in another source file must not count on finding it ready.
std::span<const OptionRow> optionTable() {
    return Table;
}

// Finds the row of a command or option by its exact name or alias, case included. A value joined
// to the name is not taken apart: "--depth" is found, "--depth=8" is not. The result points into
// the table, so the caller does not own it and may compare it with other row pointers. The first
// match wins, which is why a name or alias may stand in one row only; a second row of the same
// name would be listed in the help but could not be reached.
const OptionRow* findOption(QStringView word) {
    // Start rows are passed over because their names are no options: the first has an empty name,
    // which an empty argument would match, and "--" and "/open" introduce a file. The alias is
    // tested for null first, since a null pointer makes an empty QLatin1String and an empty word
    // would then equal the missing alias of the first command row.
    for (const OptionRow& row : Table)
        if (row.kind != R::Start &&
            (word == QLatin1String(row.name) || (row.alias && word == QLatin1String(row.alias))))
            return &row;
    // Unknown words, an empty word and the names of the start rows all end here, so a null result
    // does not by itself mean a mistake by the user; the caller has to tell these cases apart.
    return nullptr;
}

// The form for callers that mean the program's own table. The work is done by the overload that
// takes the table as a second argument, so the rule for matching options to a command is kept in
// one place.
QList<const OptionRow*> optionsOf(const OptionRow& command) {
    return optionsOf(command, Table);
}

// As with optionsOf, this passes the program's table on. The manual page uses this form; the help
// text calls the one with two arguments, because it is handed its table and works on that.
QStringList synopsisWords(const OptionRow& row) {
    // The second argument picks the other overload; without it the function would call itself
    // without end.
    return synopsisWords(row, Table);
}

} // namespace pv
