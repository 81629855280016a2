// The editor's windows, loaded by the program only when it opens them.

#include "editor_module.h"

#include "app/main_window.h"
#include "app/form_kit.h"
#include "app/program_icon.h"
#include "app/qt_clipboard.h"
#include "app/qt_dialogs.h"
#include "app/single_instance.h"
#include "app/skin.h"
#include "document/version.h"
#include "files/desktop_recent.h"
#include "services/app_paths.h"
#include "services/settings_qt.h"
#include "services/startup_rules.h"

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

} // namespace

int pixelvane_run_editor(int argc, char** argv, const QStringList* files) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(pv::Editor::AppName);
    QApplication::setOrganizationName(pv::Editor::AppName);
    // The desktop matches the window to the installed entry by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(pv::AppId));

    // A second start in this display session hands its paths to the first and ends.
    const QString instance = pv::instanceName();
    const QStringList arguments = app.arguments().mid(1) + *files;
    const auto instanceLock = pv::acquireSingleInstance(instance);
    if (!instanceLock) {
        if (pv::handOverPaths(instance, pv::commandLinePaths(arguments))) return 0;
        std::fputs("pixelvane: an editor is running but did not take the files\n", stderr);
        return 1;
    }

    QApplication::setWindowIcon(pv::programIcon());
    pv::LoadSkin(app, pv::skinFilePath());
    pv::QtSettingsStore settings;
    pv::QtClipboard clipboard;
    pv::FormKit kit;
    pv::QtDialogs dialogs(kit);
    pv::Editor editor(dialogs, settings, clipboard);
    kit.messages = &editor.lang;
    // The desktop's file dialogs offer the same files; a list that cannot be
    // written only means they do not.
    QObject::connect(&editor, &pv::Editor::fileUsed, &editor,
                     [](const QString& path) { pv::addDesktopRecentFile(path); });
    pv::Form1 form(editor, dialogs, kit);
    dialogs.setOwner(&form);
    pv::InstanceServer server;
    QObject::connect(&server, &pv::InstanceServer::pathsHandedOver, &form,
                     &pv::Form1::openHandedOverPaths, Qt::QueuedConnection);
    server.listen(instance);
    if (!form.startUp(arguments)) return 1;
    // For the start-up benchmark: end as soon as the shown window has painted.
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIsSet("PIXELVANE_QUIT_WHEN_SHOWN")) form.installEventFilter(&quitter);
    return app.exec();
}
