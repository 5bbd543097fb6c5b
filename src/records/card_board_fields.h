#pragma once
// The game data fields of a card that the boards work on: Txt_biko(5) .. Txt_biko(8).

#include "boards/positions.h"
#include "records/card.h"
#include "records/game_type.h"

namespace kv {

inline constexpr int kMovesField = 5;       // Txt_biko(5) "手順", card field 15
inline constexpr int kTopHandField = 6;     // Txt_biko(6) "持ち駒上手", card field 16
inline constexpr int kBottomHandField = 7;  // Txt_biko(7) "持ち駒下手", card field 17
inline constexpr int kPositionField = 8;    // Txt_biko(8) the position, card field 18

BoardFields BoardFieldsOf(const CardControls& card);
// Writes the four fields back; the other controls stay.
void SetBoardFields(CardControls& card, const BoardFields& fields);

// What drawing the board writes into the card before it draws: an empty position
// becomes the game's empty or start position, an empty Shogi hand 18 free slots.
// The window's DrawBoard runs it, so edits start from the board as drawn.
void FillEmptyBoardFields(CardControls& card, GameType game);

}  // namespace kv
