#pragma once
// A mouse-down on the Shogi board or on a hand box.

#include "boards/board_edit.h"
#include "boards/piece_position.h"

#include <optional>

namespace kv {

// Left button on a piece: a drag from the board starts. Any other button turns the
// piece over (歩 <-> と and the like; gold and kings stay), never recorded.
BoardPress ShogiBoardPress(const BoardFields& fields, int cell, MouseButton button);

// Any button on a slot holding a piece of `hand`: a drag from that hand starts.
std::optional<Drag> ShogiHandPress(const BoardFields& fields, Side hand, int slot);

}  // namespace kv
