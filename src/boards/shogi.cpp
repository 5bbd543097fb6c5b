#include "boards/shogi.h"

#include "boards/moves.h"

#include <algorithm>

namespace kv {

namespace {

// Cells per row and per column of the Shogi board.
constexpr int kSize = 9;

}  // namespace

// --- Shogi pieces --------------------------------------------------------------------

bool IsShogiGlyph(QChar glyph)
{
    return kShogiUnpromoted.contains(glyph) || kShogiPromoted.contains(glyph) ||
           kShogiUnpromotable.contains(glyph);
}

bool IsPromotedGlyph(QChar glyph) { return kShogiPromoted.contains(glyph); }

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

// --- Hands ---------------------------------------------------------------------------

namespace {

int SlotCount(const QString& hand) { return int(std::min<qsizetype>(hand.size(), kHandSlots)); }

}  // namespace

QString EmptyHand() { return QString(kHandSlots, kEmptyGlyph); }

std::optional<QChar> SlotGlyph(const QString& hand, int slot)
{
    if (slot < 1 || slot > SlotCount(hand)) return std::nullopt;
    return hand[slot - 1];
}

bool SetSlotGlyph(QString& hand, int slot, QChar glyph)
{
    if (slot < 1 || slot > SlotCount(hand)) return false;
    hand[slot - 1] = glyph;
    return true;
}

std::optional<int> FirstFreeSlot(const QString& hand)
{
    const int count = SlotCount(hand);
    for (int i = 0; i < count; ++i) {
        if (IsBlankGlyph(hand[i])) return i + 1;
    }
    return std::nullopt;
}

std::optional<int> FirstSlotHolding(const QString& hand, QChar glyph)
{
    const int count = SlotCount(hand);
    for (int i = 0; i < count; ++i) {
        if (hand[i] == glyph) return i + 1;
    }
    return std::nullopt;
}

// --- Mouse-down ----------------------------------------------------------------------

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

// --- Drops ---------------------------------------------------------------------------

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

// --- Putting a piece in hand ---------------------------------------------------------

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
