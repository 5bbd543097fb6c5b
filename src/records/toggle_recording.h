#pragma once
// The record button Image1: switches recording of moves on and off.

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// Inside the busy bracket. Idle: asks "手順を記録します" (OK and Cancel); Cancel changes
// nothing. On OK an empty date field gets the current date and time, the slider moves
// on to the last complete entry when it stands before it (the board then shows that
// move, as any slider change does), and recording starts with Image2(1) on the button.
// Recording: it stops, the button shows Image2(0). Otherwise the board stays as shown.
void ToggleRecording(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
