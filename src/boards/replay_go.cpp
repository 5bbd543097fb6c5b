#include "boards/go_entry.h"
#include "boards/go_position.h"
#include "boards/move_list.h"
#include "boards/replay_moves.h"

#include <algorithm>

namespace kv {

BoardFields ReplayGoMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    BoardFields replayed = fields;
    QString board = EmptyGoPosition();
    const int count = std::clamp(n, 0, EntryCount(fields.moves, kGoEntryWidth));
    for (int i = 1; i <= count; ++i) {
        const std::optional<GoMove> move = ParseGoEntry(EntryAt(fields.moves, kGoEntryWidth, i));
        if (!move) continue;
        board[CellNumber(move->point, 19) - 1] = move->colour;
    }
    replayed.position = board;
    return replayed;
}

}  // namespace kv
