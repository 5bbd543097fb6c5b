#pragma once
// The button Cmd_tejyun_del: deletes the recorded moves of the card.

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// Inside the busy bracket. Asks "手順を消します" (OK and Cancel, Cancel the default);
// on OK the move list is emptied and ShowFinalPosition runs, so recording stops, the
// slider goes to 0 and the last shown position stays in the board field. False when
// the user cancels.
bool DeleteMoves(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
