#pragma once
// The move listing of a Shogi or Chess card (print type "棋譜"): the title, a head with
// the date and time, the date of play and the two players, then one line a move in
// two columns and over as many pages as it takes (ListingFlow).

#include "boards/positions.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

inline const QString kNoMovesMessage = QStringLiteral(
    "棋譜の手順データが無いので、印刷できません。\r\n*.kifファイルをインポートすると印刷できます\r\n");

// "  1 ▲ ３六 歩": the move number right-aligned in three characters (its last three
// digits), the side's mark ("▲ " for "A", "▽ " for any other letter), the target cell
// and the piece; a promoted Shogi piece prints as its unpromoted glyph and "成".
// nullopt when the target digits are no cell of the board (the line is left out).
std::optional<QString> MoveListingLine(BoardKind kind, int number, QStringView entry);

// Prints the listing of the card's moves in x1..x2, each page closed with the empty
// footer. A card without moves draws nothing and returns kNoMovesMessage; otherwise
// the empty text.
QString PrintMoveListing(DrawingSurface& surface, const PrintSettings& settings, BoardKind kind,
                         const CardControls& card, double x1, double x2);

}  // namespace kv
