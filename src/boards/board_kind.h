#pragma once
// The three boards: their size and the width of one move entry.

namespace kv {

enum class BoardKind { Go, Shogi, Chess };

// Cells per row and per column: 19, 9, 8.
constexpr int BoardSize(BoardKind kind)
{
    switch (kind) {
    case BoardKind::Go: return 19;
    case BoardKind::Shogi: return 9;
    case BoardKind::Chess: return 8;
    }
    return 0;
}

// Characters of one move entry: 3 for Go ("Bdp"), 6 for Shogi and Chess ("A歩7677").
constexpr int EntryWidth(BoardKind kind)
{
    return kind == BoardKind::Go ? 3 : 6;
}

}  // namespace kv
