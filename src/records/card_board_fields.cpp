#include "records/card_board_fields.h"

#include "boards/positions.h"
#include "records/game_board_kind.h"

namespace kv {

BoardFields BoardFieldsOf(const CardControls& card)
{
    return BoardFields{card.biko[kMovesField], card.biko[kTopHandField], card.biko[kBottomHandField],
                       card.biko[kPositionField]};
}

void SetBoardFields(CardControls& card, const BoardFields& fields)
{
    card.biko[kMovesField] = fields.moves;
    card.biko[kTopHandField] = fields.topHand;
    card.biko[kBottomHandField] = fields.bottomHand;
    card.biko[kPositionField] = fields.position;
}

void FillEmptyBoardFields(CardControls& card, GameType game)
{
    SetBoardFields(card, FillEmptyFields(BoardKindOf(game), BoardFieldsOf(card)));
}

}  // namespace kv
