#include "boards/shogi_drop.h"

#include "boards/piece_entry.h"
#include "boards/put_in_hand.h"
#include "boards/shogi_hand.h"
#include "boards/shogi_pieces.h"

namespace kv {

namespace {
constexpr int kSize = 9;
}  // namespace

std::optional<BoardEdit> ShogiDropOnBoard(const BoardFields& fields, const Drag& drag, int target)
{
    const std::optional<CellText> standing = CellTextAt(fields.position, target, kSize);
    if (!standing) return std::nullopt;
    BoardFields changed = fields;
    CellText piece;
    std::optional<Cell> source;

    if (drag.source == DragSource::Board) {
        const std::optional<CellText> picked = CellTextAt(fields.position, drag.picked, kSize);
        if (!picked || !IsShogiPiece(*picked)) return std::nullopt;
        piece = *picked;
        const Side side = *SideOfLetter(piece.side);
        if (!IsBlankGlyph(standing->glyph) && !FirstFreeSlot(HandOf(fields, side))) {
            return std::nullopt;
        }
        SetCellText(changed.position, drag.picked, kSize, kEmptyCell);
        source = CellOfNumber(drag.picked, kSize);
        if (target != drag.picked) changed = PutInHand(changed, side, DragSource::Board, target);
    } else {
        if (standing->side != kNoSideLetter) return std::nullopt;
        const Side side = *HandSideOf(drag.source);
        QString& hand = HandOf(changed, side);
        const std::optional<QChar> glyph = SlotGlyph(hand, drag.picked);
        if (!glyph || !IsShogiGlyph(*glyph)) return std::nullopt;
        piece = CellText{LetterOf(side), *glyph};
        SetSlotGlyph(hand, drag.picked, kEmptyGlyph);
    }

    SetCellText(changed.position, target, kSize, piece);
    return BoardEdit{changed, MakePieceEntry(piece, CellOfNumber(target, kSize), source)};
}

BoardFields ShogiDropOnHand(const BoardFields& fields, Side hand, const Drag& drag)
{
    return PutInHand(fields, hand, drag.source, drag.picked);
}

}  // namespace kv
