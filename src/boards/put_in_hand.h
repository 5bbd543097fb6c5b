#pragma once
// Moving a Shogi piece into a hand, from a board cell or from a hand slot.

#include "boards/board_fields.h"
#include "boards/drag_source.h"
#include "boards/piece_position.h"

namespace kv {

// Takes the glyph of board cell `index` or of slot `index` of the source hand, empties
// the source ("_・" or "・") and puts the glyph, unpromoted, into the first free slot of
// `hand`. Nothing changes when `hand` has no free slot, or when the source holds no
// Shogi glyph (an empty cell adds nothing) or lies outside its string.
BoardFields PutInHand(const BoardFields& fields, Side hand, DragSource kind, int index);

}  // namespace kv
