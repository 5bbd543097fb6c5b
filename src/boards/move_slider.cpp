#include "boards/move_slider.h"

#include "boards/replay_moves.h"
#include "boards/start_positions.h"

namespace kv {

BoardFields ShowMoveNumber(BoardKind kind, const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    BoardFields restarted = fields;
    restarted.position = StartPosition(kind);
    if (kind != BoardKind::Go) {
        restarted.topHand.clear();
        restarted.bottomHand.clear();
    }
    return ReplayMoves(kind, restarted, n);
}

}  // namespace kv
