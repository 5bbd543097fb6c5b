#pragma once
// What a record window works with during the run.

#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "print/print_settings.h"

namespace kv {

struct RecordWindowContext {
    AppEnvironment& env;     // settings file, program directory, input-method switch
    UserDialogs& dialogs;
    PrintSettings& print;
};

}  // namespace kv
