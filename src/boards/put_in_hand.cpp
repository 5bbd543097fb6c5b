#include "boards/put_in_hand.h"

#include "boards/shogi_hand.h"
#include "boards/shogi_pieces.h"

namespace kv {

namespace {
constexpr int kSize = 9;
}  // namespace

BoardFields PutInHand(const BoardFields& fields, Side hand, DragSource kind, int index)
{
    const std::optional<Side> fromHand = HandSideOf(kind);
    std::optional<QChar> glyph;
    if (fromHand) {
        glyph = SlotGlyph(HandOf(fields, *fromHand), index);
    } else if (const std::optional<CellText> text = CellTextAt(fields.position, index, kSize)) {
        glyph = text->glyph;
    }
    if (!glyph || !IsShogiGlyph(*glyph)) return fields;
    if (!FirstFreeSlot(HandOf(fields, hand))) return fields;

    BoardFields changed = fields;
    if (fromHand) {
        SetSlotGlyph(HandOf(changed, *fromHand), index, kEmptyGlyph);
    } else {
        SetCellText(changed.position, index, kSize, kEmptyCell);
    }
    // Read again: the emptied slot may now be the first free one.
    QString& target = HandOf(changed, hand);
    SetSlotGlyph(target, *FirstFreeSlot(target), UnpromotedOf(*glyph));
    return changed;
}

}  // namespace kv
