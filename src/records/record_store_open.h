#pragma once
// The data file of a record window when the window opens.

#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "records/record_window_state.h"

#include <QDate>

namespace kv {

// Sets state.dataFilePath from key FILE of the game section (writing the default name
// when the key is blank), creates a missing file with its header line or copies an
// existing one to the day's backup, and sets state.cardNumber to -1. When the file
// cannot be created or copied the user is told (naming the file) and false is
// returned; the path is kept, so the window still works on it.
bool OpenRecordStore(RecordWindowState& state, AppEnvironment& env, const QDate& today,
                     UserDialogs& dialogs);

}  // namespace kv
