#pragma once
// The Shogi glyphs. The unpromoted and promoted lists pair by position (桂 -> 令,
// 香 -> 重); gold and the kings have no promoted form.

#include "boards/piece_position.h"

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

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

}  // namespace kv
