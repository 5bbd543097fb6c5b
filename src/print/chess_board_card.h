#pragma once
// The Chess board card (print type "盤面"): head with "上手:" and "下手:", the 8 x 8
// board with rank numbers on the left and file letters "a".."h" above, the pieces,
// then the commentary and the footer with the date.

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

namespace kv {

void PrintChessBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2);

}  // namespace kv
