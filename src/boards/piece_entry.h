#pragma once
// A Shogi or Chess move entry: side letter and glyph of the moved piece as it stood
// before the move, target column and row digits, source column and row digits.
// "A歩7677": the bottom side's pawn from column 7, row 7 to column 7, row 6. Source
// "00" is a drop from the hand (Shogi). New entries start from "_・0000".

#include "boards/cell_geometry.h"
#include "boards/piece_position.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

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

}  // namespace kv
