#include "records/show_final_position.h"

#include "boards/moves.h"
#include "records/card_board_fields.h"
#include "records/game_board_kind.h"

namespace kv {

void ShowFinalPosition(RecordWindowState& state)
{
    state.recording.on = false;
    state.recording.buttonPicture = kIdlePicture;
    const FinalPosition shown = FinalPositionOf(BoardKindOf(state.game), BoardFieldsOf(state.card));
    SetBoardFields(state.card, shown.fields);
    state.recording.slider = shown.slider;
}

}  // namespace kv
