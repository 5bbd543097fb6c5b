#include "print/board_cards.h"

#include "boards/go.h"
#include "boards/positions.h"
#include "boards/shogi.h"
#include "print/page_layout.h"
#include "print/print_settings.h"
#include "records/card_board.h"

namespace kv {

BoardGrid BoardGridAt(double x1, double x2, double y, int n, int steps)
{
    const double w = x2 - x1;
    BoardGrid grid;
    grid.x1 = x1 + w / n;
    grid.x2 = x1 + w * (n - 1) / n;
    grid.y1 = y;
    grid.y2 = y + w * (n - 1) / n;
    grid.steps = steps;
    return grid;
}

BoardGrid DrawBoardCardHead(DrawingSurface& surface, const PrintSettings& settings,
                            const CardControls& card, const QString& firstCaption,
                            const QString& secondCaption, int n, int steps, double x1, double x2)
{
    DrawTitle(surface, settings, card.title.trimmed(), x1, x2);
    surface.SetCurrentY(settings.dataTop);
    surface.PrintLine();
    surface.SetCurrentX(x1);
    surface.SetFontSize(settings.dataFont.size);
    surface.SetForeColor(settings.dataColor);
    surface.PrintLine(firstCaption + card.biko[1].trimmed());
    surface.SetCurrentX(x1);
    surface.PrintLine(secondCaption + card.biko[2].trimmed());
    surface.PrintLine();
    surface.PrintLine();
    return BoardGridAt(x1, x2, surface.GetCurrentY(), n, steps);
}

void SetDataFont(DrawingSurface& surface, const PrintSettings& settings)
{
    surface.SetFontName(settings.dataFont.name);
    surface.SetFontSize(settings.dataFont.size);
    surface.SetForeColor(settings.dataColor);
}

void DrawCommentaryAndFooter(DrawingSurface& surface, const PrintSettings& settings,
                             const CardControls& card, double x1, double x2)
{
    for (const QString& line : SplitLines(card.yobi[0])) {
        surface.SetCurrentX(x1);
        surface.PrintLine(line);
    }
    DrawFooter(surface, settings, card.date, x1, x2);
}

namespace {

constexpr qint64 kOutlineColour = 0;  // black

// The outline of the piece in the cell box left..right, top..bottom: a base and a
// point, the point towards the opponent.
void DrawOutline(DrawingSurface& surface, double left, double top, double right, double bottom,
                 double m, double mh, bool pointsUp)
{
    const double mid = left + (right - left) / 2;
    // Base corners, shoulders and the point, seen from the base.
    const double base = pointsUp ? bottom : top;
    const double shoulder = pointsUp ? top + mh : bottom - mh;
    const double point = pointsUp ? top : bottom;
    const QPointF corners[] = {
        {left, base},          {left + m, shoulder}, {mid, point},
        {right - m, shoulder}, {right, base},        {left, base},
    };
    for (int k = 0; k + 1 < 6; ++k)
        surface.DrawLine(1, corners[k].x(), corners[k].y(), corners[k + 1].x(), corners[k + 1].y(),
                         kOutlineColour);
}

}  // namespace

void DrawPieceCells(DrawingSurface& surface, const PrintSettings& settings, const QString& position,
                    int n, const BoardGrid& grid)
{
    const double size = settings.defaultFont.size * 1.2;
    surface.SetFontSize(size);
    surface.SetDrawWidth(1);
    const double cw = grid.CellWidth();
    const double ch = grid.CellHeight();
    const double h = HalfCharWidth(size);
    const double m = cw * 0.1;
    const double mh = ch * 0.1;
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            const std::optional<CellText> cell = CellTextAt(position, (row - 1) * n + column, n);
            if (!cell || IsBlankGlyph(cell->glyph)) continue;
            const double left = grid.x1 + (column - 1) * cw;
            const double top = grid.y1 + (row - 1) * ch;
            surface.SetCurrentX(left + (cw - 2 * h) / 2);
            surface.SetCurrentY(top + (ch - 2 * h) / 2);
            surface.PrintText(QString(cell->glyph));
            DrawOutline(surface, left + m, top + mh, left + cw - m, top + ch - mh, m, mh,
                        cell->side == kBottomLetter);
        }
    }
}

namespace {
namespace go_card {

constexpr int kSize = 19;
constexpr qint64 kBlack = 0;
constexpr qint64 kWhite = Rgb(255, 255, 255);

void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g)
{
    surface.SetDrawWidth(1);
    for (int i = 0; i < kSize; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        surface.SetFontSize(6);
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        surface.SetCurrentX(g.x1 - 4);
        surface.SetCurrentY(y - 1);
        surface.PrintText(number);
        surface.SetCurrentX(g.x2 + 2);
        surface.SetCurrentY(y - 1);
        surface.PrintText(number);
    }
    for (int i = 0; i < kSize; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        surface.SetFontSize(7);
        const QString letter(QChar(u'A' + i));
        surface.SetCurrentX(x);
        surface.SetCurrentY(g.y1 - 4);
        surface.PrintText(letter);
        surface.SetCurrentX(x);
        surface.SetCurrentY(g.y2 + 2);
        surface.PrintText(letter);
    }
}

void DrawStarPoints(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g)
{
    const qint64 fill = surface.GetFillColor();
    surface.SetFillColor(settings.lineColor);
    surface.SetFillStyle(0);
    const StarLines star = StarLinesOf(kSize);
    for (int i = star.first; i <= kSize - 1; i += star.step)
        for (int j = star.first; j <= kSize - 1; j += star.step)
            surface.DrawCircle(g.X(i), g.Y(j), 0.5, settings.lineColor);
    surface.SetFillStyle(1);
    surface.SetFillColor(fill);
}

// Points the string holds; characters other than the two stones draw nothing.
void DrawStones(DrawingSurface& surface, const PrintSettings& settings, const QString& position,
                const BoardGrid& g)
{
    surface.SetDrawWidth(1);
    for (int column = 1; column <= kSize; ++column) {
        for (int row = 1; row <= kSize; ++row) {
            const std::optional<QChar> stone = StoneAt(position, (row - 1) * kSize + column);
            if (stone != kBlackStone && stone != kWhiteStone) continue;
            surface.SetFillStyle(0);
            surface.SetFillColor(stone == kBlackStone ? kBlack : kWhite);
            surface.DrawCircle(g.X(column - 1), g.Y(row - 1), 1, settings.lineColor);
        }
    }
}

}  // namespace go_card
}  // namespace

StarLines StarLinesOf(int boardSize)
{
    switch (boardSize) {
    case 9: return {2, 2};
    case 13: return {3, 3};
    default: return {3, 6};
    }
}

void PrintGoBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                      const CardControls& card, double x1, double x2)
{
    using namespace go_card;
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("黒:"),
                                          QStringLiteral("白:"), kSize, kSize - 1, x1, x2);
    DrawGrid(surface, settings, g);
    DrawStarPoints(surface, settings, g);
    surface.DrawBox(2, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
    DrawStones(surface, settings, card.biko[kPositionField], g);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

namespace {
namespace shogi_card {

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

}  // namespace shogi_card
}  // namespace

void PrintShogiBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    using namespace shogi_card;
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

namespace {
namespace chess_card {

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

}  // namespace chess_card
}  // namespace

void PrintChessBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    using namespace chess_card;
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
