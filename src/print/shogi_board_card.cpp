#include "print/shogi_board_card.h"

#include "boards/positions.h"
#include "boards/shogi.h"
#include "print/board_card_frame.h"
#include "print/piece_cells.h"
#include "records/card_board.h"

namespace kv {

namespace {

constexpr int kLines = 10;  // the grid is 9 cells of 10 parts of the width
constexpr int kCells = 9;
const QString kRowNames = QStringLiteral("一二三四五六七八九");

void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g)
{
    for (int i = 0; i < kCells; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        surface.SetFontSize(6);
        surface.SetCurrentX(g.x2 + 1);
        surface.SetCurrentY(y + 3);
        surface.PrintText(kRowNames.mid(i, 1));
    }
    for (int i = 0; i < kCells; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        surface.SetFontSize(7);
        surface.SetCurrentX(x + (g.x2 - g.x1) / 10 / 4);
        surface.SetCurrentY(g.y1 - 3);
        surface.PrintText(QString::number(kCells - i));
    }
    // The last line of each direction is the frame's.
    surface.DrawBox(3, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
}

// The pieces of the hand one a line at x from CurrentY on; free slots are skipped.
void PrintHand(DrawingSurface& surface, const QString& hand, double x)
{
    for (int slot = 1; slot <= kHandSlots; ++slot) {
        const std::optional<QChar> glyph = SlotGlyph(hand, slot);
        if (!glyph) break;
        if (IsBlankGlyph(*glyph)) continue;
        surface.SetCurrentX(x);
        surface.PrintLine(QString(*glyph));
    }
}

void DrawHands(DrawingSurface& surface, const PrintSettings& settings, const CardControls& card,
               const BoardGrid& g, double x1)
{
    const double size = settings.defaultFont.size;
    // The bottom side's hand, right of the board.
    const double right = g.x2 + (g.x2 - g.x1) / 10 / 2;
    surface.SetFontSize(size * 1.5);
    surface.SetFontName(settings.defaultFont.name);
    surface.SetCurrentX(right);
    surface.SetCurrentY(g.y1);
    surface.PrintLine(QStringLiteral("▲"));
    surface.SetFontSize(size);
    PrintHand(surface, card.biko[kBottomHandField], right);
    // The top side's hand, left of the board, its mark at the foot.
    surface.SetFontSize(size * 1.5);
    surface.SetCurrentX(x1);
    surface.SetCurrentY(g.y2 - (g.y2 - g.y1) / 10 / 1.5);
    surface.PrintText(QStringLiteral("▽"));
    surface.SetFontSize(size);
    surface.SetCurrentY(g.y1);
    PrintHand(surface, card.biko[kTopHandField], x1);
}

}  // namespace

void PrintShogiBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("上手:"),
                                          QStringLiteral("下手:"), kLines, kCells, x1, x2);
    DrawGrid(surface, settings, g);
    DrawPieceCells(surface, settings, card.biko[kPositionField], kCells, g);
    DrawHands(surface, settings, card, g, x1);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

}  // namespace kv
