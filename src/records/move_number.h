#pragma once
// The move slider: showing move number n of the recorded list.

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// The slider value becomes n (kept within 0 .. the slider maximum). Unless the move
// list is empty, the board restarts from the game's start position and the first n
// entries are replayed into the position and hand fields. No notices.
void ShowMoveNumber(RecordWindowState& state, int n);

// The slider's change handler: ShowMoveNumber, then the window shows the card's fields
// and redraws the board with n in Lbl_tekazu. With an empty move list nothing is shown.
void ChangeMoveNumber(RecordWindowState& state, int n, RecordUi& ui);

// The slider's scroll handler, while its thumb is dragged: runs the change handler
// only when the value is 0.
void ScrollMoveNumber(RecordWindowState& state, int n, RecordUi& ui);

}  // namespace kv
