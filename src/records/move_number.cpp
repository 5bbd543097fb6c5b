#include "records/move_number.h"

#include "boards/moves.h"
#include "records/card_board_fields.h"
#include "records/game_board_kind.h"

#include <algorithm>

namespace kv {

void ShowMoveNumber(RecordWindowState& state, int n)
{
    SliderState& slider = state.recording.slider;
    slider.value = std::clamp(n, 0, std::max(slider.maximum, 0));
    if (state.card.biko[kMovesField].isEmpty()) return;
    SetBoardFields(state.card,
                   ShowMoveNumber(BoardKindOf(state.game), BoardFieldsOf(state.card), slider.value));
}

void ChangeMoveNumber(RecordWindowState& state, int n, RecordUi& ui)
{
    ShowMoveNumber(state, n);
    if (state.card.biko[kMovesField].isEmpty()) return;
    ui.view.CardChanged();
    ui.view.RefreshBoard();
}

void ScrollMoveNumber(RecordWindowState& state, int n, RecordUi& ui)
{
    if (n == 0) ChangeMoveNumber(state, n, ui);
}

}  // namespace kv
