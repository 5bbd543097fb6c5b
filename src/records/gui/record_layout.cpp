#include "records/gui/record_layout.h"

namespace kv {

const RecordLayout& RecordLayoutOf(GameType game)
{
    switch (game) {
    case GameType::Go: return GoRecordLayout();
    case GameType::Shogi: return ShogiRecordLayout();
    case GameType::Chess: break;
    }
    return ChessRecordLayout();
}

const ControlDefinition* FindControl(const RecordLayout& layout, const QString& name)
{
    for (const ControlDefinition& control : layout.controls) {
        if (control.name == name) return &control;
    }
    return nullptr;
}

}  // namespace kv
