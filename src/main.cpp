// Pixelvane: the editor, or the command the command line names.

#include "cli/command_line.h"
#include "cli/outside_text.h"
#include "editor_module.h"
#include "services/app_paths.h"
#include "services/cli_language.h"
#include "services/settings_qt.h"
#include "services/startup_rules.h"

#include <QStringList>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

pv::ProgramFiles programFilesHere() {
    return {pv::settingsFilePath(), pv::languagesFolder()};
}

// The folder of this program's file, whatever the current folder or the
// name it was started by.
std::string programFolder() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || std::size_t(n) >= path.size()) return {};
    path.resize(std::size_t(n));
    return path.substr(0, path.rfind('/'));
}

// The module is looked up only at fixed places relative to the program (beside
// it in the build tree, the library folder once installed), never through the
// library search path.
RunEditor loadEditor() {
    const std::string folder = programFolder();
    for (const char* relative : {"/pixelvane_editor.so", "/" PIXELVANE_EDITOR_MODULE_FROM_BIN}) {
        const std::string path = folder + relative;
        if (access(path.c_str(), R_OK) != 0) continue;
        if (void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL))
            if (void* entry = dlsym(module, RunEditorSymbol))
                return reinterpret_cast<RunEditor>(entry);
        std::fprintf(stderr, "pixelvane: cannot load the editor %s: %s\n", path.c_str(), dlerror());
        return nullptr;
    }
    std::fprintf(stderr, "pixelvane: the editor module is missing beside %s; use --convert or --help "
                         "for the command line\n",
                 folder.c_str());
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // A write past a file-size limit fails and is reported, rather than
    // ending the program with the file half written.
    std::signal(SIGXFSZ, SIG_IGN);
    // Usage errors and commands are decided before any application object:
    // neither needs a display.
    QStringList args;
    pv::Invocation call;
    std::optional<pv::CliFailure> failure = pv::decodeArguments(argc, argv, args);
    if (!failure) failure = pv::parseCommandLine(args, call);
    if (failure) {
        QTextStream err(stderr);
        return pv::reportFailure(*failure, err);
    }
    if (call.command)
        return pv::runCommandProcess(argv[0], call, pv::commandLineMessages, programFilesHere);

    // Qt reads its own options (-platform, -style, ...) from the words before
    // "--"; the words after it are file names for the editor.
    const int end = int(args.indexOf(QStringLiteral("--")));
    const QStringList beforeEnd = end < 0 ? args : args.mid(0, end);
    if (!pv::editorHasDisplay(beforeEnd)) {
        std::fputs("pixelvane: no display to show the editor on; use --convert or --help for "
                   "the command line\n",
                   stderr);
        return 1;
    }
    const RunEditor runEditor = loadEditor();
    if (!runEditor) return 1;
    const QStringList files = end < 0 ? QStringList() : args.mid(end + 1);
    return runEditor(end < 0 ? argc : end + 1, argv, &files);
}
