#pragma once
// An imported game as the card it turns into: a cleared card with the fields the file
// filled. The record window and kvcard import both build the card this way; the final
// position is shown on it afterwards.

#include "boards/game_file.h"
#include "records/card.h"

#include <QString>

namespace kv {

// Title, date, commentary txt_yobi(0), players Txt_biko(1) "黒" and (2) "白", moves
// Txt_biko(5). The problems and showMoves are the caller's.
CardControls ImportedCard(const ImportedGoGame& game, const QString& category);
// Title, date, handicap Txt_biko(0), bottom player Txt_biko(1), top player
// Txt_biko(2), moves Txt_biko(5). The problem is the caller's.
CardControls ImportedCard(const ImportedShogiGame& game, const QString& category);

}  // namespace kv
