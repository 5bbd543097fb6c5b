#pragma once
// What the three board cards share: the head (title, the two players, two empty
// lines), the grid of the board below it, and the tail (commentary and footer).

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

#include <QString>

namespace kv {

// The grid of a board card: n lines across the text area width w, the grid spanning
// w / n .. w * (n - 1) / n across and w * (n - 1) / n down from the top.
struct BoardGrid {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    int steps = 1;  // cells between the first and the last line: 18 (Go), 9, 8

    // Line k (0 .. steps) of each direction.
    double X(double k) const { return x1 + k * (x2 - x1) / steps; }
    double Y(double k) const { return y1 + k * (y2 - y1) / steps; }
    double CellWidth() const { return (x2 - x1) / steps; }
    double CellHeight() const { return (y2 - y1) / steps; }
};

// The grid of n lines (19, 10, 9) for the text area x1..x2 with its top at y.
BoardGrid BoardGridAt(double x1, double x2, double y, int n, int steps);

// Title, then the players after their captions ("黒:" / "白:", "上手:" / "下手:") in
// the data size and colour (still the title font) and two empty lines. Returns the
// grid of n lines starting where the head ended.
BoardGrid DrawBoardCardHead(DrawingSurface& surface, const PrintSettings& settings,
                            const CardControls& card, const QString& firstCaption,
                            const QString& secondCaption, int n, int steps, double x1,
                            double x2);

// The data font, size and colour.
void SetDataFont(DrawingSurface& surface, const PrintSettings& settings);

// The commentary lines at x1 from CurrentY on, then the footer with the date.
void DrawCommentaryAndFooter(DrawingSurface& surface, const PrintSettings& settings,
                             const CardControls& card, double x1, double x2);

}  // namespace kv
