#pragma once
// The paper a card is printed on: the refill's own outline, where a printer starts
// drawing on it, the punch holes of its binding edge, and several refills imposed on
// one A4 sheet with their cut lines and hole marks.

#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace kv {

inline constexpr QSizeF kA4SheetMm(210, 297);

// The outline of the paper of the current size, millimetres, exactly: the organiser
// refills, the sticky note and the card are WIDTH + LEFT by HEIGHT as configured; the
// standard sheets (A5, A6, B5, B6, A4, A3, Letter) have their real size.
QSizeF PaperOutline(const PrintSettings& settings);

// Where drawing starts on a sheet fed to a printer, from its top-left corner: inside
// the unprintable frame (YOHAKU), as a printer's own origin lies.
QPointF PrintableOrigin(const PrintSettings& settings);

// Punch holes of the binding edge, for the front side (binding edge at the left):
// hole centres in millimetres from the outline's top-left corner. Empty for the sizes
// whose caption names no holes (A6, B6, A3, sticky note, card).
inline constexpr double kPunchHoleDiameter = 6;
QList<QPointF> PunchHoleCentres(int paperSize, QSizeF outline);

// The same holes for a side: the back has its binding edge at the right, so a hole
// meets its front one when the sheet is turned over about its long edge.
QList<QPointF> PunchHoleCentresOfSide(int paperSize, QSizeF outline, int sideIndex);

// Refills of one size on a larger sheet: as many columns and rows as fit without
// turning them, the block centred on the sheet, neighbours sharing their cut line.
struct Imposition {
    QSizeF sheet;
    QSizeF card;
    int columns = 0;
    int rows = 0;
    QPointF blockTopLeft;  // millimetres from the sheet's top-left corner

    int Slots() const { return columns * rows; }
    // The outline of slot k (0 .. Slots() - 1, row by row from the top left) on the
    // sheet for a side. On the back (1) the columns run from the right, so a card's
    // back lies behind its front when the sheet is turned over about its long edge.
    QRectF Outline(int slot, int sideIndex) const;
    // True when the cards fill the sheet exactly (one card of the sheet's size).
    bool IsWholeSheet() const;
};

// nullopt when not even one card fits on the sheet.
std::optional<Imposition> ImposeOnSheet(QSizeF card, QSizeF sheet);

// The sheet slots of a print run imposed on an A4 sheet: each slot's page origin lies
// inside its card's unprintable frame, as on a refill fed alone; deviceOrigin is where
// the device itself starts drawing on the sheet (its printable area). Each slot opens
// with light cut lines around its outline in the cut-line colour (not where the card
// is the whole sheet) and, when hole marks are on, the marks of its punch holes.
// nullopt when the refill does not fit on A4.
std::optional<DrawingSurface::SheetSlots> A4SheetSlots(const PrintSettings& settings, int sideIndex,
                                                       QPointF deviceOrigin);

}  // namespace kv
