#pragma once
// The three game types and their names: game key, settings section, record window.

#include <QString>

#include <optional>

namespace kv {

enum class GameType { Go, Shogi, Chess };

struct GameNames {
    GameType type;
    QString key;          // "IGO", "SYOGI", "CHESS"
    QString section;      // "KVIGO", "KVSYOGI", "KVCHESS"
    QString windowName;   // "KVGAMEI", "KVGAMES", "KVGAMEC"
    QString caption;      // "囲碁", "将棋", "チェス"
    QString menuItem;     // "mnu_Frmigo", "mnu_FrmSyogi", "mnu_Frmchess"
};

const GameNames& NamesOf(GameType type);
// Key compared after upper-casing; nullopt for any other text.
std::optional<GameType> GameFromKey(const QString& key);
// The game a program base name is fixed to ("kvigo" -> Go), or nullopt when the name
// is none of the three game sections (the program then offers all three).
std::optional<GameType> GameFixedByBaseName(const QString& baseName);

}  // namespace kv
