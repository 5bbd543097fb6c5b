#pragma once
// The move listing of a card and the flow of a long listing over the columns and
// pages of the body.

#include "boards/positions.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"
#include "records/card.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// A long listing (a move listing) printed line by line in the body: it runs down the
// left column from where it starts, continues in the right half of the text area
// from the same y, and then on new pages, each with the title repeated and the
// listing 4 mm below the data top.
//
//   ListingFlow flow(surface, settings, title, x1, x2);  // starts at CurrentY
//   for (const QString& line : lines) flow.PrintLine(line);
//   DrawFooter(surface, settings, QString(), x1, x2);

class ListingFlow {
public:
    // The listing starts at the surface's CurrentY in the left column, in the data
    // font and size (the colour is the caller's).
    ListingFlow(DrawingSurface& surface, const PrintSettings& settings, QString title, double x1,
                double x2);

    // Prints one line at the column's x. A line that ends less than 5 mm (or less than
    // a line of the font) above the footer line closes the column; the next line goes to the right column or, after
    // the right column, to a new page (footer, EndPage, StartPage, title). A page is
    // changed only when another line follows, so no page is left with a title alone.
    void PrintLine(const QString& line);

    double ColumnX() const { return columnX_; }
    bool InRightColumn() const { return right_; }
    int Page() const { return page_; }  // 1 for the page the listing started on

private:
    void SetBodyFont();
    void MoveOn();

    DrawingSurface& surface_;
    const PrintSettings& settings_;
    QString title_;
    double x1_;
    double x2_;
    double columnX_;
    double startY_;
    bool right_ = false;
    bool full_ = false;  // the column is full: the next line moves on first
    int page_ = 1;
};

// The move listing of a Shogi or Chess card (print type "棋譜"): the title, a head with
// the date and time, the date of play and the two players, then one line a move in
// two columns and over as many pages as it takes (ListingFlow).

inline const QString kNoMovesMessage = QStringLiteral(
    "棋譜の手順データが無いので、印刷できません。\r\n*."
    "kifファイルをインポートすると印刷できます\r\n");

// "  1 ▲ ３六 歩": the move number right-aligned in `numberWidth` characters (three, or
// more for the numbers of a long listing), the side's mark ("▲ " for "A", "▽ " for any
// other letter), the target cell and the piece. A Shogi piece that promotes on this
// move prints as its unpromoted glyph and "成"; one that was promoted already
// (promotedBefore) prints as its promoted glyph. nullopt when the target digits are no
// cell of the board (the line is left out).
std::optional<QString> MoveListingLine(BoardKind kind, int number, QStringView entry,
                                       bool promotedBefore = false, int numberWidth = 3);

// The digits the move numbers of a listing of `count` moves take: at least three.
int MoveNumberWidth(int count);

// For each Shogi entry of the move list (1 .. count), whether the piece it moves was
// promoted before the move: the list replayed from the start position, an entry whose
// source cell holds a promoted glyph moves a promoted piece. Unreadable entries are
// skipped as the replay skips them.
QList<bool> PromotedBeforeMoves(const QString& moves);

// Prints the listing of the card's moves in x1..x2, each page closed with the empty
// footer. A card without moves draws nothing and returns kNoMovesMessage; otherwise
// the empty text.
QString PrintMoveListing(DrawingSurface& surface, const PrintSettings& settings, BoardKind kind,
                         const CardControls& card, double x1, double x2);

}  // namespace kv
