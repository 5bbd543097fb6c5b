#pragma once
// The commands of kvcard. Each returns the exit status: 0 success, 1 a problem the
// user can fix (message already on standard error), 2 wrong usage.

#include "cli/cli_options.h"

namespace kv::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblem = 1;
inline constexpr int kExitUsage = 2;

int RunCommand(const CliOptions& options, const QString& argv0);

// The commands that draw text need fonts: main creates a QGuiApplication for them
// instead of a QCoreApplication.
bool NeedsGuiApplication(const QString& command);

}  // namespace kv::cli
