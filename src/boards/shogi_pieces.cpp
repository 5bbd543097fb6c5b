#include "boards/shogi_pieces.h"

namespace kv {

bool IsShogiGlyph(QChar glyph)
{
    return kShogiUnpromoted.contains(glyph) || kShogiPromoted.contains(glyph) ||
           kShogiUnpromotable.contains(glyph);
}

bool IsPromotedGlyph(QChar glyph)
{
    return kShogiPromoted.contains(glyph);
}

QChar UnpromotedOf(QChar glyph)
{
    const qsizetype i = kShogiPromoted.indexOf(glyph);
    return i < 0 ? glyph : kShogiUnpromoted[i];
}

std::optional<QChar> TurnedOver(QChar glyph)
{
    if (const qsizetype i = kShogiUnpromoted.indexOf(glyph); i >= 0) return kShogiPromoted[i];
    if (const qsizetype i = kShogiPromoted.indexOf(glyph); i >= 0) return kShogiUnpromoted[i];
    return std::nullopt;
}

bool IsShogiPiece(CellText text)
{
    return SideOfLetter(text.side).has_value() && IsShogiGlyph(text.glyph);
}

}  // namespace kv
