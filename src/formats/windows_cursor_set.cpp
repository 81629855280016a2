/*
 * Turns a folder of cursors into Windows cursor files and an install.inf. One of two readers fills
 * a map from role index (the position in cursorRoles()) to decoded cursor; that index then picks
 * the scheme name and the slot in the list given to installInf(). Each cursor is brought to the
 * wanted sizes and encoded in memory, and the disk is touched only once all of them have
 * succeeded. The first failure ends the run, carried as a Failure up to the outcome.
 */
#include "formats/windows_cursor_set.h"

#include "formats/ani_family.h"
#include "formats/area_resample.h"
#include "formats/cursor_roles.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/install_inf.h"
#include "formats/outside_file.h"
#include "formats/whole_file.h"
#include "formats/xcursor_family.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <map>

namespace pv {
namespace {

// A default Failure means success. Only the reason is tested, so an error must come with a text
// that is not empty.
struct Failure {
    QString where, reason;
    bool failed() const { return !reason.isEmpty(); }
};

using ByRole = std::map<int, AnimatedCursor>;

// Xcursor files are recognised by their bytes and then must decode. Other bytes are tried as an
// animated cursor and then as an icon family, so the error reported when both refuse is the icon
// reader's. The file's extension plays no part.
Failure readCursorFile(const QString& path, AnimatedCursor& out) {
    const OutsideFile file =
        readOutsideFile(path, MaxXcursorFileBytes, QStringLiteral("a cursor file"), path);
    if (!file.ok()) return {path, file.error};
    if (looksLikeXcursor(file.bytes)) {
        const XcursorFamilies x = decodeXcursorFamilies(file.bytes);
        if (!x.ok()) return {path, x.error};
        out = x.cursor;
        return {};
    }
    const DecodedAnimatedCursor ani = decodeAnimatedCursor(file.bytes);
    if (ani.ok()) {
        out = ani.cursor;
        return {};
    }
    const DecodedIconFamily family = decodeIconFamily(file.bytes);
    if (!family.ok()) return {path, family.error};
    out = {};
    // A still cursor is wrapped as one frame with one rate, so later steps handle a single form.
    // isCursor is set whatever the decoder found.
    out.frames = {family.family};
    out.frames[0].isCursor = true;
    out.rates = {1};
    return {};
}

// Each role by its X name, else the first of its aliases that leads to a file.
Failure readTheme(const QDir& cursors, ByRole& byRole, QStringList& skipped) {
    const auto roles = cursorRoles();
    QSet<QString> known;
    for (qsizetype i = 0; i < qsizetype(roles.size()); ++i) {
        QStringList names{QLatin1String(roles[i].xName)};
        for (const char* const* a = roles[i].aliases; *a; ++a)
            names.append(QLatin1String(*a));
        // All names are noted before any is looked up, so an alias passed over because an earlier
        // name had a file is not listed as skipped.
        for (const QString& n : names)
            known.insert(n);
        for (const QString& n : names) {
            const QString path = cursors.filePath(n);
            if (!QFileInfo(path).isFile()) continue; // links followed; a broken one is passed
            AnimatedCursor c;
            // A file that exists but cannot be read fails the whole theme; the remaining aliases
            // are not tried in its place.
            if (Failure f = readCursorFile(path, c); f.failed()) return f;
            byRole[int(i)] = c;
            break;
        }
    }
    for (const QString& file : cursors.entryList(QDir::Files | QDir::System, QDir::Name))
        if (!known.contains(file)) skipped.append(cursors.filePath(file));
    return {};
}

// `files` remembers which file took each role. A second one for the same role is an error naming
// both, since there is no rule for preferring either.
Failure readRoleFolder(const QDir& folder, ByRole& byRole, QStringList& skipped) {
    const auto roles = cursorRoles();
    std::map<int, QString> files;
    for (const QString& file : folder.entryList({QStringLiteral("*.cur"), QStringLiteral("*.ani")},
                                                QDir::Files | QDir::System,
                                                QDir::Name | QDir::IgnoreCase)) {
        const CursorRole* role = cursorRoleForFile(file);
        if (!role) {
            skipped.append(folder.filePath(file));
            continue;
        }
        // The subtraction holds only while cursorRoleForFile() returns a pointer into the very
        // array cursorRoles() gives.
        const int index = int(role - roles.data());
        if (files.count(index))
            return {folder.filePath(file), QStringLiteral("both this and %1 are the %2 cursor")
                                               .arg(files[index], QLatin1String(role->role))};
        files[index] = file;
        AnimatedCursor c;
        if (Failure f = readCursorFile(folder.filePath(file), c); f.failed()) return f;
        byRole[index] = c;
    }
    return {};
}

// The frame at exactly these sizes.
IconFamily atSizes(const IconFamily& frame, const QList<int>& sizes) {
    // The frame must hold at least one image. Images are compared by area, and the first wins a
    // tie.
    const IconImage* largest = &frame.images[0];
    for (const IconImage& i : frame.images)
        if (i.pixels.width() * i.pixels.height() >
            largest->pixels.width() * largest->pixels.height())
            largest = &i;
    IconFamily out;
    out.isCursor = true;
    for (int side : sizes) {
        // With sources of 24 and 48, asking for 32 and 48 copies the 48 and makes the 32 from it;
        // the 24 is not used. Of several images of one size the first is taken.
        const IconImage* same = nullptr;
        for (const IconImage& i : frame.images)
            if (!same && i.pixels.width() == side && i.pixels.height() == side) same = &i;
        IconImage image;
        if (same) {
            image = *same;
        } else {
            const QSize to(side, side);
            image.pixels = resampleArea(largest->pixels, to);
            image.hotspot = scaledHotspot(largest->hotspot, largest->pixels.size(), to);
            // Averaging mixes colours and alpha into values a small palette need not hold, hence
            // 32 bits.
            image.depth = 32;
        }
        // Set for copied images too, so the side alone decides: 256 and up is PNG at 32 bits, and
        // a smaller image that was PNG in the source no longer is.
        image.png = side >= 256;
        if (image.png) image.depth = 32;
        out.images.append(image);
    }
    return out;
}

// The first frame speaks for all. An image that is not square counts by its longer side, so 48 x
// 32 gives 48; sides over 256 are left out, and the result is ascending without repeats.
QList<int> ownSizes(const AnimatedCursor& c) {
    QList<int> sizes;
    for (const IconImage& i : c.frames[0].images) {
        const int side = qMax(i.pixels.width(), i.pixels.height());
        if (side <= 256 && !sizes.contains(side)) sizes.append(side);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// An index.theme is a few lines; anything larger is no theme's.
constexpr qint64 MaxIndexThemeBytes = 64 * 1024;

} // namespace

QString cursorSetName(const QString& source) {
    // Made absolute first, so that "." or a trailing slash still yields the folder's real name.
    const QString folderName = QFileInfo(QDir(source).absolutePath()).fileName();
    const OutsideFile index =
        readOutsideFile(QDir(source).filePath(QStringLiteral("index.theme")), MaxIndexThemeBytes,
                        QStringLiteral("a theme index"));
    if (!index.ok()) return folderName;
    bool inTheme = false;
    for (const QByteArray& raw : index.bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other section header switches this off again, so a Name in a later section is
            // not taken.
            inTheme = line == QLatin1String("[Icon Theme]");
        } else if (inTheme && line.startsWith(QLatin1String("Name"))) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            // Everything after the first '=' belongs to the value: "Name=A=B" gives "A=B". A
            // translated key such as Name[de] differs from Name and is passed over.
            const QString value = line.section(QLatin1Char('='), 1).trimmed();
            if (key == QLatin1String("Name") && !value.isEmpty()) return value;
        }
    }
    return folderName;
}

WindowsCursorSetOutcome writeWindowsCursorSet(const WindowsCursorSetRequest& request) {
    WindowsCursorSetOutcome outcome;
    // Returns the outcome as it stands, so the skipped and written lists gathered so far survive a
    // failure.
    const auto fail = [&outcome](const Failure& f) {
        outcome.where = f.where;
        outcome.error = f.reason;
        return outcome;
    };
    const QDir source(request.source);
    if (!QFileInfo(request.source).isDir()) return fail({request.source, QStringLiteral("not a folder")});
    ByRole byRole;
    const QString cursors = source.filePath(QStringLiteral("cursors"));
    // A cursors folder decides the reading: when there is one, role-named files beside it are not
    // looked at.
    Failure f = QFileInfo(cursors).isDir() ? readTheme(QDir(cursors), byRole, outcome.skipped)
                                           : readRoleFolder(source, byRole, outcome.skipped);
    if (f.failed()) return fail(f);
    if (byRole.empty())
        return fail({request.source, QStringLiteral("no cursor is named after a pointer role")});

    const auto roles = cursorRoles();
    // One slot a role, left empty for a role the source lacks.
    QStringList files(qsizetype(roles.size()));
    QList<std::pair<QString, QByteArray>> out;
    for (auto& [index, cursor] : byRole) {
        // Taken before the loop below replaces the frames, and used for each of them, so all
        // frames get the same sizes. The map runs by ascending index, which puts the output in
        // role order.
        const QList<int> sizes = request.sizes.isEmpty() ? ownSizes(cursor) : request.sizes;
        for (IconFamily& frame : cursor.frames)
            frame = atSizes(frame, sizes);
        // A single frame with a sequence still counts as animated.
        const bool animated = cursor.frames.size() > 1 || !cursor.sequence.isEmpty();
        const QString file = QLatin1String(roles[index].schemeName) +
                             (animated ? QStringLiteral(".ani") : QStringLiteral(".cur"));
        QString reason;
        const QByteArray bytes = animated ? encodeAnimatedCursor(cursor, &reason)
                                          : encodeIconFamily(cursor.frames[0]);
        // Empty bytes are the sign of failure for both encoders; only the animated one can give a
        // reason.
        if (bytes.isEmpty())
            return fail({file, reason.isEmpty() ? QStringLiteral("the cursor cannot be encoded")
                                                : reason});
        files[index] = file;
        out.append({file, bytes});
    }
    const QString name = request.name.isEmpty() ? cursorSetName(request.source) : request.name;
    out.append({QStringLiteral("install.inf"), installInf(name, files)});

    if (!QDir().mkpath(request.outDir))
        return fail({request.outDir, QStringLiteral("cannot create the folder")});
    // install.inf was appended last, so it is written only after every cursor it names. When a
    // write fails, the files before it stay in the folder and are listed in `written`.
    for (const auto& [file, bytes] : out) {
        const QString path = QDir(request.outDir).filePath(file);
        QString error;
        if (!writeWholeFile(path, bytes, &error))
            return fail({path, QStringLiteral("cannot write: ") + error});
        outcome.written.append(file);
    }
    return outcome;
}

} // namespace pv
