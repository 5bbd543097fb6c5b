#pragma once
// The numbered hints that Cmd_help shows on a record window.

#include "records/game_type.h"

#include <QString>

namespace kv {

// One hint per line (CR LF); the settings line names the game's section.
QString HelpMessage(GameType game);

}  // namespace kv
