#include "records/card_actions.h"

#include "records/card_action_steps.h"
#include "records/card_filter.h"
#include "records/card_list.h"
#include "records/show_final_position.h"

namespace kv {

ActionResult AddCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    if (!CheckRequiredFields(state.card, ui.dialogs)) return {};

    const CardControls card = CardToWrite(state.card, ui);
    RewriteRequest request;
    request.insert = InsertionOf(card, state.furtherFields);
    const RewriteResult result = RewriteCardFile(state.dataFilePath, state.game, request);
    if (!result.ok) {
        ReportRewriteFailure(result, state, ui);
        return {};
    }

    // Cleared as by the clear button, except that the category stays for the next card
    // of a series.
    const QString category = state.card.category;
    ClearFields(state);
    state.card.category = category;
    ShowFinalPosition(state);
    state.filterIndex = 0;
    ui.view.CardChanged();
    ui.view.ResetBoard();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, result.insertedNumber};
}

}  // namespace kv
