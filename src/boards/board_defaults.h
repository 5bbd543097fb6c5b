#pragma once
// What drawing the board writes into empty fields before it draws them.

#include "boards/board_fields.h"
#include "boards/board_kind.h"

namespace kv {

// An empty position becomes the start position (Go: 361 "_"); Shogi also turns an
// empty hand into 18 "・". Fields that hold text, even malformed text, stay as they are.
BoardFields FillEmptyFields(BoardKind kind, const BoardFields& fields);

}  // namespace kv
