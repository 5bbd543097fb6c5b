#include "boards/go.h"

namespace kv {

// --- Go positions --------------------------------------------------------------------

QString EmptyGoPosition() { return QString(kGoPoints, kNoStone); }

std::optional<QChar> StoneAt(const QString& position, int point)
{
    if (point < 1 || point > kGoPoints || point > position.size()) return std::nullopt;
    return position[point - 1];
}

// --- Go move entries -----------------------------------------------------------------

namespace {

// 1 .. 19 for "a" .. "s", otherwise 0.
int LetterValue(QChar letter)
{
    const int n = int(letter.unicode()) - int(u'a') + 1;
    return n >= 1 && n <= 19 ? n : 0;
}

}  // namespace

QChar PointLetter(int n) { return QChar(char16_t(u'a' + n - 1)); }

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

// --- Go editing ----------------------------------------------------------------------

QChar GoRecordingColour(int sliderValue)
{
    return sliderValue % 2 != 0 ? kWhiteStone : kBlackStone;
}

std::optional<BoardEdit> GoClick(const BoardFields& fields, int point, MouseButton button,
                                 bool recording, int sliderValue)
{
    if (!StoneAt(fields.position, point)) return std::nullopt;
    BoardEdit edit{fields, QString()};
    QChar& stone = edit.fields.position[point - 1];
    if (recording) {
        if (stone == kBlackStone || stone == kWhiteStone) return std::nullopt;
        stone = GoRecordingColour(sliderValue);
        edit.entry = MakeGoEntry(stone, CellOfNumber(point, 19));
        return edit;
    }
    const QChar own = button == MouseButton::Left ? kBlackStone : kWhiteStone;
    stone = stone == own ? kNoStone : own;
    return edit;
}

}  // namespace kv
