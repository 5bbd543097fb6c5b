#include "records/imported_card.h"

#include "records/card_board_fields.h"

namespace kv {

namespace {

constexpr int kHandicapField = 0;  // Txt_biko(0) "手合割"
constexpr int kPlayer1Field = 1;   // Txt_biko(1): Go "黒", Shogi the side moving first
constexpr int kPlayer2Field = 2;   // Txt_biko(2): Go "白", Shogi the other side

CardControls ClearedCardIn(const QString& category)
{
    CardControls card = ClearedCard();
    card.category = category;
    return card;
}

}  // namespace

CardControls ImportedCard(const ImportedGoGame& game, const QString& category)
{
    CardControls card = ClearedCardIn(category);
    card.title = game.title;
    card.date = game.date;
    card.yobi[0] = game.commentary;
    card.biko[kPlayer1Field] = game.player1;
    card.biko[kPlayer2Field] = game.player2;
    card.biko[kMovesField] = game.moves;
    return card;
}

CardControls ImportedCard(const ImportedShogiGame& game, const QString& category)
{
    CardControls card = ClearedCardIn(category);
    card.title = game.title;
    card.date = game.date;
    card.biko[kHandicapField] = game.handicap;
    card.biko[kPlayer1Field] = game.bottomPlayer;
    card.biko[kPlayer2Field] = game.topPlayer;
    card.biko[kMovesField] = game.moves;
    return card;
}

}  // namespace kv
