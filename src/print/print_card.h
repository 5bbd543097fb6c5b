#pragma once
// Printing the card of a record window: what the print button prints and the
// printing itself.

#include "print/drawing_surface.h"
#include "print/move_listing.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/game_type.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

// What the print button of a record window prints: the print type (Cmb_Type) and the
// side of the refill (Cmb_men), combined into one print code.

// Entries of Cmb_Type; entry 0 (the board card) is selected when the window opens.
// Go: "１９ｘ１９"; Shogi: "盤面９ｘ９", "棋譜"; Chess: "盤面", "棋譜".
QStringList PrintTypeEntries(GameType game);

// Entries of Cmb_men, refilled and set to entry 0 whenever a print type is chosen:
// "表" (front), "裏" (back).
QStringList PrintSideEntries();

// (typeIndex + 1) * 100 + (sideIndex + 1); an index of -1 stands for a list without a
// selection and enters the formula as it is.
int PrintCode(int typeIndex, int sideIndex);

// The print command of a record window on a drawing surface: the card in its
// controls, printed as the print type and side chosen beside the print button.

// The text area of a side: front (0) LEFT..WIDTH, back (1) 0..WIDTH - LEFT, so the
// binding margin lies on the edge with the refill's holes. x2 stays inside the
// printable width of the paper (its outline less the unprintable frame on both
// edges), where WIDTH would reach beyond it (the sticky note, the card, B5).
struct TextArea {
    double x1 = 0;
    double x2 = 0;
};
TextArea TextAreaOfSide(const PrintSettings& settings, int sideIndex);

struct PrintOutcome {
    bool printed = false;  // a layout drew its pages
    QString message;       // for the user (lines end with CR LF); empty: nothing to say
    int style = 0;         // message-box style of the message
    int failedCard = -1;   // PrintCards: the index of the card the message is about
};

inline const QString kNotPrintableYetMessage =
    QStringLiteral("まだ印刷できません、要望があったら作ります(^^;");

// Prints by the print code of typeIndex and sideIndex (-1: no selection): type 0 the
// game's board card, type 1 the move listing (Shogi, Chess), side 0 front, 1 back,
// each between StartPage and EndPage. Any other code draws nothing and gives
// kNotPrintableYetMessage; a listing without moves gives kNoMovesMessage. EndRun
// closes every call. A type index that is no entry of the game's type list (its
// text is empty) does nothing at all.
// The print settings are checked first (CheckPrintSettings): wrong ones draw nothing
// and give the message naming the key. No imposition: each page is its own sheet.
PrintOutcome PrintCard(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                       const CardControls& card, int typeIndex, int sideIndex);

// How a print run puts its pages on paper.
struct PrintRunOptions {
    // Refills imposed on A4: as many cards of the current size as fit on each A4
    // sheet, with cut lines and (ANAAKE) hole marks; front and back meet when the sheet
    // is turned over about its long edge. For a surface whose paper is A4.
    bool imposeOnA4 = false;
    // Where the device starts drawing on the A4 sheet, millimetres from its top-left
    // corner: (0, 0) for a PDF page drawn from its corner, a printer's physical offset
    // for a printer.
    QPointF deviceOrigin;
    // Called after each card with the cards done and the number of cards.
    std::function<void(int done, int total)> progress;
};

inline const QString kNotOnA4Message =
    QStringLiteral("この用紙サイズはＡ４用紙に面付けできません（Ａ４より大きい用紙です）。\r\n");

// The print command for several cards in one run, one after the other, each as
// PrintCard prints it (its pages between StartPage and EndPage) and one EndRun at the
// end. Before anything is drawn: the type and side (as PrintCard), the settings
// (CheckPrintSettings), for listings that every card has moves (else kNoMovesMessage
// and failedCard), and with imposeOnA4 that the refill fits on A4 (else
// kNotOnA4Message). Any of them draws nothing at all.
PrintOutcome PrintCards(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                        const QList<CardControls>& cards, int typeIndex, int sideIndex,
                        const PrintRunOptions& options = {});

}  // namespace kv
