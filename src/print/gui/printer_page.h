#pragma once
// The page set-up of a printer for a print run: the refill's own outline or an A4
// sheet, and PDF pages of the exact size in millimetres.

#include "print/print_settings.h"

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>

namespace kv {

// The refill's paper outline (PaperOutline), drawn from its corner. The card goes
// inside its unprintable frame through the surface's page origin
// (SetPageOrigin(PrintableOrigin(settings))): margins of a QPageLayout would be
// rounded to whole points.
QPageLayout RefillPageLayout(const PrintSettings& settings);

// An A4 portrait sheet drawn from its top-left corner (no margins).
QPageLayout A4PageLayout();

// Qt writes the page boxes of a PDF in whole points (an 82 mm page comes out 81.84 mm).
// Sets the media box of every page of a PDF that Qt wrote to the size in millimetres,
// the top edge kept where Qt drew from, without moving a byte of the file (the box is
// rewritten in the same number of characters, so the cross-reference table stays
// valid). False, with the bytes unchanged, when a box is not written as Qt writes it.
bool SetExactPdfPageSize(QByteArray& pdf, QSizeF mm);

}  // namespace kv
