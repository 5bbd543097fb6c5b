#pragma once
// FillCardList: the card list List1 and the window title, from the data file under the
// selected category filter.

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// The window title while a file is open: the game's title prefix + the long name of
// the data file (only the prefix when the file cannot be found).
QString RecordWindowTitle(const RecordWindowState& state);

// Rebuilds state.listEntries in file order with the cards the filter word (the
// selected entry of state.filterEntries, trimmed) shows, selects the entry whose card
// number is state.cardNumber (none otherwise) and sets state.windowTitle. Busy while
// reading; ends with view.ListChanged(). When the file cannot be read the user is told
// (naming the file), the list is left empty and false is returned.
bool FillCardList(RecordWindowState& state, RecordUi& ui);

// A click on the filter Cmb_bunrui: selects entry filterIndex and fills the list.
void ChooseFilter(RecordWindowState& state, int filterIndex, RecordUi& ui);

}  // namespace kv
