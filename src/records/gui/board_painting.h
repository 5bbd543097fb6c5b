#pragma once
// Painting the boards and the Shogi hands in a picture's own units: the painter's
// coordinates run from (0, 0) to the picture's inner size.

#include "boards/positions.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace kv {

// Black, the colour of lines, outlines and glyphs; red (palette colour 12) for the
// promoted Shogi glyphs; white (palette colour 15) for the white stones.
inline const QColor kInkColour(0, 0, 0);
inline const QColor kPromotedColour(0xFF, 0, 0);
inline const QColor kWhiteStoneColour(0xFF, 0xFF, 0xFF);

// The piece symbol of a two-character cell text in the box: a pentagon pointing up for
// side "A", down for any other side, the glyph printed upright with the painter's font.
// Nothing for the glyphs "・" and "□".
void DrawPiece(QPainter& painter, const QString& cellText, const QRectF& box,
               const QColor& glyphColour);

// The font of the glyphs for pieces drawn in cells of that size.
void SetPieceFont(QPainter& painter, const QSizeF& cell);

// The grid and the position string of each game. A string too short for a cell leaves
// that cell blank.
void PaintGoBoard(QPainter& painter, const QSizeF& inner, const QString& position);
void PaintShogiBoard(QPainter& painter, const QSizeF& inner, const QString& position);
void PaintChessBoard(QPainter& painter, const QSizeF& inner, const QString& position);

// A Shogi hand box: 2 columns of 9 slots, symbols of `side` (the top side's point down).
void PaintShogiHand(QPainter& painter, const QSizeF& inner, const QString& hand, Side side);

// The piece symbol of a cell `cell` units in size, drawn into a transparent image of
// `pixels`: the picture a drag shows under the pointer.
QPixmap PieceImage(const QString& cellText, const QSizeF& cell, const QSize& pixels,
                   const QColor& glyphColour);

// The colour of a Shogi glyph: red when promoted.
QColor ShogiGlyphColour(QChar glyph);

}  // namespace kv
