#include "boards/replay_moves.h"

namespace kv {

BoardFields ReplayMoves(BoardKind kind, const BoardFields& fields, int n)
{
    switch (kind) {
    case BoardKind::Go: return ReplayGoMoves(fields, n);
    case BoardKind::Shogi: return ReplayShogiMoves(fields, n);
    case BoardKind::Chess: return ReplayChessMoves(fields, n);
    }
    return fields;
}

}  // namespace kv
