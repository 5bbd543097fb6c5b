#pragma once
// Applying a mouse edit of the board (GoClick, ShogiDropOnBoard, ...) to the card.

#include "boards/board_edit.h"
#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// Inside the busy bracket. The edit's fields become the card's. While recording, an
// edit with an entry stores it at the slider value n: it becomes entry n + 1 and the
// later entries go, the slider's maximum and value become n + 1 and the board shows
// that move replayed from the start position. Then the window shows the card and
// redraws the board.
void ApplyBoardEdit(RecordWindowState& state, const BoardEdit& edit, RecordUi& ui);

}  // namespace kv
