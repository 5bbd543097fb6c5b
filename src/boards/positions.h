#pragma once
// Board geometry and positions shared by the three boards: sides, board kinds,
// cells and hand slots, the board fields, piece position strings, start positions
// and the defaults written into empty fields.

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

// --- Sides ---------------------------------------------------------------------------
// The two sides of a Shogi or Chess board and their letters in position strings and
// move entries. The bottom side moves first.

enum class Side { Top = 0, Bottom = 1 };

inline constexpr QChar kTopLetter{u'V'};     // sits at the top, symbol points down
inline constexpr QChar kBottomLetter{u'A'};  // sits at the bottom
inline constexpr QChar kNoSideLetter{u'_'};

constexpr std::optional<Side> SideOfLetter(QChar letter)
{
    if (letter == kTopLetter) return Side::Top;
    if (letter == kBottomLetter) return Side::Bottom;
    return std::nullopt;
}

constexpr QChar LetterOf(Side side) { return side == Side::Top ? kTopLetter : kBottomLetter; }

// --- Board kinds ---------------------------------------------------------------------
// The three boards: their size and the width of one move entry.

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
constexpr int EntryWidth(BoardKind kind) { return kind == BoardKind::Go ? 3 : 6; }

// --- Cells and hand slots ------------------------------------------------------------
// Cells of an N x N board and slots of a hand box, and the cell under the pointer.
// Columns count from the left edge from 1, rows from the top edge from 1; cell number
// k = (row - 1) * N + column.

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

// Slots of a hand box: 2 columns of 9 rows; slot = (column - 1) * 9 + row.
inline constexpr int kHandColumns = 2;
inline constexpr int kHandRows = 9;

constexpr bool IsOnBoard(Cell cell, int n)
{
    return cell.column >= 1 && cell.column <= n && cell.row >= 1 && cell.row <= n;
}

constexpr int CellNumber(Cell cell, int n) { return (cell.row - 1) * n + cell.column; }

// The cell of number k (1 .. n * n).
constexpr Cell CellOfNumber(int k, int n)
{
    const int row = (k - 1) / n + 1;
    return Cell{k - (row - 1) * n, row};
}

// The cell of a columns x rows grid filling a picture of inner size width x height
// under the point (x, y) in the same units: column = Int(x / (width / columns)) + 1.
// A point on a boundary belongs to the cell right of it or below it. nullopt for a
// point outside the grid or a picture without area.
std::optional<Cell> GridCellAt(double x, double y, double width, double height, int columns,
                               int rows);

// The board cell number under the point, N x N cells.
std::optional<int> CellNumberAt(double x, double y, double width, double height, int n);

// The hand slot (1 .. 18) under the point.
std::optional<int> HandSlotAt(double x, double y, double width, double height);

// --- Board fields --------------------------------------------------------------------
// The game data fields the boards read and write: Txt_biko(5) .. Txt_biko(8), and the
// start field Txt_biko(4) that replay starts from (boards/setup.h).

struct BoardFields {
    QString moves;              // Txt_biko(5): the move list
    QString topHand;            // Txt_biko(6): pieces in hand of the top side "V"
    QString bottomHand;         // Txt_biko(7): pieces in hand of the bottom side "A"
    QString position;           // Txt_biko(8): the position string
    QString start = QString();  // Txt_biko(4): the set-up replay starts from; empty: standard

    bool operator==(const BoardFields&) const = default;
};

// The hand field of a side: top -> Txt_biko(6), bottom -> Txt_biko(7).
inline QString& HandOf(BoardFields& fields, Side side)
{
    return side == Side::Top ? fields.topHand : fields.bottomHand;
}

inline const QString& HandOf(const BoardFields& fields, Side side)
{
    return side == Side::Top ? fields.topHand : fields.bottomHand;
}

// --- Piece positions (Shogi and Chess) -----------------------------------------------
// The piece position string of Shogi and Chess: two characters per cell in cell-number
// order, a side letter and a glyph. Cell k is characters 2k - 1 and 2k.

inline constexpr QChar kEmptyGlyph{u'・'};
// Drawn as nothing and counted as a free hand slot, like the empty glyph.
inline constexpr QChar kFreeMark{u'□'};

struct CellText {
    QChar side;
    QChar glyph;

    QString Text() const { return QString(side) + glyph; }
    bool operator==(const CellText&) const = default;
};

inline constexpr CellText kEmptyCell{kNoSideLetter, kEmptyGlyph};  // "_・"

constexpr bool IsBlankGlyph(QChar glyph) { return glyph == kEmptyGlyph || glyph == kFreeMark; }

// The text of cell `cell` (1 .. n * n); nullopt when the cell is off the board or the
// string is too short to hold it.
std::optional<CellText> CellTextAt(const QString& position, int cell, int n);

// Writes cell `cell` in place; false, and nothing written, where CellTextAt is nullopt.
bool SetCellText(QString& position, int cell, int n, CellText text);

// --- Start positions -----------------------------------------------------------------
// The positions every replay starts from, also written into an empty board field.

// 162 characters: top side "V" in rows 1-3, bottom side "A" (kings 玉 top, 王 bottom).
const QString& ShogiStartPosition();
// 128 characters: both kings in column 4 and both queens in column 5.
const QString& ChessStartPosition();
// The start position of the board; for Go the empty board.
QString StartPosition(BoardKind kind);

// --- Defaults for empty fields -------------------------------------------------------
// What drawing the board writes into empty fields before it draws them.

// An empty position becomes the start position: the set-up of the start field, or the
// game's standard start (Go: 361 "_"); Shogi also turns an empty hand into the set-up's
// hand (18 "・" for the standard start). Fields that hold text, even malformed text,
// stay as they are.
BoardFields FillEmptyFields(BoardKind kind, const BoardFields& fields);

}  // namespace kv
