#pragma once
// The print command of a record window on a drawing surface: the card in its
// controls, printed as the print type and side chosen beside the print button.

#include "print/drawing_surface.h"
#include "print/move_listing.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/game_type.h"

#include <QString>

namespace kv {

// The text area of a side: front (0) LEFT..WIDTH, back (1) 0..WIDTH - LEFT, so the
// binding margin lies on the edge with the refill's holes.
struct TextArea {
    double x1 = 0;
    double x2 = 0;
};
TextArea TextAreaOfSide(const PrintSettings& settings, int sideIndex);

struct PrintOutcome {
    bool printed = false;  // a layout drew its pages
    QString message;       // for the user (lines end with CR LF); empty: nothing to say
    int style = 0;         // message-box style of the message
};

inline const QString kNotPrintableYetMessage =
    QStringLiteral("まだ印刷できません、要望があったら作ります(^^;");

// Prints by the print code of typeIndex and sideIndex (-1: no selection): type 0 the
// game's board card, type 1 the move listing (Shogi, Chess), side 0 front, 1 back,
// each between StartPage and EndPage. Any other code draws nothing and gives
// kNotPrintableYetMessage; a listing without moves gives kNoMovesMessage. EndRun
// closes every call. A type index that is no entry of the game's type list (its
// text is empty) does nothing at all.
PrintOutcome PrintCard(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                       const CardControls& card, int typeIndex, int sideIndex);

}  // namespace kv
