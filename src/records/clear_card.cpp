#include "records/card_actions.h"

#include "records/card_action_steps.h"
#include "records/card_list.h"
#include "records/show_final_position.h"

namespace kv {

ActionResult ClearCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    // The filter goes back to "注目" first and the list follows it, still selecting the
    // card that was loaded.
    state.filterIndex = 0;
    FillCardList(state, ui);
    ClearFields(state);
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.ResetBoard();
    return {true, -1};
}

}  // namespace kv
