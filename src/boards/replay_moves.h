#pragma once
// Replay: the start position with the first n entries of the move list applied.
// There are no rules: Go stones are never captured, a piece simply moves. An entry
// that does not parse (wrong characters, digits, glyphs or coordinates) is skipped and
// the later ones still apply; so is a piece moved onto the cell it came from. n is
// kept within 0 .. the complete entries. With an empty move list nothing changes.

#include "boards/board_fields.h"
#include "boards/board_kind.h"

namespace kv {

// The position becomes the empty board plus the stones of the entries; hands untouched.
BoardFields ReplayGoMoves(const BoardFields& fields, int n);
// Both hands start as 18 "・" and the board as the start position. A piece landing on
// an occupied cell puts that glyph, unpromoted, into the first free slot of the mover's
// hand (nothing when it is full); a drop frees the first slot holding the dropped glyph.
BoardFields ReplayShogiMoves(const BoardFields& fields, int n);
// The board starts as the start position; the hands are taken as they are and a
// captured glyph goes into the first "・" among the first 16 characters of the
// mover's hand, when there is one.
BoardFields ReplayChessMoves(const BoardFields& fields, int n);

BoardFields ReplayMoves(BoardKind kind, const BoardFields& fields, int n);

}  // namespace kv
