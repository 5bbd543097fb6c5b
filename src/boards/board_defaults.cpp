#include "boards/board_defaults.h"

#include "boards/shogi_hand.h"
#include "boards/start_positions.h"

namespace kv {

BoardFields FillEmptyFields(BoardKind kind, const BoardFields& fields)
{
    BoardFields filled = fields;
    if (filled.position.isEmpty()) filled.position = StartPosition(kind);
    if (kind == BoardKind::Shogi) {
        if (filled.topHand.isEmpty()) filled.topHand = EmptyHand();
        if (filled.bottomHand.isEmpty()) filled.bottomHand = EmptyHand();
    }
    return filled;
}

}  // namespace kv
