#pragma once
// The data a piece drag carries from a picture of a record window to a drop: the tag of
// the control it started from ("_", "V", "A") and the picked cell or slot. A drop takes
// only drags that started in the same window.

#include "boards/board_edit.h"

#include <QMimeData>
#include <QString>

#include <memory>
#include <optional>

namespace kv {

inline const QString kBoardDragMimeType = QStringLiteral("application/x-kvgame-piece-drag");

// `owner` is the record window the drag starts in.
std::unique_ptr<QMimeData> BoardDragData(const Drag& drag, const void* owner);

// The drag, when the data is a piece drag of `owner`; nullopt for anything else.
std::optional<Drag> BoardDragOf(const QMimeData& data, const void* owner);

}  // namespace kv
