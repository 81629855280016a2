#pragma once
// What the command-line commands share: one failure, and the numbered
// messages they show as the editor's windows do.

#include <QString>
#include <functional>

namespace pv {

inline constexpr int ConverterUsageError = 2;
inline constexpr int ConverterFailure = 1;

// One failure: where and why, and the exit code it ends with.
struct CliFailure {
    QString where, reason;
    int code = ConverterFailure;
};

// A mistake in the command line, ending with the usage error's exit code.
inline CliFailure usageError(const QString& where, const QString& reason) {
    return {where, reason, ConverterUsageError};
}

// How a failure is shown: one line, whatever the reason says. A failure
// without a place and a reason has been shown already.
inline QString failureLine(const CliFailure& failure) {
    QString reason = failure.reason;
    reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("pixelvane: ") + failure.where + QStringLiteral(": ") + reason;
}

// A message of the language file by number.
using MessageText = std::function<QString(int)>;

} // namespace pv
