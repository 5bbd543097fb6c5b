#pragma once
// The Chess board: pieces and drag and drop.

#include "boards/board_edit.h"
#include "boards/positions.h"

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

// --- Chess pieces --------------------------------------------------------------------
// The Chess glyphs: rook, knight, bishop, king, queen, pawn.

inline const QString kChessGlyphs = QStringLiteral("城馬僧王妃兵");

bool IsChessGlyph(QChar glyph);
// A piece that can be moved: side "V" or "A" and a Chess glyph.
bool IsChessPiece(CellText text);

// --- Chess editing -------------------------------------------------------------------
// Drag and drop on the Chess board. There are no hands, no promotion and no rules: a
// piece dropped on an occupied cell replaces what stood there.

// Left button on a piece: a drag starts. Other buttons do nothing.
std::optional<Drag> ChessBoardPress(const BoardFields& fields, int cell, MouseButton button);

// Moves the piece of the picked cell onto `target`; the entry has the source digits.
// nullopt, nothing changing, for a drag that is not from the board, a picked cell
// without a piece, or a target off the board.
std::optional<BoardEdit> ChessDropOnBoard(const BoardFields& fields, const Drag& drag, int target);

}  // namespace kv
