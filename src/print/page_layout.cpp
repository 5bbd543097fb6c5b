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
        surface.SetCurrentX(std::max(x1, x1 + (w - HalfCharWidth(s) * n) / 2));
        surface.PrintText(title);
    } else {
        surface.SetCurrentX(x1);
        surface.PrintText(u' ' + title);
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
    surface.PrintText(text);
}

QStringList SplitLines(const QString& text)
{
    QString body = text;
    while (body.endsWith(kLineBreak)) body.chop(kLineBreak.size());
    return body.split(kLineBreak);
}

}  // namespace kv
