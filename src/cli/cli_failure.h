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

// A message of the language file by number.
using MessageText = std::function<QString(int)>;

} // namespace pv
