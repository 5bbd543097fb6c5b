#include "boards/move_list.h"
#include "boards/piece_entry.h"
#include "boards/replay_moves.h"
#include "boards/start_positions.h"

#include <algorithm>

namespace kv {

namespace {

// Captured Chess pieces are kept only in the first 16 characters of a hand field.
constexpr qsizetype kChessHandSlots = 16;

void KeepCaptured(QString& hand, QChar glyph)
{
    const qsizetype count = std::min(hand.size(), kChessHandSlots);
    for (qsizetype i = 0; i < count; ++i) {
        if (hand[i] == kEmptyGlyph) {
            hand[i] = glyph;
            return;
        }
    }
}

}  // namespace

BoardFields ReplayChessMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    constexpr int kSize = 8;
    BoardFields replayed = fields;
    QString board = ChessStartPosition();
    const int count = std::clamp(n, 0, EntryCount(fields.moves, kPieceEntryWidth));
    for (int i = 1; i <= count; ++i) {
        const std::optional<PieceMove> move =
            ParseChessEntry(EntryAt(fields.moves, kPieceEntryWidth, i));
        if (!move) continue;
        // Put down where it was picked up: nothing moved.
        if (move->source == move->target) continue;
        QString& hand = HandOf(replayed, *SideOfLetter(move->piece.side));

        const int target = CellNumber(move->target, kSize);
        const QChar taken = CellTextAt(board, target, kSize)->glyph;
        if (taken != kEmptyGlyph) KeepCaptured(hand, taken);
        SetCellText(board, target, kSize, move->piece);
        SetCellText(board, CellNumber(*move->source, kSize), kSize, kEmptyCell);
    }
    replayed.position = board;
    return replayed;
}

}  // namespace kv
