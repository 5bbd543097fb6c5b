#include "boards/piece_entry.h"

#include "boards/chess_pieces.h"
#include "boards/shogi_pieces.h"

namespace kv {

namespace {

QChar Digit(int d)
{
    return QChar(char16_t(u'0' + d));
}

// 0 .. 9 for an ASCII digit, otherwise -1 (full-width digits are not digits here).
int DigitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

std::optional<Cell> DigitCell(QChar column, QChar row, int n)
{
    const Cell cell{DigitValue(column), DigitValue(row)};
    if (!IsOnBoard(cell, n)) return std::nullopt;
    return cell;
}

std::optional<PieceMove> ParseEntry(QStringView entry, int n, bool (*isGlyph)(QChar),
                                    bool dropsAllowed)
{
    if (entry.size() != kPieceEntryWidth) return std::nullopt;
    const CellText piece{entry[0], entry[1]};
    if (!SideOfLetter(piece.side) || !isGlyph(piece.glyph)) return std::nullopt;
    const std::optional<Cell> target = DigitCell(entry[2], entry[3], n);
    if (!target) return std::nullopt;
    if (dropsAllowed && entry[4] == u'0' && entry[5] == u'0') {
        return PieceMove{piece, *target, std::nullopt};
    }
    const std::optional<Cell> source = DigitCell(entry[4], entry[5], n);
    if (!source) return std::nullopt;
    return PieceMove{piece, *target, source};
}

}  // namespace

QString MakePieceEntry(CellText piece, Cell target, std::optional<Cell> source)
{
    QString entry = kPieceEntryTemplate;
    entry[0] = piece.side;
    entry[1] = piece.glyph;
    entry[2] = Digit(target.column);
    entry[3] = Digit(target.row);
    if (source) {
        entry[4] = Digit(source->column);
        entry[5] = Digit(source->row);
    }
    return entry;
}

std::optional<PieceMove> ParseShogiEntry(QStringView entry)
{
    return ParseEntry(entry, 9, IsShogiGlyph, true);
}

std::optional<PieceMove> ParseChessEntry(QStringView entry)
{
    return ParseEntry(entry, 8, IsChessGlyph, false);
}

}  // namespace kv
