#include "cli/command_line.h"

#include "cli/ani_command.h"
#include "cli/outside_text.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace pv {
namespace {

const QString EndOfOptions = QStringLiteral("--");

// Qt's own options for the window, which QApplication takes out of the
// words: those followed by a value, and the flags.
constexpr const char* QtValueOptions[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowtitle", "-qwindowicon", "-geometry", "-title", "-icon", "-display", "-style",
    "-stylesheet", "-session", "-name", "-visual"};
constexpr const char* QtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// How many words a Qt option takes, with its value; 0 for a word that is none.
int qtOptionWords(const QString& word) {
    for (const char* name : QtValueOptions)
        if (word == QLatin1String(name)) return 2;
    for (const char* name : QtFlags)
        if (word == QLatin1String(name)) return 1;
    return word.startsWith(QLatin1String("-style=")) ? 1 : 0;
}

// Every word that starts with a dash: an option of ours, of Qt's, or none.
bool isOptionWord(const QString& word) {
    return word.startsWith(QLatin1Char('-'));
}

// The language file is read only when a message is shown: most commands
// never show one, and reading it is a good part of a short command's time.
MessageText lazyMessages(std::function<MessageText()> load) {
    if (!load) return {};
    // Copies of the returned function share this pointer, so the file is loaded once for them
    // together. The optional records that loading was tried, even when it gave no messages.
    auto loaded = std::make_shared<std::optional<MessageText>>();
    return [load = std::move(load), loaded](int number) {
        if (!*loaded) *loaded = load();
        return **loaded ? (**loaded)(number) : englishMessage(number);
    };
}

} // namespace

std::optional<CliFailure> parseCommandLine(const QStringList& args, Invocation& call) {
    call = {};
    const OptionRow* help = findOption(u"--help");
    for (const QString& word : args) {
        if (word == EndOfOptions) break;
        if (findOption(word) == help) {
            call.command = help;
            return std::nullopt;
        }
    }
    QList<const OptionRow*> given; // in argument order, for the first misplaced one
    bool ended = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        if (ended || !isOptionWord(word)) {
            call.operands.append(word);
            continue;
        }
        if (word == EndOfOptions) {
            ended = true;
            continue;
        }
        const OptionRow* row = findOption(word);
        if (!row) {
            const int qtWords = qtOptionWords(word);
            if (qtWords == 0)
                return usageError(word, QStringLiteral("unknown option (see --help)"));
            // Qt's, and its value, stay among the words for QApplication.
            call.operands.append(word);
            if (qtWords == 2 && i + 1 < args.size()) call.operands.append(args.at(++i));
            continue;
        }
        if (row->kind == OptionRow::Command) {
            if (call.command)
                return usageError(word, QStringLiteral("cannot go with %1: one command at a time "
                                                       "(see --help)")
                                            .arg(QLatin1String(call.command->name)));
            call.command = row;
            continue;
        }
        QString value;
        if (row->value) {
            if (i + 1 >= args.size() || args.at(i + 1).startsWith(EndOfOptions))
                return usageError(word, QStringLiteral("needs a value"));
            value = args.at(++i);
        }
        call.options.insert(QLatin1String(row->name), value);
        given.append(row);
    }
    const QString command = call.command ? QLatin1String(call.command->name) : QString();
    for (const OptionRow* option : given) {
        const QStringList commands = commandsOf(*option);
        if (!commands.contains(command))
            return usageError(
                QLatin1String(option->name),
                QStringLiteral("applies to %1 only").arg(commands.join(QStringLiteral(", "))));
    }
    return std::nullopt;
}

int reportFailure(const CliFailure& failure, QTextStream& err) {
    if (!failure.where.isEmpty() || !failure.reason.isEmpty()) err << failureLine(failure) << '\n';
    err.flush();
    return failure.code;
}

int runCommand(const Invocation& call, CommandContext& context) {
    if (!call.command)
        return reportFailure(
            usageError(QStringLiteral("pixelvane"), QStringLiteral("nothing to do (see --help)")),
            context.err);
    const std::optional<CliFailure> failure = call.command->run(call, context);
    // Flushed before a failure is reported, so the command's output comes ahead of the error line.
    context.out.flush();
    return failure ? reportFailure(*failure, context.err) : 0;
}

int runCommandProcess(char* program, const Invocation& call,
                      std::function<MessageText()> loadMessages,
                      std::function<ProgramFiles()> files) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char* argv[] = {program, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (call.command && call.command->needsGui) {
        // Makes no window: the offscreen platform works without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        // Without a screen pictures would say 100 dots per inch, and a
        // written bitmap's header records it; the offscreen screen says 96.
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    CommandContext context{out, err, lazyMessages(std::move(loadMessages)), std::move(files)};
    const int code = runCommand(call, context);
    if (!call.command || !call.command->needsGui) return code;
    // Tearing the GUI application down loads the font configuration only to
    // drop it again: half of the command's time. The written file is closed
    // already; only the streams are left to flush.
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace pv
