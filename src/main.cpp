// Pixelvane: the editor, or the command the command line names.

#include "app/app_paths.h"
#include "app/cli_language.h"
#include "app/form1.h"
#include "app/form_kit.h"
#include "app/program_icon.h"
#include "app/qt_clipboard.h"
#include "app/qt_dialogs.h"
#include "app/settings_qt.h"
#include "app/skin.h"
#include "app/startup_rules.h"
#include "cli/command_line.h"

#include <QApplication>
#include <cstdio>

namespace {

// Ends the program once the window it watches has painted (queued, so that
// the paint still reaches the screen), as the bare window it is measured
// against does.
class QuitAfterFirstPaint : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

// Qt reads its own options (-platform, -style, ...) from the words before
// "--"; the words after it are file names for the editor.
int runEditor(int argc, char** argv, const QStringList& afterEnd) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(pv::Editor::AppName);
    QApplication::setOrganizationName(pv::Editor::AppName);

    // A second start ends silently; its path is not handed over.
    const auto instanceLock = pv::acquireSingleInstance();
    if (!instanceLock) return 0;

    QApplication::setWindowIcon(pv::programIcon());
    pv::LoadSkin(app, pv::skinFilePath());
    pv::QtSettingsStore settings;
    pv::QtClipboard clipboard;
    pv::FormKit kit;
    pv::QtDialogs dialogs(kit);
    pv::Editor editor(dialogs, settings, clipboard);
    kit.messages = &editor.lang;
    pv::Form1 form(editor, dialogs, kit);
    dialogs.setOwner(&form);
    if (!form.startUp(app.arguments().mid(1) + afterEnd)) return 1;
    // For the start-up benchmark: end as soon as the shown window has painted.
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("PIXELVANE_QUIT_WHEN_SHOWN")) form.installEventFilter(&quitter);
    return app.exec();
}

pv::ProgramFiles programFilesHere() {
    return {pv::settingsFilePath(), pv::languagesFolder()};
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // Usage errors and commands are decided before any application object:
    // neither needs a display.
    pv::Invocation call;
    if (const auto failure = pv::parseCommandLine(args, call)) {
        QTextStream err(stderr);
        return pv::reportFailure(*failure, err);
    }
    if (call.command)
        return pv::runCommandProcess(argv[0], call, pv::commandLineMessages, programFilesHere);

    const int end = int(args.indexOf(QStringLiteral("--")));
    const QStringList beforeEnd = end < 0 ? args : args.mid(0, end);
    if (!pv::editorHasDisplay(beforeEnd)) {
        std::fputs("pixelvane: no display to show the editor on; use --convert or --help for "
                   "the command line\n",
                   stderr);
        return 1;
    }
    int qtArgc = end < 0 ? argc : end + 1;
    return runEditor(qtArgc, argv, end < 0 ? QStringList() : args.mid(end + 1));
}
