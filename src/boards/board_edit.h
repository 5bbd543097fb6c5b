#pragma once
// The outcome of a mouse edit on a board, for the window to apply: the new fields and
// the move entry to store while recording.

#include "boards/board_fields.h"
#include "boards/drag_source.h"

#include <QString>

#include <optional>

namespace kv {

enum class MouseButton { Left, Other };

struct BoardEdit {
    BoardFields fields;
    QString entry;  // the move entry; empty when the edit is never recorded

    bool operator==(const BoardEdit&) const = default;
};

// A mouse-down on the board: a drag to start, or fields changed at once.
struct BoardPress {
    std::optional<Drag> drag;
    std::optional<BoardFields> changed;

    bool operator==(const BoardPress&) const = default;
};

}  // namespace kv
