#pragma once
// A long listing (a move listing) printed line by line in the body: it runs down the
// left column from where it starts, continues in the right half of the text area
// from the same y, and then on new pages, each with the title repeated and the
// listing 4 mm below the data top.
//
//   ListingFlow flow(surface, settings, title, x1, x2);  // starts at CurrentY
//   for (const QString& line : lines) flow.PrintLine(line);
//   DrawFooter(surface, settings, QString(), x1, x2);

#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <QString>

namespace kv {

class ListingFlow {
public:
    // The listing starts at the surface's CurrentY in the left column, in the data
    // font and size (the colour is the caller's).
    ListingFlow(DrawingSurface& surface, const PrintSettings& settings, QString title,
                double x1, double x2);

    // Prints one line at the column's x. A line that ends less than 5 mm above the
    // footer line closes the column; the next line goes to the right column or, after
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

}  // namespace kv
