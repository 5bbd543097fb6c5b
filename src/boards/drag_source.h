#pragma once
// Where a drag started, told apart by the tag text of its control: "_" the board
// Picture1, "V" the top side's hand box Picture2(0), "A" the bottom side's Picture2(1).

#include "boards/side.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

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

}  // namespace kv
