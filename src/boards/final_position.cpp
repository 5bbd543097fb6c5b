#include "boards/final_position.h"

#include "boards/move_list.h"
#include "boards/replay_moves.h"

namespace kv {

FinalPosition ShowFinalPosition(BoardKind kind, const BoardFields& fields)
{
    const int count = EntryCount(fields.moves, EntryWidth(kind));
    return FinalPosition{ReplayMoves(kind, fields, count), SliderState{count, count}};
}

}  // namespace kv
