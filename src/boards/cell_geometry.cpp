#include "boards/cell_geometry.h"

#include <cmath>

namespace kv {

namespace {

// Int(p / (extent / count)) + 1, or 0 when that is not 1 .. count.
int GridIndex(double p, double extent, int count)
{
    if (count < 1 || !(extent > 0.0) || !std::isfinite(extent) || !std::isfinite(p)) return 0;
    const double index = std::floor(p / (extent / count)) + 1.0;
    if (!(index >= 1.0 && index <= count)) return 0;
    return static_cast<int>(index);
}

}  // namespace

std::optional<Cell> GridCellAt(double x, double y, double width, double height,
                               int columns, int rows)
{
    const int column = GridIndex(x, width, columns);
    const int row = GridIndex(y, height, rows);
    if (column == 0 || row == 0) return std::nullopt;
    return Cell{column, row};
}

std::optional<int> CellNumberAt(double x, double y, double width, double height, int n)
{
    const std::optional<Cell> cell = GridCellAt(x, y, width, height, n, n);
    if (!cell) return std::nullopt;
    return CellNumber(*cell, n);
}

std::optional<int> HandSlotAt(double x, double y, double width, double height)
{
    const std::optional<Cell> cell = GridCellAt(x, y, width, height, kHandColumns, kHandRows);
    if (!cell) return std::nullopt;
    return (cell->column - 1) * kHandRows + cell->row;
}

}  // namespace kv
