#include "boards/go_entry.h"

#include "boards/go_position.h"

namespace kv {

namespace {

// 1 .. 19 for "a" .. "s", otherwise 0.
int LetterValue(QChar letter)
{
    const int n = int(letter.unicode()) - int(u'a') + 1;
    return n >= 1 && n <= 19 ? n : 0;
}

}  // namespace

QChar PointLetter(int n)
{
    return QChar(char16_t(u'a' + n - 1));
}

QString MakeGoEntry(QChar colour, Cell point)
{
    return QString(colour) + PointLetter(point.column) + PointLetter(point.row);
}

std::optional<GoMove> ParseGoEntry(QStringView entry)
{
    if (entry.size() != kGoEntryWidth) return std::nullopt;
    const QChar colour = entry[0];
    if (colour != kBlackStone && colour != kWhiteStone) return std::nullopt;
    const int column = LetterValue(entry[1]);
    const int row = LetterValue(entry[2]);
    if (column == 0 || row == 0) return std::nullopt;
    return GoMove{colour, Cell{column, row}};
}

}  // namespace kv
