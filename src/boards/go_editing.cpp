#include "boards/go_editing.h"

#include "boards/go_entry.h"
#include "boards/go_position.h"

namespace kv {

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
