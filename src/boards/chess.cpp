#include "boards/chess.h"

#include "boards/moves.h"

namespace kv {

// --- Chess pieces --------------------------------------------------------------------

bool IsChessGlyph(QChar glyph) { return kChessGlyphs.contains(glyph); }

bool IsChessPiece(CellText text)
{
    return SideOfLetter(text.side).has_value() && IsChessGlyph(text.glyph);
}

// --- Chess editing -------------------------------------------------------------------

namespace {
constexpr int kSize = 8;
}  // namespace

std::optional<Drag> ChessBoardPress(const BoardFields& fields, int cell, MouseButton button)
{
    if (button != MouseButton::Left) return std::nullopt;
    const std::optional<CellText> text = CellTextAt(fields.position, cell, kSize);
    // Only real pieces are dragged, so every recorded entry replays.
    if (!text || !IsChessPiece(*text)) return std::nullopt;
    return Drag{DragSource::Board, cell};
}

std::optional<BoardEdit> ChessDropOnBoard(const BoardFields& fields, const Drag& drag, int target)
{
    if (drag.source != DragSource::Board) return std::nullopt;
    if (!CellTextAt(fields.position, target, kSize)) return std::nullopt;
    const std::optional<CellText> piece = CellTextAt(fields.position, drag.picked, kSize);
    if (!piece || !IsChessPiece(*piece)) return std::nullopt;

    BoardFields changed = fields;
    SetCellText(changed.position, drag.picked, kSize, kEmptyCell);
    SetCellText(changed.position, target, kSize, *piece);
    const QString entry =
        MakePieceEntry(*piece, CellOfNumber(target, kSize), CellOfNumber(drag.picked, kSize));
    return BoardEdit{changed, entry};
}

}  // namespace kv
