#pragma once
// The Go board card (print type "１９ｘ１９"): head with "黒:" and "白:", the 19 x 19
// grid with row numbers "01".."19" on both sides and column letters "A".."S" above
// and below, the star points, the stones, then the commentary and the footer with
// the date.

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

namespace kv {

void PrintGoBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                      const CardControls& card, double x1, double x2);

// The first star-point line and the step between them (lines counted from 0):
// 9 -> 2, 2; 13 -> 3, 3; any other size (19) -> 3, 6.
struct StarLines {
    int first = 3;
    int step = 6;
};
StarLines StarLinesOf(int boardSize);

}  // namespace kv
