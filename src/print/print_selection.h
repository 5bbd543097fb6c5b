#pragma once
// What the print button of a record window prints: the print type (Cmb_Type) and the
// side of the refill (Cmb_men), combined into one print code.

#include "records/game_type.h"

#include <QStringList>

namespace kv {

// Entries of Cmb_Type; entry 0 (the board card) is selected when the window opens.
// Go: "１９ｘ１９"; Shogi: "盤面９ｘ９", "棋譜"; Chess: "盤面", "棋譜".
QStringList PrintTypeEntries(GameType game);

// Entries of Cmb_men, refilled and set to entry 0 whenever a print type is chosen:
// "表" (front), "裏" (back).
QStringList PrintSideEntries();

// (typeIndex + 1) * 100 + (sideIndex + 1); an index of -1 stands for a list without a
// selection and enters the formula as it is.
int PrintCode(int typeIndex, int sideIndex);

}  // namespace kv
