#pragma once
// The mouse and key actions of the card list List1.

#include "records/record_ui.h"
#include "records/record_window_state.h"

#include <QList>

namespace kv {

enum class ListKey { Enter, Delete, Up, Down, Left, Right, Space, Other };

// The group jump: c is character 2 of the selected entry's text (empty when there is
// none); going from the selected entry towards the first (forward: the last), the
// first entry whose character 2 differs from c. The selection itself when there is
// none, so the first entry stays selected on a jump backwards and the last on a jump
// forwards.
int GroupJumpTarget(const QList<CardListEntry>& entries, int selected, bool forward);

// Key down on the list; shiftAlone when Shift is the only modifier held. Enter shows
// and Delete deletes the selected card. Up and Down with Shift show the card selected
// before the list moves. Left jumps to the preceding group, Right and Space to the
// following one, showing the card with Shift. Returns true when the list box must not
// act on the key itself.
bool ListKeyDown(ListKey key, bool shiftAlone, RecordWindowState& state, RecordUi& ui);

// Double click: shows the selected card.
void ListDoubleClick(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
