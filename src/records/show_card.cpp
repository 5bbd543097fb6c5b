#include "records/card_actions.h"

#include "records/card_action_steps.h"
#include "records/card_line_at.h"
#include "records/card_line_hash.h"
#include "records/card_load.h"
#include "records/record_messages.h"
#include "records/show_final_position.h"

namespace kv {

ActionResult ShowSelectedCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    const std::optional<CardFileLine> line = SelectedCardLine(state, ui);
    if (!line) return {};
    LoadCardLine(state, *line);
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    return {true, -1};
}

}  // namespace kv
