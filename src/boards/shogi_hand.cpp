#include "boards/shogi_hand.h"

#include "boards/piece_position.h"

#include <algorithm>

namespace kv {

namespace {

int SlotCount(const QString& hand)
{
    return int(std::min<qsizetype>(hand.size(), kHandSlots));
}

}  // namespace

QString EmptyHand()
{
    return QString(kHandSlots, kEmptyGlyph);
}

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

}  // namespace kv
