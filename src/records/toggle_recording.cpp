#include "records/toggle_recording.h"

#include "boards/moves.h"
#include "records/card_board_fields.h"
#include "records/date_stamp.h"
#include "records/game_board_kind.h"
#include "records/move_number.h"
#include "records/recording_messages.h"

#include <algorithm>

namespace kv {

void ToggleRecording(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    MoveRecording& recording = state.recording;
    if (recording.on) {
        recording.on = false;
        recording.buttonPicture = kIdlePicture;
        ui.view.RefreshBoard();
        return;
    }
    if (!ui.dialogs.Confirm(kRecordMovesQuestion, kStyleOkCancel)) return;

    bool cardChanged = false;
    if (TrimSpaces(state.card.date).isEmpty()) {
        state.card.date = DateStampText(ui.Now());
        cardChanged = true;
    }
    // Complete entries only: a trailing partial entry would leave a gap of blanks in
    // front of the next stored one.
    const int entries = EntryCount(state.card.biko[kMovesField], EntryWidth(BoardKindOf(state.game)));
    if (entries > recording.slider.value) {
        recording.slider.maximum = std::max(recording.slider.maximum, entries);
        ShowMoveNumber(state, entries);
        cardChanged = true;
    }
    recording.on = true;
    recording.buttonPicture = kRecordingPicture;
    if (cardChanged) ui.view.CardChanged();
    ui.view.RefreshBoard();
}

}  // namespace kv
