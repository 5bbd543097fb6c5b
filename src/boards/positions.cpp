#include "boards/positions.h"

#include "boards/go.h"
#include "boards/setup.h"
#include "boards/shogi.h"

#include <cmath>

namespace kv {

// --- Cells and hand slots ------------------------------------------------------------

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

std::optional<Cell> GridCellAt(double x, double y, double width, double height, int columns,
                               int rows)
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

// --- Piece positions (Shogi and Chess) -----------------------------------------------

namespace {

bool HoldsCell(const QString& position, int cell, int n)
{
    return cell >= 1 && cell <= n * n && qsizetype(cell) * 2 <= position.size();
}

}  // namespace

std::optional<CellText> CellTextAt(const QString& position, int cell, int n)
{
    if (!HoldsCell(position, cell, n)) return std::nullopt;
    const qsizetype i = qsizetype(cell - 1) * 2;
    return CellText{position[i], position[i + 1]};
}

bool SetCellText(QString& position, int cell, int n, CellText text)
{
    if (!HoldsCell(position, cell, n)) return false;
    const qsizetype i = qsizetype(cell - 1) * 2;
    position[i] = text.side;
    position[i + 1] = text.glyph;
    return true;
}

// --- Start positions -----------------------------------------------------------------

namespace {

// Rows from the top, cells from the left, two characters per cell.
QString Rows(std::initializer_list<QString> rows)
{
    QString position;
    for (const QString& row : rows) position += row;
    return position;
}

}  // namespace

const QString& ShogiStartPosition()
{
    static const QString position = [] {
        const QString empty = QStringLiteral("_・").repeated(9);
        return Rows({
            QStringLiteral("V香V桂V銀V金V玉V金V銀V桂V香"),
            QStringLiteral("_・V飛_・_・_・_・_・V角_・"),
            QStringLiteral("V歩").repeated(9),
            empty,
            empty,
            empty,
            QStringLiteral("A歩").repeated(9),
            QStringLiteral("_・A角_・_・_・_・_・A飛_・"),
            QStringLiteral("A香A桂A銀A金A王A金A銀A桂A香"),
        });
    }();
    return position;
}

const QString& ChessStartPosition()
{
    static const QString position = [] {
        const QString empty = QStringLiteral("_・").repeated(8);
        return Rows({
            QStringLiteral("V城V馬V僧V王V妃V僧V馬V城"),
            QStringLiteral("V兵").repeated(8),
            empty,
            empty,
            empty,
            empty,
            QStringLiteral("A兵").repeated(8),
            QStringLiteral("A城A馬A僧A王A妃A僧A馬A城"),
        });
    }();
    return position;
}

QString StartPosition(BoardKind kind)
{
    switch (kind) {
    case BoardKind::Go: return EmptyGoPosition();
    case BoardKind::Shogi: return ShogiStartPosition();
    case BoardKind::Chess: return ChessStartPosition();
    }
    return QString();
}

// --- Defaults for empty fields -------------------------------------------------------

BoardFields FillEmptyFields(BoardKind kind, const BoardFields& fields)
{
    BoardFields filled = fields;
    const SetUpPosition setUp = SetUpOf(kind, fields.start);
    if (filled.position.isEmpty()) filled.position = setUp.position;
    if (kind == BoardKind::Shogi) {
        if (filled.topHand.isEmpty()) filled.topHand = setUp.topHand;
        if (filled.bottomHand.isEmpty()) filled.bottomHand = setUp.bottomHand;
    }
    return filled;
}

}  // namespace kv
