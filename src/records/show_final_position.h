#pragma once
// Showing a card's position after its last recorded move: after a card is loaded,
// cleared or imported, and after its moves are deleted.

#include "records/record_window_state.h"

namespace kv {

// Recording stops and the record button shows its idle picture; the slider's maximum
// and value become the number of complete entries and the position and hands those
// of the replayed list. With an empty move list the fields stay as stored. The caller
// tells the window (CardChanged, RefreshBoard).
void ShowFinalPosition(RecordWindowState& state);

}  // namespace kv
