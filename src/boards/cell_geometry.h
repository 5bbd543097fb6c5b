#pragma once
// Cells of an N x N board and slots of a hand box, and the cell under the pointer.
// Columns count from the left edge from 1, rows from the top edge from 1; cell number
// k = (row - 1) * N + column.

#include <optional>

namespace kv {

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

// Slots of a hand box: 2 columns of 9 rows; slot = (column - 1) * 9 + row.
inline constexpr int kHandColumns = 2;
inline constexpr int kHandRows = 9;

constexpr bool IsOnBoard(Cell cell, int n)
{
    return cell.column >= 1 && cell.column <= n && cell.row >= 1 && cell.row <= n;
}

constexpr int CellNumber(Cell cell, int n)
{
    return (cell.row - 1) * n + cell.column;
}

// The cell of number k (1 .. n * n).
constexpr Cell CellOfNumber(int k, int n)
{
    const int row = (k - 1) / n + 1;
    return Cell{k - (row - 1) * n, row};
}

// The cell of a columns x rows grid filling a picture of inner size width x height
// under the point (x, y) in the same units: column = Int(x / (width / columns)) + 1.
// A point on a boundary belongs to the cell right of it or below it. nullopt for a
// point outside the grid or a picture without area.
std::optional<Cell> GridCellAt(double x, double y, double width, double height,
                               int columns, int rows);

// The board cell number under the point, N x N cells.
std::optional<int> CellNumberAt(double x, double y, double width, double height, int n);

// The hand slot (1 .. 18) under the point.
std::optional<int> HandSlotAt(double x, double y, double width, double height);

}  // namespace kv
