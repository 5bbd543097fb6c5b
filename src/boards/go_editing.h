#pragma once
// A mouse-down on the Go board.

#include "boards/board_edit.h"

#include <QChar>

#include <optional>

namespace kv {

// The colour recorded at slider value n: black when n is even (Black moves first),
// white when it is odd, whatever the previous entry's colour.
QChar GoRecordingColour(int sliderValue);

// Editing (not recording): the left button turns a black point empty and any other
// point black; any other button does the same with white. Recording: an empty point
// gets a stone of GoRecordingColour and the edit carries its entry. nullopt, nothing
// changing, for an occupied point while recording and for a point that is not 1 .. 361
// or lies beyond the position string.
std::optional<BoardEdit> GoClick(const BoardFields& fields, int point, MouseButton button,
                                 bool recording, int sliderValue);

}  // namespace kv
