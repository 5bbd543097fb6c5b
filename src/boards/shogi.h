#pragma once
// The Shogi board: pieces, hands, and the mouse-down and drops of editing.

#include "boards/board_edit.h"
#include "boards/positions.h"

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

// --- Shogi pieces --------------------------------------------------------------------
// The Shogi glyphs. The unpromoted and promoted lists pair by position (桂 -> 令,
// 香 -> 重); gold and the kings have no promoted form.

inline const QString kShogiUnpromoted = QStringLiteral("飛角銀桂香歩");
inline const QString kShogiPromoted = QStringLiteral("龍馬全令重と");
inline const QString kShogiUnpromotable = QStringLiteral("金玉王");  // gold, top king, bottom king

bool IsShogiGlyph(QChar glyph);
bool IsPromotedGlyph(QChar glyph);
// The unpromoted form of a promoted glyph; any other glyph unchanged.
QChar UnpromotedOf(QChar glyph);
// Right-click turn-over: promoted <-> unpromoted; nullopt for gold, kings and other glyphs.
std::optional<QChar> TurnedOver(QChar glyph);
// A piece that can be moved: side "V" or "A" and a Shogi glyph.
bool IsShogiPiece(CellText text);

// --- Hands ---------------------------------------------------------------------------
// A Shogi hand string: 18 slots of one character, each an unpromoted glyph or free.
// "・" and "□" are free. Only the first 18 characters are slots, and a shorter string
// has fewer.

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

// --- Mouse-down ----------------------------------------------------------------------
// A mouse-down on the Shogi board or on a hand box.

// Left button on a piece: a drag from the board starts. Any other button turns the
// piece over (歩 <-> と and the like; gold and kings stay), never recorded.
BoardPress ShogiBoardPress(const BoardFields& fields, int cell, MouseButton button);

// Any button on a slot holding a piece of `hand`: a drag from that hand starts.
std::optional<Drag> ShogiHandPress(const BoardFields& fields, Side hand, int slot);

// --- Drops ---------------------------------------------------------------------------
// A drop on the Shogi board or on a hand box.

// Moves the dragged piece onto board cell `target`. From the board, whatever stands on
// the target goes, unpromoted, into the mover's hand; from a hand the piece takes the
// hand's side and its slot is freed. The entry has the source digits, or "00" for a
// piece from a hand. nullopt, nothing changing, when refused: a capture into a hand
// without a free slot, a piece from a hand onto a cell whose side letter is not "_",
// or a drag whose picked cell or slot holds no piece or a target off the board.
std::optional<BoardEdit> ShogiDropOnBoard(const BoardFields& fields, const Drag& drag, int target);

// The dragged piece goes into `hand` (PutInHand); never recorded.
BoardFields ShogiDropOnHand(const BoardFields& fields, Side hand, const Drag& drag);

// --- Putting a piece in hand ---------------------------------------------------------
// Moving a Shogi piece into a hand, from a board cell or from a hand slot.

// Takes the glyph of board cell `index` or of slot `index` of the source hand, empties
// the source ("_・" or "・") and puts the glyph, unpromoted, into the first free slot of
// `hand`. Nothing changes when `hand` has no free slot, or when the source holds no
// Shogi glyph (an empty cell adds nothing) or lies outside its string.
BoardFields PutInHand(const BoardFields& fields, Side hand, DragSource kind, int index);

}  // namespace kv
