#pragma once
// Move lists and what is done with them: entries, storing a recorded entry, replay of
// the three games, the move slider and the final position.

#include "boards/positions.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// --- Move lists ----------------------------------------------------------------------
// A move list: entries of a fixed width concatenated without separators. Entry i
// (from 1) is characters (i - 1) * width + 1 .. i * width; a trailing piece shorter
// than one entry is no entry.

// Complete entries in the list; 0 for a width below 1.
int EntryCount(const QString& moves, int width);
// Entry i (1 .. EntryCount); empty outside.
QStringView EntryAt(const QString& moves, int width, int i);
// The text without the spaces (" " only) at both ends.
QString TrimSpaces(const QString& text);

// --- Slider state --------------------------------------------------------------------
// The move slider: minimum 0, maximum the number of entries, value the move shown.

struct SliderState {
    int value = 0;
    int maximum = 0;

    bool operator==(const SliderState&) const = default;
};

// --- Piece move entries (Shogi and Chess) --------------------------------------------
// A Shogi or Chess move entry: side letter and glyph of the moved piece as it stood
// before the move, target column and row digits, source column and row digits.
// "A歩7677": the bottom side's pawn from column 7, row 7 to column 7, row 6. Source
// "00" is a drop from the hand (Shogi). New entries start from "_・0000".

inline constexpr int kPieceEntryWidth = 6;
inline const QString kPieceEntryTemplate = QStringLiteral("_・0000");

struct PieceMove {
    CellText piece;
    Cell target;
    std::optional<Cell> source;  // nullopt: a drop from the hand

    bool operator==(const PieceMove&) const = default;
};

// Digits of the cells (1 .. 9); no source gives "00".
QString MakePieceEntry(CellText piece, Cell target, std::optional<Cell> source);

// nullopt unless the entry is six characters with side "V" or "A", a Shogi glyph,
// target digits 1 .. 9 and source "00" or digits 1 .. 9.
std::optional<PieceMove> ParseShogiEntry(QStringView entry);
// As Shogi with a Chess glyph, digits 1 .. 8 and no drops.
std::optional<PieceMove> ParseChessEntry(QStringView entry);

// --- Storing an entry ----------------------------------------------------------------
// Storing a recorded entry at the slider position.

struct StoredEntry {
    QString moves;       // the new move list
    SliderState slider;  // maximum and value n + 1
};

// The entry becomes entry n + 1 of the list, n being the slider value: at the end it
// extends the list, further back it replaces entry n + 1 and drops the later ones, so
// the list then holds n + 1 entries. n is kept within 0 .. the complete entries of the
// list, so no gap of blanks can open. nullopt when the entry is not `width` long.
std::optional<StoredEntry> StoreEntry(const QString& moves, const QString& entry, int width,
                                      int sliderValue);

// --- Replay --------------------------------------------------------------------------
// Replay: the start position with the first n entries of the move list applied. The
// start position is the set-up of the start field (boards/setup.h) or, when that is
// empty or malformed, the game's standard start. Go captures (PlayGoStone); Shogi and
// Chess pieces simply move, without rules. An entry that does not parse (wrong
// characters, digits, glyphs or coordinates, a Go pass) is skipped and the later ones
// still apply; so is a piece moved onto the cell it came from. n is kept within 0 ..
// the complete entries. With an empty move list nothing changes.

// The position becomes the set-up's board with the stones of the entries and their
// captures; hands untouched.
BoardFields ReplayGoMoves(const BoardFields& fields, int n);
// Both hands start as the set-up's (18 "・" for the standard start) and the board as its
// position. A piece landing on an occupied cell puts that glyph, unpromoted, into the
// first free slot of the mover's hand (nothing when it is full); a drop frees the first
// slot holding the dropped glyph.
BoardFields ReplayShogiMoves(const BoardFields& fields, int n);
// The board starts as the set-up's; without a set-up the hands are taken as they are,
// with one they start as its capture fields. A captured glyph goes into the first "・"
// among the first 16 characters of the mover's hand, when there is one.
BoardFields ReplayChessMoves(const BoardFields& fields, int n);

BoardFields ReplayMoves(BoardKind kind, const BoardFields& fields, int n);

// --- Move slider ---------------------------------------------------------------------
// Moving the slider to move number n.

// With an empty move list nothing changes. Otherwise the board restarts from the start
// position (the set-up, or Go's empty board and the standard Shogi and Chess start with
// both hand fields emptied) and the first n entries are replayed. The caller shows n in Lbl_tekazu.
BoardFields ShowMoveNumber(BoardKind kind, const BoardFields& fields, int n);

// --- Final position ------------------------------------------------------------------
// The position after the last recorded move, shown whenever a card is loaded, cleared,
// imported or its moves deleted. The caller also switches recording off.

struct FinalPosition {
    BoardFields fields;
    SliderState slider;  // maximum = value = the number of complete entries
};

// Replays every complete entry. With an empty move list the fields stay as stored, so
// a position made by hand without moves is shown unchanged.
FinalPosition FinalPositionOf(BoardKind kind, const BoardFields& fields);

}  // namespace kv
