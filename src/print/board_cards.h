#pragma once
// The board cards: the Go, Shogi and Chess cards printed as a board, and what the
// three share (the head, the grid of the board, the piece cells and the tail).
//
// The board of the record window on the screen is drawn in records/gui/board_picture
// (PaintShogiBoard and its Go and Chess siblings), not here; the two do not share code.

#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

#include <QString>

namespace kv {

// What the three board cards share: the head (title, the two players, two empty
// lines), the grid of the board below it, and the tail (commentary and footer).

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
                            const QString& secondCaption, int n, int steps, double x1, double x2);

// The data font, size and colour.
void SetDataFont(DrawingSurface& surface, const PrintSettings& settings);

// The commentary lines at x1 from CurrentY on, then the footer with the date.
void DrawCommentaryAndFooter(DrawingSurface& surface, const PrintSettings& settings,
                             const CardControls& card, double x1, double x2);

// The pieces of a Shogi or Chess board card: each piece's glyph centred in its cell
// in the default size x 1.2 (the current font name), inside a black five-sided
// outline pointing up for the bottom side "A" and down for any other side letter.

// Cells of the position string (n x n, two characters a cell) that the string holds;
// empty and free cells and cells beyond a short string draw nothing.
void DrawPieceCells(DrawingSurface& surface, const PrintSettings& settings, const QString& position,
                    int n, const BoardGrid& grid);

// The Go board card (print type "１９ｘ１９"): head with "黒:" and "白:", the 19 x 19
// grid with row numbers "01".."19" on both sides and column letters "A".."S" above
// and below, the star points, the stones, then the commentary and the footer with
// the date.

void PrintGoBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                      const CardControls& card, double x1, double x2);

// The first star-point line and the step between them (lines counted from 0):
// 9 -> 2, 2; 13 -> 3, 3; any other size (19) -> 3, 6.
struct StarLines {
    int first = 3;
    int step = 6;
};
StarLines StarLinesOf(int boardSize);

// The Shogi board card (print type "盤面９ｘ９"): head with "上手:" and "下手:", the
// 9 x 9 board with kanji rows on the right and column numbers above, the pieces, the
// bottom side's hand right of the board under "▲", the top side's hand left of it
// with "▽" at the foot, then the commentary and the footer with the date.

void PrintShogiBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2);

// The Chess board card (print type "盤面"): head with "上手:" and "下手:", the 8 x 8
// board with rank numbers on the left and file letters "a".."h" above, the pieces,
// then the commentary and the footer with the date.

void PrintChessBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2);

}  // namespace kv
