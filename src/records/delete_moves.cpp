#include "records/delete_moves.h"

#include "records/card_board_fields.h"
#include "records/recording_messages.h"
#include "records/show_final_position.h"

namespace kv {

bool DeleteMoves(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    if (!ui.dialogs.Confirm(kDeleteMovesQuestion, kStyleOkCancelDefaultCancel)) return false;
    state.card.biko[kMovesField].clear();
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    return true;
}

}  // namespace kv
