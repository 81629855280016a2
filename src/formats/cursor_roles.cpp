/*
 * Recognises which standard pointer a cursor file stands for by its name alone. cursorNameKey
 * reduces the name to a bare lower-case key, and cursorRoleForFile looks for that key among the
 * stems of each entry in Roles. The table also carries the names the role has in X themes and in a
 * Windows scheme, and cursorRoles hands it out whole. All of it is constant data that lives as
 * long as the program.
 */
#include "formats/cursor_roles.h"

#include <QFileInfo>

namespace pv {
namespace {

// The one table of the roles. Sources:
// - roles, and the stems they go by: the pointer list of the Windows mouse
//   settings ("Normal Select", ...), the value names of a scheme in the
//   registry (Arrow, AppStarting, NWPen, SizeNS, ...) and the file names of
//   the cursors Windows ships (aero_arrow, aero_unavail, ...);
// - X names and aliases: the names freedesktop.org proposes for X cursor
//   themes, the names of the X core cursor font, and the CSS cursor keywords
//   (https://www.w3.org/TR/css-ui-3/#cursor) that browsers and toolkits ask
//   themes for.
// Stems are keys (see cursorNameKey); no stem and no X name appears twice.
const char* const arrowStems[] = {"arrow", "normal", "normalselect", "default", "aeroarrow", nullptr};
// Each alias list leaves out the role's main X name, which stands in its Roles entry: here that is
// "left_ptr".
const char* const arrowAliases[] = {"default", "arrow", "top_left_arrow", "left_arrow", nullptr};
const char* const helpStems[] = {"help", "helpselect", "helpsel", "aerohelpsel", nullptr};
const char* const helpAliases[] = {"question_arrow", "whats_this", "left_ptr_help", nullptr};
const char* const workingStems[] = {"appstarting", "working", "workinginbackground",
                                    "background", "progress", "aeroworking", nullptr};
const char* const workingAliases[] = {"left_ptr_watch", "half-busy", nullptr};
const char* const busyStems[] = {"busy", "wait", "aerobusy", nullptr};
const char* const busyAliases[] = {"watch", nullptr};
const char* const precisionStems[] = {"precisionselect", "precision", "crosshair", "cross",
                                      nullptr};
const char* const precisionAliases[] = {"cross", "tcross", nullptr};
const char* const textStems[] = {"textselect", "text", "ibeam", "beam", nullptr};
const char* const textAliases[] = {"text", "ibeam", nullptr};
const char* const penStems[] = {"handwriting", "pen", "nwpen", "pencil", "aeropen", nullptr};
// A list without entries still needs its closing nullptr, since that is the only mark of its end.
const char* const penAliases[] = {nullptr};
// A stem as short as "no" does no harm to names such as "normal", because the whole key is
// compared and not its beginning.
const char* const noStems[] = {"unavailable", "unavail", "no", "notallowed", "aerounavail",
                               nullptr};
const char* const noAliases[] = {"crossed_circle", "forbidden", "no-drop", "circle", nullptr};
// Besides the Windows names, "sizever" is the key of the X name "size_ver", so a file named after
// either is found. The other resize roles do the same with "sizehor", "sizefdiag" and "sizebdiag".
const char* const verStems[] = {"verticalresize", "vertical", "vert", "sizens", "ns", "aerons",
                                "sizever", nullptr};
const char* const verAliases[] = {"ns-resize", "n-resize", "s-resize", "row-resize",
                                  "sb_v_double_arrow", "v_double_arrow", "double_arrow",
                                  "top_side", "bottom_side", nullptr};
const char* const horStems[] = {"horizontalresize", "horizontal", "horz", "sizewe", "ew", "we",
                                "aeroew", "sizehor", nullptr};
const char* const horAliases[] = {"ew-resize", "e-resize", "w-resize", "col-resize",
                                  "sb_h_double_arrow", "h_double_arrow", "left_side",
                                  "right_side", nullptr};
// Diagonal 1 runs from top left to bottom right, diagonal 2 from top right to bottom left; the
// stems, aliases and scheme names of each must keep to the same direction.
const char* const fdiagStems[] = {"diagonalresize1", "diagonal1", "dgn1", "sizenwse", "nwse",
                                  "aeronwse", "sizefdiag", nullptr};
const char* const fdiagAliases[] = {"nwse-resize", "nw-resize", "se-resize", "top_left_corner",
                                    "bottom_right_corner", nullptr};
const char* const bdiagStems[] = {"diagonalresize2", "diagonal2", "dgn2", "sizenesw", "nesw",
                                  "aeronesw", "sizebdiag", nullptr};
const char* const bdiagAliases[] = {"nesw-resize", "ne-resize", "sw-resize", "top_right_corner",
                                    "bottom_left_corner", nullptr};
const char* const moveStems[] = {"move", "sizeall", "fleur", "aeromove", nullptr};
const char* const moveAliases[] = {"move", "all-scroll", "size_all", nullptr};
const char* const upStems[] = {"alternateselect", "alternate", "uparrow", "up", "aeroup", nullptr};
const char* const upAliases[] = {"center_ptr", nullptr};
const char* const linkStems[] = {"linkselect", "link", "hand", "aerolink", nullptr};
const char* const linkAliases[] = {"hand2", "hand1", "hand", "pointing_hand", nullptr};

const char* const pinStems[] = {"locationselect", "location", "pin", "aeropin", nullptr};
const char* const personStems[] = {"personselect", "person", "aeroperson", nullptr};
// Shared by the two roles that have a main X name but no others.
const char* const noAliasesAtAll[] = {nullptr};

// The entries are filled by position: the role's title, its stems, the main X name, the further X
// names and the value name in a Windows scheme. Swapping two of the plain strings would still
// compile.
const CursorRole Roles[] = {
    {"Normal Select", arrowStems, "left_ptr", arrowAliases, "Arrow"},
    {"Help Select", helpStems, "help", helpAliases, "Help"},
    {"Working in Background", workingStems, "progress", workingAliases, "AppStarting"},
    {"Busy", busyStems, "wait", busyAliases, "Wait"},
    {"Precision Select", precisionStems, "crosshair", precisionAliases, "Crosshair"},
    {"Text Select", textStems, "xterm", textAliases, "IBeam"},
    {"Handwriting", penStems, "pencil", penAliases, "NWPen"},
    {"Unavailable", noStems, "not-allowed", noAliases, "No"},
    {"Vertical Resize", verStems, "size_ver", verAliases, "SizeNS"},
    {"Horizontal Resize", horStems, "size_hor", horAliases, "SizeWE"},
    {"Diagonal Resize 1", fdiagStems, "size_fdiag", fdiagAliases, "SizeNWSE"},
    {"Diagonal Resize 2", bdiagStems, "size_bdiag", bdiagAliases, "SizeNESW"},
    {"Move", moveStems, "fleur", moveAliases, "SizeAll"},
    {"Alternate Select", upStems, "up-arrow", upAliases, "UpArrow"},
    {"Link Select", linkStems, "pointer", linkAliases, "Hand"},
    {"Location Select", pinStems, "pin", noAliasesAtAll, "Pin"},
    {"Person Select", personStems, "person", noAliasesAtAll, "Person"},
};

} // namespace

// The span refers to the table itself, so nothing is copied and it stays valid.
std::span<const CursorRole> cursorRoles() {
    return Roles;
}

// "Aero_Arrow.cur" becomes "aeroarrow" and "Normal Select.ani" becomes "normalselect". Stems in
// the table must be written in this form, lower case and without separators, or no file can match
// them.
QString cursorNameKey(const QString& fileName) {
    QString key;
    // completeBaseName drops the folder and only the last extension, so "size.all.cur" leaves
    // "size.all", and the dot is then removed like the other separators. Digits and brackets stay
    // in the key.
    for (QChar c : QFileInfo(fileName).completeBaseName().toLower())
        if (c != u' ' && c != u'-' && c != u'_' && c != u'.') key += c;
    return key;
}

// Gives a pointer into the static table, which the caller must not delete, or nullptr when no stem
// equals the key. "arrow2.cur" therefore has no role, and neither has a name that leaves an empty
// key.
const CursorRole* cursorRoleForFile(const QString& fileName) {
    const QString key = cursorNameKey(fileName);
    // The first match wins; as no stem is listed twice, the order of the roles does not affect the
    // result. The inner loop relies on the nullptr that ends each list.
    for (const CursorRole& r : Roles)
        for (const char* const* s = r.stems; *s; ++s)
            if (key == QLatin1String(*s)) return &r;
    return nullptr;
}

} // namespace pv
