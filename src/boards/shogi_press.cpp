#include "boards/shogi_press.h"

#include "boards/shogi_hand.h"
#include "boards/shogi_pieces.h"

namespace kv {

namespace {
constexpr int kSize = 9;
}  // namespace

BoardPress ShogiBoardPress(const BoardFields& fields, int cell, MouseButton button)
{
    const std::optional<CellText> text = CellTextAt(fields.position, cell, kSize);
    if (!text) return {};
    if (button == MouseButton::Left) {
        // Only real pieces are dragged, so every recorded entry replays.
        if (!IsShogiPiece(*text)) return {};
        return BoardPress{Drag{DragSource::Board, cell}, std::nullopt};
    }
    const std::optional<QChar> turned = TurnedOver(text->glyph);
    if (!turned) return {};
    BoardFields changed = fields;
    SetCellText(changed.position, cell, kSize, CellText{text->side, *turned});
    return BoardPress{std::nullopt, changed};
}

std::optional<Drag> ShogiHandPress(const BoardFields& fields, Side hand, int slot)
{
    const std::optional<QChar> glyph = SlotGlyph(HandOf(fields, hand), slot);
    if (!glyph || !IsShogiGlyph(*glyph)) return std::nullopt;
    return Drag{HandSource(hand), slot};
}

}  // namespace kv
