// Pixelvane: starts the editor, or the command-line converter when asked.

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
#include "cli/converter.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

int runConverterProcess(int argc, char** argv) {
    // No window is ever shown: the offscreen platform works without a display,
    // and Qt's own warnings stay out of the one-line error contract.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    return pv::runConverter(app.arguments().mid(1), out, err, pv::commandLineMessages());
}

} // namespace

int main(int argc, char** argv) {
    if (pv::isConverterCommand(argc, argv)) return runConverterProcess(argc, argv);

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
    if (!form.startUp(app.arguments().mid(1))) return 1;
    // For the start-up benchmark: end as soon as the shown window has painted.
    if (qEnvironmentVariableIsSet("PIXELVANE_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
