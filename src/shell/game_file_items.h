#pragma once
// The six file-menu items that depend on the game type: the record-window button each
// presses, its caption before a game is applied, its shortcut and its caption per game
// (empty: hidden while that game is current).

#include "records/game_type.h"

#include <QString>

#include <array>

namespace kv {

struct GameFileItem {
    QString itemName;     // "mnu_FileRead"
    QString buttonName;   // "Cmd_FileRead" on every record window
    QString designCaption;
    Qt::Key shortcutKey;  // with Ctrl
    std::array<QString, 3> captions;  // indexed by GameType

    const QString& CaptionFor(GameType type) const { return captions[static_cast<size_t>(type)]; }
};

// In file-menu order.
const std::array<GameFileItem, 6>& GameFileItems();

}  // namespace kv
