#pragma once
// Creates the record window of a game type for the main window's document area. The
// widget carries the window name as objectName ("KVGAMEI", "KVGAMES", "KVGAMEC"), the
// game caption as window title, and the six command buttons the file menu presses,
// named alike on all three windows (see GameFileItems()).

#include "platform/startup.h"
#include "print/print_settings.h"
#include "records/game_type.h"

#include <QWidget>

namespace kv {

// What a record window works with during the run.
struct RecordWindowContext {
    AppEnvironment& env;
    UserDialogs& dialogs;
    PrintSettings& print;
};

QWidget* CreateRecordWindow(GameType type, RecordWindowContext& context);

}  // namespace kv
