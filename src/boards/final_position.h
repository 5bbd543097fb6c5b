#pragma once
// The position after the last recorded move, shown whenever a card is loaded, cleared,
// imported or its moves deleted. The caller also switches recording off.

#include "boards/board_fields.h"
#include "boards/board_kind.h"
#include "boards/slider_state.h"

namespace kv {

struct FinalPosition {
    BoardFields fields;
    SliderState slider;  // maximum = value = the number of complete entries
};

// Replays every complete entry. With an empty move list the fields stay as stored, so
// a position made by hand without moves is shown unchanged.
FinalPosition ShowFinalPosition(BoardKind kind, const BoardFields& fields);

}  // namespace kv
