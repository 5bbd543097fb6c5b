#pragma once
// The refill page: a title band at the top, the body from the data top on and a
// footer line near the bottom, inside the text area x1..x2 of the side printed
// (front: LEFT..WIDTH; back: 0..WIDTH - LEFT).

#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <QStringList>

namespace kv {

// Title styles (KAZARI): 0 none, 1 underline, 2 frame, 3 shading; 4..7 the same with
// the title centred. Draws the decoration, then the title in the title font and
// colour with its top at the title top, up to 4 points smaller when it does not fit
// into x1..x2, and cut with "…" at x2 when even that is too wide. A centred title is
// placed for the configured size (not left of x1). Leaves the title font selected.
// Called first on every page.
void DrawTitle(DrawingSurface& surface, const PrintSettings& settings, const QString& title,
               double x1, double x2);

// The footer line across x1..x2 at the effective footer line and, when the text is
// not empty, the text just below it at 70 % of the default font size. Title style 0
// draws nothing. Called last on every page.
void DrawFooter(DrawingSurface& surface, const PrintSettings& settings, const QString& text,
                double x1, double x2);

// The text as far as it fits into `width` millimetres in the surface's current font:
// the whole text, or its start followed by "…".
QString CutToWidth(const DrawingSurface& surface, const QString& text, double width);

// The lines of a multi-line field (SplitLines) printed at x1 from CurrentY on in the
// current font, each wrapped at x2, so no text passes the text area. Printing stops
// before a line would reach below `bottom` (the footer line); the last line printed
// then ends with "…".
void PrintBodyLines(DrawingSurface& surface, const QString& text, double x1, double x2,
                    double bottom);

// The printed lines of a multi-line field (CR LF between lines): trailing line breaks
// are dropped, empty lines in between kept; an empty text is one empty line.
QStringList SplitLines(const QString& text);

}  // namespace kv
