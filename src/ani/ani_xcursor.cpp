/*
 * Turns the composer's frame list into an X11 cursor file by building an animated cursor in memory
 * and converting that. Checks and the save dialog come first, so no frame is read for a command
 * that stops early.
 */
#include "ani/ani_xcursor.h"

#include "files/xcursor_export.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/xcursor_convert.h"

namespace pv {
namespace {

void tell(Editor& e, const QString& text, Dialogs::Icon icon) {
    e.dialogs.message(text, QString::fromLatin1(AniMessageTitle), Dialogs::Buttons::Ok, icon);
}

// The frames as the animated cursor Create would write, converted in memory.
XcursorConversion convertFrames(const QStringList& paths, quint32 rate) {
    XcursorConversion c;
    QList<QByteArray> frames;
    for (const QString& path : paths) {
        // The first frame that cannot be read ends the conversion with its reason.
        frames.append(readAniBytes(path, &c.error));
        if (!c.ok()) return c;
    }
    const QByteArray ani = encodeAni(frames, rate, &c.error);
    return c.ok() ? convertToXcursor(ani) : c;
}

} // namespace

std::optional<QString> cmdCreateXcursor_Click(Editor& e, const AniComposer& composer) {
    const std::optional<quint32> rate = composerRate(e, composer);
    if (!rate) return {};
    const auto target = askXcursorTarget(e, QStringLiteral("My Cursor"));
    if (!target) return {};
    const XcursorConversion x = convertFrames(composer.framePaths(), *rate);
    QString error = x.error;
    // The text around the writer's reason keeps error non-empty even if that reason is blank, so a
    // failed write is still reported below.
    if (x.ok() && !writeXcursorFile(*target, x.frames, &error))
        error = QStringLiteral("cannot write %1: %2").arg(*target, error);
    if (!error.isEmpty()) {
        tell(e, error, Dialogs::Icon::Critical);
        return {};
    }
    tell(e, e.lang.msg(XcursorSavedMessage), Dialogs::Icon::Information);
    return target;
}

} // namespace pv
