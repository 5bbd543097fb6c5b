#include "print/go_board_card.h"

#include "boards/go.h"
#include "print/board_card_frame.h"
#include "records/card_board.h"

namespace kv {

namespace {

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

}  // namespace kv
