#pragma once
// The window definitions of the three record windows KVGAMEI, KVGAMES and KVGAMEC.

#include "records/game_type.h"
#include "records/gui/control_definition.h"

namespace kv {

const RecordLayout& RecordLayoutOf(GameType game);

const RecordLayout& GoRecordLayout();
const RecordLayout& ShogiRecordLayout();
const RecordLayout& ChessRecordLayout();

// The control of that name, or null.
const ControlDefinition* FindControl(const RecordLayout& layout, const QString& name);

}  // namespace kv
