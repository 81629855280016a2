#pragma once
// The command line run in this process, with what it wrote (for the tests
// that link the command line).

#include "cli/converter.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace pv::test {

struct CliRun {
    int code;
    QString out, err;
};

inline CliRun runCli(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = runConverter(args, o, e);
    return {code, out, err};
}

} // namespace pv::test
