#include "print/chess_board_card.h"

#include "print/board_card_frame.h"
#include "print/piece_cells.h"
#include "print/print_units.h"
#include "records/card_board.h"

namespace kv {

namespace {

constexpr int kLines = 9;  // the grid is 8 cells of 9 parts of the width
constexpr int kCells = 8;

void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g)
{
    for (int i = 0; i < kCells; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        surface.SetFontSize(8);
        surface.SetCurrentX(g.x1 - HalfCharWidth(8) * 2 - 1);
        surface.SetCurrentY(y + 3);
        surface.PrintText(QString::number(kCells - i));
    }
    for (int i = 0; i < kCells; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        surface.SetFontSize(8);
        surface.SetCurrentX(x + (g.x2 - g.x1) / 9 / 4);
        surface.SetCurrentY(g.y1 - 3);
        surface.PrintText(QString(QChar(u'a' + i)));
    }
    // The last line of each direction is the frame's.
    surface.DrawBox(3, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
}

}  // namespace

void PrintChessBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("上手:"),
                                          QStringLiteral("下手:"), kLines, kCells, x1, x2);
    DrawGrid(surface, settings, g);
    DrawPieceCells(surface, settings, card.biko[kPositionField], kCells, g);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

}  // namespace kv
