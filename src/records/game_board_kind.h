#pragma once
// The board each game's record window draws.

#include "boards/positions.h"
#include "records/game_type.h"

namespace kv {

constexpr BoardKind BoardKindOf(GameType game)
{
    switch (game) {
    case GameType::Go: return BoardKind::Go;
    case GameType::Shogi: return BoardKind::Shogi;
    case GameType::Chess: return BoardKind::Chess;
    }
    return BoardKind::Shogi;
}

}  // namespace kv
