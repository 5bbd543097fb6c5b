#pragma once
// The pieces of a Shogi or Chess board card: each piece's glyph centred in its cell
// in the default size x 1.2 (the current font name), inside a black five-sided
// outline pointing up for the bottom side "A" and down for any other side letter.

#include "print/board_card_frame.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <QString>

namespace kv {

// Cells of the position string (n x n, two characters a cell) that the string holds;
// empty and free cells and cells beyond a short string draw nothing.
void DrawPieceCells(DrawingSurface& surface, const PrintSettings& settings,
                    const QString& position, int n, const BoardGrid& grid);

}  // namespace kv
