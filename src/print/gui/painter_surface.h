#pragma once
// The drawing surfaces on a QPainter, the preview page among them, and the stand-ins
// for the Japanese fonts that the settings and layouts name.

#include "print/drawing_surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <functional>
#include <utility>

namespace kv {

// The drawing surface on a QPainter: the printer and the preview page. The painter
// works in millimetres from the top-left corner of the printable area. Text is drawn
// in a state scaled to 1/100 mm with a font of that pixel size, so that point sizes
// come out exact (a font sized in whole millimetres would round 24 pt to 22.7 pt).

// Millimetres of line width per unit of draw width. A line is never drawn thinner
// than one device pixel.
inline constexpr double kDrawWidthMm = 0.1;

class PainterSurface : public DrawingSurface {
public:
    // The font a text of this font is drawn and measured with, its pixel size in
    // 1/100 mm.
    static QFont PrintFont(const SurfaceFont& font);

protected:
    PainterSurface(ColourTable& colours, OutputTarget target) : DrawingSurface(colours, target) {}

    // The painter of the page in hand, scaled to millimetres; nullptr when the device
    // cannot be painted, and the drawing is dropped.
    virtual QPainter* PagePainter() = 0;
    // The page operations (StartPage ... ShowPage) for the device.
    virtual void PageEvent(OpKind kind) = 0;

    void Render(const SurfaceOp& op) final;
    QSizeF MeasureText(const QString& text, const SurfaceFont& font) const override;

private:
    void Paint(QPainter& painter, const SurfaceOp& op);
};

// The Japanese fonts named in settings and layouts ("ＭＳ ゴシック" ...) are Windows
// fonts; where they are not installed the IPA fonts stand in, which keep the same
// fixed half- and full-width proportions.

// Maps each Windows font name that no installed family carries to its IPA font.
// Needs a QGuiApplication; the window program calls it at start-up, and everything
// that prints must have called it before the first text is drawn.
void InstallJapaneseFontSubstitutes();

// The family a window asks for to draw in one of those fonts: the Windows name where
// that font is installed, else its IPA font; any other name as it is. Asking for an
// installed family spares Qt its search for a missing one (fontconfig's sorted
// fallbacks for each family and script), most of a font's first use. Resolved once per
// run; needs a QGuiApplication.
QString InstalledJapaneseFamily(const QString& family);

// The drawing surface on the preview page: an in-memory picture of an A4 portrait
// page (by default), white, in millimetres from its top-left corner. EndPage hands
// the finished page to the preview window when text was printed on it.

class PreviewPageSurface : public PainterSurface {
public:
    using ShowPage = std::function<void(const QImage& page)>;

    explicit PreviewPageSurface(ColourTable& colours, double pixelsPerMm = 4,
                                QSizeF pageMm = QSizeF(210, 297));

    // Called by EndPage with the page; the print run goes on when it returns (the
    // preview window shows the page modally).
    void SetShowPage(ShowPage show) { show_ = std::move(show); }

    // The page as drawn so far.
    QImage Page();
    double PixelsPerMm() const { return pixelsPerMm_; }

protected:
    QPainter* PagePainter() override;
    void PageEvent(OpKind kind) override;

private:
    double pixelsPerMm_;
    QImage page_;
    QPainter painter_;
    ShowPage show_;
};

}  // namespace kv
