#include "boards/chess_pieces.h"

namespace kv {

bool IsChessGlyph(QChar glyph)
{
    return kChessGlyphs.contains(glyph);
}

bool IsChessPiece(CellText text)
{
    return SideOfLetter(text.side).has_value() && IsChessGlyph(text.glyph);
}

}  // namespace kv
