#pragma once
// The print command runs in a program of its own, kvcard-print beside kvcard: printing
// needs fonts and the Qt Gui and print libraries, which no other command loads.

#include "cli/commands.h"

#include <QString>

namespace kv::cli {

// Replaces this process by kvcard-print with the same command line (argv[0] as given,
// so the program directory is found as for any command). Returns only when it cannot
// be started: exit status 1, the reason on standard error.
int RunPrintProgram(char** argv);

}  // namespace kv::cli
