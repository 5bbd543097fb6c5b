#pragma once
// A drawing surface for tests: it logs every operation with its arguments and the
// state it was drawn with, and measures text with a fixed model instead of fonts:
// a character CP932 holds in one byte is half an em wide, any other a full em
// (as with the fixed-pitch Japanese fonts), and a line is one em high, where one em
// is the font size in points converted to millimetres.

#include "print/drawing_surface.h"

#include <QList>

namespace kv {

class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(ColourTable& colours, OutputTarget target = OutputTarget::Printer)
        : DrawingSurface(colours, target) {}

    const QList<SurfaceOp>& Ops() const { return ops_; }
    // The operations of one kind, in order.
    QList<SurfaceOp> Ops(OpKind kind) const;
    // The text operations (PrintText and PrintLine), in order.
    QList<SurfaceOp> TextOps() const;
    void ClearOps() { ops_.clear(); }

    // The measuring model on its own, millimetres.
    static double ModelTextWidth(const QString& text, double points);
    static double ModelLineHeight(double points);

protected:
    void Render(const SurfaceOp& op) override { ops_.append(op); }
    QSizeF MeasureText(const QString& text, const SurfaceFont& font) const override;

private:
    QList<SurfaceOp> ops_;
};

}  // namespace kv
