#pragma once
// Piece names on KIF move lines and the glyphs this program stores for them. KIF
// writers spell some pieces differently from the program's glyph lists; a glyph outside
// the lists would neither demote on capture nor replay, so every spelling is mapped.

#include "boards/side.h"

#include <QChar>

namespace kv {

// The program's glyph for a one-character KIF piece name moved by `side`: the glyphs
// of the lists as they are, 竜 -> 龍, 圭 -> 令 and 杏 -> 重 (promoted knight and lance),
// 玉 and 王 -> the king of the side (玉 top, 王 bottom). A null character for any other
// character (a plain value: an optional costs more than the look-up on this path).
QChar KifPieceGlyph(QChar name, Side side);

// The promoted glyph of an unpromoted one (銀 -> 全); any other glyph unchanged.
QChar PromotedOf(QChar glyph);

}  // namespace kv
