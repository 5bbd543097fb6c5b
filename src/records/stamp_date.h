#pragma once
// A click on the "日時" label beside the date field (Label_data, Lbl_data).

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

// The date field becomes the current date and time, "yyyy/mm/dd hh:mm", whatever it
// held; the window shows the card.
void StampDate(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
