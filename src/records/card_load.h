#pragma once
// Loading a card line into the window state (what showing a card does).

#include "records/card_file.h"
#include "records/record_window_state.h"

namespace kv {

// Fills state.card and state.furtherFields from the line, selects the card's category
// in state.categoryEntries (appending it when no entry equals it, so the list grows for
// the rest of the run), and makes the line the loaded card: state.cardNumber is its
// number and state.loadedLineBytes its bytes.
void LoadCardLine(RecordWindowState& state, const CardFileLine& line);

}  // namespace kv
