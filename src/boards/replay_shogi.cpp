#include "boards/move_list.h"
#include "boards/piece_entry.h"
#include "boards/replay_moves.h"
#include "boards/shogi_hand.h"
#include "boards/shogi_pieces.h"
#include "boards/start_positions.h"

#include <algorithm>

namespace kv {

BoardFields ReplayShogiMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    constexpr int kSize = 9;
    BoardFields replayed = fields;
    replayed.topHand = EmptyHand();
    replayed.bottomHand = EmptyHand();
    QString board = ShogiStartPosition();
    const int count = std::clamp(n, 0, EntryCount(fields.moves, kPieceEntryWidth));
    for (int i = 1; i <= count; ++i) {
        const std::optional<PieceMove> move =
            ParseShogiEntry(EntryAt(fields.moves, kPieceEntryWidth, i));
        if (!move) continue;
        // Put down where it was picked up: nothing moved.
        if (move->source == move->target) continue;
        QString& hand = HandOf(replayed, *SideOfLetter(move->piece.side));

        const int target = CellNumber(move->target, kSize);
        const QChar taken = CellTextAt(board, target, kSize)->glyph;
        if (!IsBlankGlyph(taken)) {
            if (const std::optional<int> slot = FirstFreeSlot(hand)) {
                SetSlotGlyph(hand, *slot, UnpromotedOf(taken));
            }
        }
        SetCellText(board, target, kSize, move->piece);

        if (move->source) {
            SetCellText(board, CellNumber(*move->source, kSize), kSize, kEmptyCell);
        } else if (const std::optional<int> slot =
                       FirstSlotHolding(hand, UnpromotedOf(move->piece.glyph))) {
            SetSlotGlyph(hand, *slot, kEmptyGlyph);
        }
    }
    replayed.position = board;
    return replayed;
}

}  // namespace kv
