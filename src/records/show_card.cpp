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
    // Loading whatever now stands at that line would show another card than the one
    // chosen, and an update would then overwrite it.
    if (!lookup.found || CardLineHash(lookup.line.bytes) != entry.lineHash) {
        ReportChangedFile(state, ui);
        return {};
    }
    LoadCardLine(state, lookup.line);
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    return {true, -1};
}

}  // namespace kv
