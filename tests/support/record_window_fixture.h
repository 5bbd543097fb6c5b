#pragma once
// What a record window is made with in the window tests: a program directory of its
// own, the scripted user and default print settings. Header only: the tests that use
// it link the record windows themselves.

#include "print/print_settings.h"
#include "records/gui/record_window.h"
#include "support/program_directory.h"
#include "support/scripted_dialogs.h"

#include <memory>

namespace kv::test {

struct RecordWindowSetup {
    TempProgramDirectory program;
    QTemporaryDir& dir = program.dir;
    ScriptedDialogs dialogs;
    AppEnvironment& env = program.env;
    PrintSettings print;
    RecordWindowContext context{env, dialogs, print};
    std::unique_ptr<RecordWindow> window;
};

}  // namespace kv::test
