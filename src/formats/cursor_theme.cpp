/*
 * Builds an X11 cursor theme in two stages that share one outcome record: the folder's files are
 * matched to roles and converted in memory, then written out with their alias links and an
 * index.theme. The helpers hand back a Failure whose empty reason means success, and the first one
 * that fails ends the run. Writing starts only when the first stage has gone through the whole
 * folder without a failure.
 */
#include "formats/cursor_theme.h"

#include "formats/cursor_roles.h"
#include "formats/outside_file.h"
#include "formats/whole_file.h"
#include "formats/xcursor_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

namespace pv {
namespace {

struct Converted {
    // Points into the table behind cursorRoles(); nothing here owns it.
    const CursorRole* role = nullptr;
    QString file;
    QByteArray bytes;
};

// Where a step failed, and why.
struct Failure {
    QString where, reason;
    bool failed() const { return !reason.isEmpty(); }
};

// Role-named files by role, in role order; files of no role, and names that
// lead to no file, are listed.
Failure pickFiles(const QString& folder, std::map<int, QString>& byRole,
                  CursorThemeOutcome& outcome) {
    // System as well: broken links and pipes are to be named, not missed.
    const QStringList files = QDir(folder).entryList(
        {QStringLiteral("*.cur"), QStringLiteral("*.ani"), QStringLiteral("*.ico")},
        QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase);
    const auto roles = cursorRoles();
    for (const QString& file : files) {
        const CursorRole* role = cursorRoleForFile(file);
        if (!role) {
            outcome.skipped.append(file);
            continue;
        }
        const QString path = QDir(folder).filePath(file);
        // isFile follows links, so a link to a regular file passes, while a broken link or a pipe
        // is recorded with its reason and the run goes on. Such a name never claims its role, so
        // it cannot clash with a real file below.
        if (!QFileInfo(path).isFile()) {
            QString why;
            checkOutsideFile(path, QStringLiteral("a cursor file"), &why);
            outcome.unreadable.append({path, why});
            continue;
        }
        // The subtraction needs cursorRoleForFile to return a pointer into the same table that
        // cursorRoles() spans.
        const int index = int(role - roles.data());
        // Two files for one role stop the run, since nothing tells which is meant. With arrow.ani
        // and arrow.cur the sorted listing takes the .ani first, so the failure points at the .cur
        // and names the .ani in its text.
        if (byRole.count(index))
            return {QDir(folder).filePath(file),
                    QStringLiteral("both this and %1 are the %2 cursor")
                        .arg(byRole[index], QLatin1String(role->role))};
        byRole[index] = file;
    }
    if (byRole.empty())
        return {folder, QStringLiteral("no cursor file is named after a pointer role (arrow, "
                                       "help, busy, ...)")};
    return {};
}

Failure convertAll(const CursorThemeRequest& request, QList<Converted>& out,
                   CursorThemeOutcome& outcome) {
    std::map<int, QString> byRole;
    if (Failure f = pickFiles(request.folder, byRole, outcome); f.failed()) return f;
    // The map is keyed by table index, so conversion, and later outcome.written, follow role order
    // and not the alphabetical order of the listing.
    for (const auto& [index, file] : byRole) {
        const QString path = QDir(request.folder).filePath(file);
        const XcursorConversion c = convertCursorFile(path, request.sizes);
        if (!c.ok()) return {path, c.error};
        Converted done{&cursorRoles()[index], file, encodeXcursor(c.frames)};
        if (done.bytes.isEmpty())
            return {path, QStringLiteral("the pictures cannot be stored as an X11 cursor")};
        out.append(done);
    }
    return {};
}

// A link in the same folder, replacing whatever stood under its name.
bool linkTo(const QDir& cursors, const QString& target, const QString& alias) {
    const QString at = cursors.filePath(alias);
    // exists() follows links and is false for a dangling one, hence the separate isSymLink test.
    // The old entry has to go first because QFile::link does not overwrite.
    if (QFileInfo(at).isSymLink() || QFileInfo::exists(at)) QFile::remove(at);
    return QFile::link(target, at);
}

QString indexTheme(const QString& name, const QString& folder) {
    // Both values go in through one arg call, so a "%2" inside the theme name stays as it is. The
    // absolute path drops a trailing slash: "pack/" still gives "pack", where its plain file name
    // would be empty.
    return QStringLiteral("[Icon Theme]\nName=%1\nComment=Cursors made by Pixelvane from %2\n")
        .arg(name, QFileInfo(QDir(folder).absolutePath()).fileName());
}

// A failure part way leaves the files already written in place, and outcome tells how far the work
// got.
Failure writeAll(const CursorThemeRequest& request, const QString& name,
                 const QList<Converted>& converted, CursorThemeOutcome& outcome) {
    const QDir theme(QDir(request.outDir).filePath(name));
    const QDir cursors(theme.filePath(QStringLiteral("cursors")));
    if (!QDir().mkpath(cursors.path()))
        return {cursors.path(), QStringLiteral("cannot create the folder")};
    QString error;
    for (const Converted& c : converted) {
        const QString xName = QLatin1String(c.role->xName);
        if (!writeWholeFile(cursors.filePath(xName), c.bytes, &error))
            return {cursors.filePath(xName), QStringLiteral("cannot write: ") + error};
        outcome.written.append(xName);
        // The alias list ends with a null pointer. The link count goes up in the loop step, so a
        // link that failed is not counted.
        for (const char* const* a = c.role->aliases; *a; ++a, ++outcome.links)
            if (!linkTo(cursors, xName, QLatin1String(*a)))
                return {cursors.filePath(*a), QStringLiteral("cannot make the link")};
    }
    const QString index = theme.filePath(QStringLiteral("index.theme"));
    if (!writeWholeFile(index, indexTheme(name, request.folder).toUtf8(), &error))
        return {index, QStringLiteral("cannot write: ") + error};
    return {};
}

} // namespace

CursorThemeOutcome writeCursorTheme(const CursorThemeRequest& request) {
    CursorThemeOutcome outcome;
    const QFileInfo folder(request.folder);
    const QString folderName = QFileInfo(QDir(request.folder).absolutePath()).fileName();
    // The fallback can still be empty: the root folder has no file name. That case is refused
    // below, with the folder reported in place of the name.
    const QString name = request.name.isEmpty() ? folderName : request.name;
    outcome.themeDir = QDir(request.outDir).filePath(name);
    QList<Converted> converted;
    Failure f;
    if (!folder.isDir())
        f = {request.folder, QStringLiteral("not a folder")};
    else if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u"..")
        f = {name.isEmpty() ? request.folder : name,
             QStringLiteral("a theme name may not be empty, \".\" or \"..\", nor hold a slash")};
    else
        f = convertAll(request, converted, outcome);
    if (!f.failed()) f = writeAll(request, name, converted, outcome);
    outcome.where = f.where;
    outcome.error = f.reason;
    return outcome;
}

} // namespace pv
