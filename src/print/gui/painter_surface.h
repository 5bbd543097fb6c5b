#pragma once
// The drawing surface on a QPainter: the printer and the preview page. The painter
// works in millimetres from the top-left corner of the printable area. Text is drawn
// in a state scaled to 1/100 mm with a font of that pixel size, so that point sizes
// come out exact (a font sized in whole millimetres would round 24 pt to 22.7 pt).

#include "print/drawing_surface.h"

#include <QFont>

class QPainter;

namespace kv {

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

}  // namespace kv
