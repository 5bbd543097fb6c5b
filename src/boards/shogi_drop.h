#pragma once
// A drop on the Shogi board or on a hand box.

#include "boards/board_edit.h"
#include "boards/piece_position.h"

#include <optional>

namespace kv {

// Moves the dragged piece onto board cell `target`. From the board, whatever stands on
// the target goes, unpromoted, into the mover's hand; from a hand the piece takes the
// hand's side and its slot is freed. The entry has the source digits, or "00" for a
// piece from a hand. nullopt, nothing changing, when refused: a capture into a hand
// without a free slot, a piece from a hand onto a cell whose side letter is not "_",
// or a drag whose picked cell or slot holds no piece or a target off the board.
std::optional<BoardEdit> ShogiDropOnBoard(const BoardFields& fields, const Drag& drag, int target);

// The dragged piece goes into `hand` (PutInHand); never recorded.
BoardFields ShogiDropOnHand(const BoardFields& fields, Side hand, const Drag& drag);

}  // namespace kv
