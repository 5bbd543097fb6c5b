#pragma once
// A Shogi hand string: 18 slots of one character, each an unpromoted glyph or free.
// "・" and "□" are free. Only the first 18 characters are slots, and a shorter string
// has fewer.

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

inline constexpr int kHandSlots = 18;

// 18 "・".
QString EmptyHand();

// The glyph of slot 1 .. 18; nullopt beyond the slots or the string.
std::optional<QChar> SlotGlyph(const QString& hand, int slot);
// Writes slot `slot` in place; false, and nothing written, where SlotGlyph is nullopt.
bool SetSlotGlyph(QString& hand, int slot, QChar glyph);
// The first free slot, or nullopt when the hand is full (or empty).
std::optional<int> FirstFreeSlot(const QString& hand);
// The first slot holding `glyph`.
std::optional<int> FirstSlotHolding(const QString& hand, QChar glyph);

}  // namespace kv
