#pragma once
// One whole program run, with what the kernel counted for that child alone:
// CPU seconds and peak resident memory. For the process benchmarks that hold
// the program against a bare Qt floor, pair by pair in one run.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

#include <QCoreApplication>
#include <QFileInfo>

namespace pv::bench {

// The program under measure: PIXELVANE_BINARY, else the one built beside the
// benchmarks; empty when there is none.
inline QString programPath() {
    const QString given = qEnvironmentVariable("PIXELVANE_BINARY");
    if (!given.isEmpty()) return given;
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& p : {here + "/../pixelvane", here + "/pixelvane"})
        if (QFileInfo(p).isExecutable()) return QFileInfo(p).canonicalFilePath();
    return {};
}

struct ProcessRun {
    bool ok = false; // started, and ended with status 0
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

// Output goes to /dev/null; the environment is this process's.
inline ProcessRun runProcess(const QString& program, const QStringList& args) {
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& a : args) words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ProcessRun run;
    if (started != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    return run;
}

} // namespace pv::bench
