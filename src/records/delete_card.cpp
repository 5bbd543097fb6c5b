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
    if (state.selectedEntry < 0 || state.selectedEntry >= state.listEntries.size()) {
        ui.dialogs.Inform(kSelectFromListMessage, kStyleExclamation);
        return {};
    }
    const CardListEntry entry = state.listEntries.at(state.selectedEntry);
    const CardLineLookup lookup = ReadCardLineAt(state.dataFilePath, entry.cardNumber);
    if (!lookup.error.isEmpty()) {
        ui.dialogs.Inform(lookup.error, kStyleExclamation);
        return {};
    }
    if (!lookup.found || CardLineHash(lookup.line.bytes) != entry.lineHash) {
        ReportChangedFile(state, ui);
        return {};
    }
    if (!ui.dialogs.Confirm(DeleteQuestion(entry.title), kStyleExclamationOkCancelDefaultCancel)) return {};

    RewriteRequest request;
    request.removeLine = entry.cardNumber;
    request.expectedBytes = lookup.line.bytes;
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
