#pragma once
// The positions every replay starts from, also written into an empty board field.

#include "boards/board_kind.h"

#include <QString>

namespace kv {

// 162 characters: top side "V" in rows 1-3, bottom side "A" (kings 玉 top, 王 bottom).
const QString& ShogiStartPosition();
// 128 characters: both kings in column 4 and both queens in column 5.
const QString& ChessStartPosition();
// The start position of the board; for Go the empty board.
QString StartPosition(BoardKind kind);

}  // namespace kv
