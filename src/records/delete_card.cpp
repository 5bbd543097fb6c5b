#include "records/card_actions.h"

#include "records/card_action_steps.h"
#include "records/card_line_at.h"
#include "records/card_line_hash.h"
#include "records/card_list.h"
#include "records/record_messages.h"

namespace kv {

ActionResult DeleteSelectedCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    const std::optional<CardFileLine> line = SelectedCardLine(state, ui);
    if (!line) return {};
    const CardListEntry entry = state.listEntries.at(state.selectedEntry);
    if (!ui.dialogs.Confirm(DeleteQuestion(entry.title), kStyleExclamationOkCancelDefaultCancel)) return {};

    RewriteRequest request;
    request.removeLine = entry.cardNumber;
    request.expectedBytes = line->bytes;
    const RewriteResult result = RewriteCardFile(state.dataFilePath, state.game, request);
    if (!result.ok) {
        ReportRewriteFailure(result, state, ui);
        return {};
    }

    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, -1};
}

}  // namespace kv
