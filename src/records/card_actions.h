#pragma once
// The five actions of the command-button array Cmd_Update: show the selected card, add
// the fields as a new card, update the loaded card, delete the selected card, clear the
// fields.
//
// The window copies its widgets into state.card (and the list selection into
// state.selectedEntry) before it calls an action, and copies back what the view
// notices name. Every action runs inside the busy bracket, also when it stops early.
// Nothing is written unless every check has passed; a file that cannot be read or
// written is reported naming it, and then nothing stored or shown changes.

#include "records/record_ui.h"
#include "records/record_window_state.h"

namespace kv {

enum CardAction : int {
    kActionShow = 0,    // "表示"
    kActionAdd = 1,     // "追加"
    kActionUpdate = 2,  // "更新"
    kActionDelete = 3,  // "削除"
    kActionClear = 4,   // "ｸﾘｱ"
};

struct ActionResult {
    bool done = false;        // false: stopped after a message, a Cancel or a file problem
    int insertedNumber = -1;  // add and update: the line the card was written to
};

// Cmd_Update(k).
ActionResult RunCardAction(int k, RecordWindowState& state, RecordUi& ui);

// Loads the card of the selected list entry; it becomes the loaded card.
ActionResult ShowSelectedCard(RecordWindowState& state, RecordUi& ui);
// Stores the fields as a new card in sort position (an empty date gets the current
// date and time), then clears the fields but keeps the category, and lists the
// "注目" cards.
ActionResult AddCard(RecordWindowState& state, RecordUi& ui);
// After confirmation, replaces the loaded card's line by the fields in one rewrite; the
// card stays loaded at its new line. Refused when the line is no longer the card that
// was loaded.
ActionResult UpdateCard(RecordWindowState& state, RecordUi& ui);
// After confirmation, removes the line of the selected entry. Refused when the line is
// no longer the card that was listed. The fields keep what they show.
ActionResult DeleteSelectedCard(RecordWindowState& state, RecordUi& ui);
// Lists the "注目" cards and sets the fields to those of a new card, the category to
// the first of the category list.
ActionResult ClearCard(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
