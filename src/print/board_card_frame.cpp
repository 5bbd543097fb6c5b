#include "print/board_card_frame.h"

#include "print/page_layout.h"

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
                            const QString& secondCaption, int n, int steps, double x1,
                            double x2)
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

}  // namespace kv
