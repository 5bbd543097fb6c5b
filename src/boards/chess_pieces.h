#pragma once
// The Chess glyphs: rook, knight, bishop, king, queen, pawn.

#include "boards/piece_position.h"

#include <QChar>
#include <QString>

namespace kv {

inline const QString kChessGlyphs = QStringLiteral("城馬僧王妃兵");

bool IsChessGlyph(QChar glyph);
// A piece that can be moved: side "V" or "A" and a Chess glyph.
bool IsChessPiece(CellText text);

}  // namespace kv
