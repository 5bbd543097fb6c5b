#include "records/apply_board_edit.h"

#include "boards/moves.h"
#include "records/card_board_fields.h"
#include "records/game_board_kind.h"
#include "records/move_number.h"

namespace kv {

void ApplyBoardEdit(RecordWindowState& state, const BoardEdit& edit, RecordUi& ui)
{
    BusyScope busy(ui.view);
    SetBoardFields(state.card, edit.fields);
    if (state.recording.on && !edit.entry.isEmpty()) {
        QString& moves = state.card.biko[kMovesField];
        const std::optional<StoredEntry> stored = StoreEntry(
            moves, edit.entry, EntryWidth(BoardKindOf(state.game)), state.recording.slider.value);
        if (stored) {
            moves = stored->moves;
            state.recording.slider.maximum = stored->slider.maximum;
            ShowMoveNumber(state, stored->slider.value);
        }
    }
    ui.view.CardChanged();
    ui.view.RefreshBoard();
}

}  // namespace kv
