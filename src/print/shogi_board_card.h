#pragma once
// The Shogi board card (print type "盤面９ｘ９"): head with "上手:" and "下手:", the
// 9 x 9 board with kanji rows on the right and column numbers above, the pieces, the
// bottom side's hand right of the board under "▲", the top side's hand left of it
// with "▽" at the foot, then the commentary and the footer with the date.

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

namespace kv {

void PrintShogiBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2);

}  // namespace kv
