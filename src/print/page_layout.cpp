#include "print/page_layout.h"

#include "platform/code_page.h"
#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include <algorithm>

namespace kv {

namespace {

enum class Decoration { None, Underline, Frame, Shading };

Decoration DecorationOf(int titleStyle)
{
    switch (titleStyle) {
    case 1:
    case 5: return Decoration::Underline;
    case 2:
    case 6: return Decoration::Frame;
    case 3:
    case 7: return Decoration::Shading;
    default: return Decoration::None;
    }
}

bool IsCentred(int titleStyle) { return titleStyle >= 4 && titleStyle <= 7; }

void DrawDecoration(DrawingSurface& surface, const PrintSettings& settings, double x1, double x2)
{
    const double top = settings.titleTop;
    const double data = settings.dataTop;
    switch (DecorationOf(settings.titleStyle)) {
    case Decoration::Underline: surface.DrawLine(3, x1, data, x2, data, settings.lineColor); break;
    case Decoration::Frame:
        surface.DrawBox(1, x1, top - 0.5, x2, data - 0.5, settings.lineColor);
        break;
    case Decoration::Shading:
        surface.FillBox(1, x1, top - 1, x2, data - 1, settings.shadingColor);
        surface.DrawLine(3, x1, data - 1, x2, data - 1, settings.lineColor);
        break;
    case Decoration::None: break;
    }
}

// The title size for a title of n CP932 bytes in a width w: one, two or four points
// less than s when n + 1 half-width characters do not fit.
double ShrunkSize(double s, double w, int n)
{
    if (w < HalfCharWidth(s - 2) * (n + 1)) return s - 4;
    if (w < HalfCharWidth(s - 1) * (n + 1)) return s - 2;
    if (w < HalfCharWidth(s) * (n + 1)) return s - 1;
    return s;
}

}  // namespace

void DrawTitle(DrawingSurface& surface, const PrintSettings& settings, const QString& title,
               double x1, double x2)
{
    DrawDecoration(surface, settings, x1, x2);

    const double s = settings.headFont.size;
    const double w = x2 - x1;
    const int n = Cp932ByteLength(title);
    surface.SetFontName(settings.headFont.name);
    surface.SetFontSize(ShrunkSize(s, w, n));
    surface.SetForeColor(settings.headColor);
    surface.SetCurrentY(settings.titleTop);
    if (IsCentred(settings.titleStyle)) {
        // Placed as if printed at the configured size, but never left of x1: a title
        // wider than the area would otherwise start in the binding margin or, on the
        // back side, off the printable area.
        const double x = std::max(x1, x1 + (w - HalfCharWidth(s) * n) / 2);
        surface.SetCurrentX(x);
        surface.PrintText(CutToWidth(surface, title, x2 - x));
    } else {
        surface.SetCurrentX(x1);
        surface.PrintText(CutToWidth(surface, u' ' + title, w));
    }
}

void DrawFooter(DrawingSurface& surface, const PrintSettings& settings, const QString& text,
                double x1, double x2)
{
    if (settings.titleStyle == 0) return;
    const double y = settings.footerLine;
    surface.DrawLine(3, x1, y, x2, y, settings.lineColor);
    if (text.isEmpty()) return;
    surface.SetCurrentX(x1);
    surface.SetFontName(settings.defaultFont.name);
    surface.SetFontSize(settings.defaultFont.size * 0.7);
    surface.SetForeColor(settings.headColor);
    surface.PrintText(CutToWidth(surface, text, x2 - x1));
}

namespace {

const QString kEllipsis = QStringLiteral("…");

}  // namespace

QString CutToWidth(const DrawingSurface& surface, const QString& text, double width)
{
    if (surface.TextWidth(text) <= width) return text;
    // Longest start that fits with the mark, by halving the range.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (surface.TextWidth(text.left(middle) + kEllipsis) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    // A surrogate pair is not split.
    if (fits > 0 && text.at(fits - 1).isHighSurrogate()) --fits;
    return text.left(fits) + kEllipsis;
}

namespace {

// The longest start of the text that fits into the width, at least one character
// (a surrogate pair is not split).
qsizetype FittingLength(const DrawingSurface& surface, const QString& text, double width)
{
    if (surface.TextWidth(text) <= width) return text.size();
    qsizetype fits = 1;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (surface.TextWidth(text.left(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    if (text.at(fits - 1).isHighSurrogate() && fits < text.size()) ++fits;
    return fits;
}

}  // namespace

void PrintBodyLines(DrawingSurface& surface, const QString& text, double x1, double x2,
                    double bottom)
{
    const double width = x2 - x1;
    QStringList pieces;
    for (const QString& line : SplitLines(text)) {
        QString rest = line;
        do {
            const qsizetype n = FittingLength(surface, rest, width);
            pieces << rest.left(n);
            rest = rest.mid(n);
        } while (!rest.isEmpty());
    }
    const double lineHeight = surface.LineHeight();
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const double y = surface.GetCurrentY();
        if (y + lineHeight > bottom) return;
        const bool lastRoom = y + 2 * lineHeight > bottom;
        const bool more = k + 1 < pieces.size();
        surface.SetCurrentX(x1);
        // The last line there is room for says that more followed.
        surface.PrintLine(lastRoom && more ? CutToWidth(surface, pieces.at(k) + kEllipsis, width)
                                           : pieces.at(k));
    }
}

QStringList SplitLines(const QString& text)
{
    QString body = text;
    while (body.endsWith(kLineBreak)) body.chop(kLineBreak.size());
    return body.split(kLineBreak);
}

}  // namespace kv
