#pragma once
// Mouse editing shared by the three boards: where a drag started, and the outcome
// of a press or a drop for the window to apply.

#include "boards/positions.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// --- Drag sources --------------------------------------------------------------------
// Where a drag started, told apart by the tag text of its control: "_" the board
// Picture1, "V" the top side's hand box Picture2(0), "A" the bottom side's Picture2(1).

enum class DragSource { Board, TopHand, BottomHand };

struct Drag {
    DragSource source = DragSource::Board;
    int picked = 0;  // the picked cell: board cell number, or hand slot number

    bool operator==(const Drag&) const = default;
};

std::optional<DragSource> DragSourceFromTag(QStringView tag);
QString TagOf(DragSource source);
// The side whose hand a drag comes from; nullopt for the board.
std::optional<Side> HandSideOf(DragSource source);
DragSource HandSource(Side side);

// --- Edits ---------------------------------------------------------------------------
// The outcome of a mouse edit on a board, for the window to apply: the new fields and
// the move entry to store while recording.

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
