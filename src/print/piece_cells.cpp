#include "print/piece_cells.h"

#include "boards/positions.h"
#include "print/print_units.h"

namespace kv {

namespace {

constexpr qint64 kOutlineColour = 0;  // black

// The outline of the piece in the cell box left..right, top..bottom: a base and a
// point, the point towards the opponent.
void DrawOutline(DrawingSurface& surface, double left, double top, double right,
                 double bottom, double m, double mh, bool pointsUp)
{
    const double mid = left + (right - left) / 2;
    // Base corners, shoulders and the point, seen from the base.
    const double base = pointsUp ? bottom : top;
    const double shoulder = pointsUp ? top + mh : bottom - mh;
    const double point = pointsUp ? top : bottom;
    const QPointF corners[] = {
        {left, base}, {left + m, shoulder}, {mid, point}, {right - m, shoulder}, {right, base},
        {left, base},
    };
    for (int k = 0; k + 1 < 6; ++k)
        surface.DrawLine(1, corners[k].x(), corners[k].y(), corners[k + 1].x(),
                         corners[k + 1].y(), kOutlineColour);
}

}  // namespace

void DrawPieceCells(DrawingSurface& surface, const PrintSettings& settings,
                    const QString& position, int n, const BoardGrid& grid)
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

}  // namespace kv
