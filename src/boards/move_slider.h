#pragma once
// Moving the slider to move number n.

#include "boards/board_fields.h"
#include "boards/board_kind.h"

namespace kv {

// With an empty move list nothing changes. Otherwise the board restarts (Go: empty;
// Shogi and Chess: the start position, both hand fields emptied) and the first n
// entries are replayed. The caller shows n in Lbl_tekazu.
BoardFields ShowMoveNumber(BoardKind kind, const BoardFields& fields, int n);

}  // namespace kv
