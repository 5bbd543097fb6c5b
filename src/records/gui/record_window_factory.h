#pragma once
// Creates the record window of a game type. The widget's objectName is the window name
// ("KVGAMEI", "KVGAMES", "KVGAMEC") and its window title the game's title prefix and
// the data file's name; the file menu finds its command buttons (Cmd_FileRead,
// Cmd_help, ...) by name.

#include "records/game_type.h"
#include "records/gui/record_window_context.h"

class QWidget;

namespace kv {

QWidget* CreateRecordWindow(GameType game, RecordWindowContext& context,
                            QWidget* parent = nullptr);

}  // namespace kv
