/*
 * Runs the export of a cursor set as one dialogue: ask for folders, name and sizes, check the
 * answers, convert, then report. The form's problems travel as message numbers, so that the check
 * itself needs no language state and the text is made only when it is shown. Every way out after
 * the window was confirmed shows exactly one message.
 */
#include "files/cursor_set_export.h"

#include "document/recent_files.h"
#include "formats/windows_cursor_set.h"
#include "formats/xcursor_convert.h"

#include <QDir>
#include <QFileInfo>

namespace pv {
namespace {

// A whole theme can hold dozens of names of no role (most of them hashes that
// programs ask for); the message names a few.
constexpr int NamesShown = 6;

QString someNames(const Editor& e, const QStringList& paths) {
    QStringList names;
    // Stops at NamesShown; with 9 paths the first 6 are named and the tail below counts the other
    // 3.
    for (qsizetype i = 0; i < paths.size() && i < NamesShown; ++i)
        names << QFileInfo(paths[i]).fileName();
    QString text = names.join(QStringLiteral(", "));
    if (paths.size() > NamesShown)
        text += QStringLiteral(" ") + e.lang.msg(MsgCursorSetMore).arg(paths.size() - NamesShown);
    return text;
}

QString report(const Editor& e, const QString& name, const QString& outDir,
               const WindowsCursorSetOutcome& set) {
    QStringList cursors = set.written;
    // The set's written files include the install script, which must not be counted or listed as a
    // cursor.
    cursors.removeAll(QStringLiteral("install.inf"));
    // The folder on a line of its own: a long path wraps at its slashes.
    QStringList lines{e.lang.msg(MsgCursorSetWritten).arg(name), QDir::toNativeSeparators(outDir),
                      e.lang.msg(MsgCursorSetFiles).arg(cursors.size()).arg(cursors.join(QStringLiteral(", ")))};
    if (!set.skipped.isEmpty()) lines << e.lang.msg(MsgCursorSetNoRole).arg(someNames(e, set.skipped));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::optional<int> cursorSetFormProblem(const Dialogs::CursorSetForm& form) {
    if (form.source.trimmed().isEmpty() || form.outDir.trimmed().isEmpty()) return MsgCursorSetFolders;
    // Blank sizes are allowed and reach the converter as an empty list; only a text that does not
    // parse is a problem.
    if (!form.sizes.trimmed().isEmpty() && !parseXcursorSizes(form.sizes)) return MsgCursorSetSizes;
    return std::nullopt;
}

QString cursorSetProblemText(const LanguageState& lang, int message) {
    QString text = lang.msg(message);
    // Only this message has places for the bounds, so the others are returned as they stand.
    if (message == MsgCursorSetSizes) text = text.arg(MinXcursorSize).arg(MaxXcursorSize);
    return text;
}

bool mnuExportCursorSet_Click(Editor& e, const QString& source) {
    Dialogs::CursorSetForm initial;
    initial.source = source.isEmpty() ? e.settings.read(DialogSection, CursorSetSourceKey) : source;
    initial.outDir = e.settings.read(DialogSection, CursorSetOutKey);
    // Without a source there is nothing to derive a name from, and the window opens with the
    // form's default.
    if (!initial.source.isEmpty()) initial.name = cursorSetName(initial.source);
    const auto form = e.dialogs.askCursorSet(initial);
    if (!form) return false;
    if (const auto problem = cursorSetFormProblem(*form)) {
        e.dialogs.message(cursorSetProblemText(e.lang, *problem), Editor::AppName, Dialogs::Buttons::Ok,
                          Dialogs::Icon::Exclamation);
        return false;
    }
    // Stored before the conversion, so the folders are remembered even when writing the set fails.
    // A cancelled or rejected form leaves the settings as they were.
    e.settings.write(DialogSection, CursorSetSourceKey, form->source);
    e.settings.write(DialogSection, CursorSetOutKey, form->outDir);

    // A blank name is derived from the folder finally chosen, which may differ from the one the
    // window opened on.
    const QString name = form->name.trimmed().isEmpty() ? cursorSetName(form->source) : form->name.trimmed();
    // The parse result is dereferenced without a test because cursorSetFormProblem has already
    // turned away a list that does not parse; keep that check ahead of this line.
    const QList<int> sizes = form->sizes.trimmed().isEmpty() ? QList<int>() : *parseXcursorSizes(form->sizes);
    const WindowsCursorSetOutcome set = writeWindowsCursorSet({form->source, form->outDir, name, sizes});
    if (!set.ok()) {
        const QString where = QDir::toNativeSeparators(set.where);
        e.dialogs.message(e.lang.msg(MsgCursorSetFailed).arg(where + QStringLiteral(": ") + set.error),
                          Editor::AppName, Dialogs::Buttons::Ok, Dialogs::Icon::Exclamation);
        return false;
    }
    e.dialogs.message(report(e, name, form->outDir, set), Editor::AppName, Dialogs::Buttons::Ok,
                      Dialogs::Icon::Information);
    return true;
}

} // namespace pv
