#pragma once
// A record window without cards: its name, caption and the six hidden command buttons
// (without actions), so that the main window's menus and game switching work before the
// real record windows exist.

#include "records/game_type.h"

#include <QWidget>

namespace kv {

QWidget* CreatePlaceholderRecordWindow(GameType type);

}  // namespace kv
