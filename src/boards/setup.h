#pragma once
// The set-up of a game: the position its replay starts from when that is not the
// game's standard start, as the text of the start field (Txt_biko(4)). Problems, handicap
// games and positions set up by hand keep their stones and pieces this way.
//
// Go: the 361-character position string, optionally followed by "W" when White moves
// first (a handicap game, SGF PL[W]) or "B". Shogi: the 162-character board string, then
// the top side's hand and the bottom side's hand, 18 slots each (198 characters).
// Chess: the 128-character board string, then the two 16-slot capture fields of the top
// and the bottom side (160 characters). An empty field is the standard start.

#include "boards/positions.h"

#include <QString>

#include <optional>

namespace kv {

// Hand slots kept in a Chess set-up's capture fields.
inline constexpr int kChessCaptureSlots = 16;

struct SetUpPosition {
    QString position;         // the board string of the game's length
    QString topHand;          // Shogi: 18 slots; Chess: 16; Go: empty
    QString bottomHand;       // as topHand
    bool whiteFirst = false;  // Go: White plays the first move

    bool operator==(const SetUpPosition&) const = default;
};

// The standard start: Go the empty board with Black first, Shogi and Chess the start
// position with free hands.
SetUpPosition StandardSetUp(BoardKind kind);

// The set-up a start field holds; nullopt for an empty field and for a text of a length
// the game does not know. Within a text of the right length, a cell that holds no piece
// of the game reads as empty and a hand slot without a piece as free, so a malformed
// field never reaches outside its strings.
std::optional<SetUpPosition> ParseSetUp(BoardKind kind, const QString& field);

// The set-up a replay starts from: the field's, or the standard start.
SetUpPosition SetUpOf(BoardKind kind, const QString& field);

// The start field text of a set-up: empty for the standard start.
QString SetUpText(BoardKind kind, const SetUpPosition& setUp);

// The set-up of a shown board, for the start field when recording starts on a card
// without moves: the position and hands as they are, taken as ParseSetUp reads them
// (short strings padded with empty cells and free slots). whiteFirst is kept as given.
SetUpPosition SetUpOfBoard(BoardKind kind, const BoardFields& shown, bool whiteFirst);

// Whether the start field says that White moves first (Go).
bool WhiteMovesFirst(const QString& field);

}  // namespace kv
