#include "boards/piece_position.h"

namespace kv {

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

}  // namespace kv
