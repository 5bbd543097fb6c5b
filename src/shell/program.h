#pragma once
// The whole run of the window program, for main().

#include <QString>

namespace kv {

// Runs the program invoked as argv0 inside an existing QApplication. Returns the exit
// code: 0 after a normal close, 1 when start-up refused to run.
int RunProgram(const QString& argv0);

}  // namespace kv
