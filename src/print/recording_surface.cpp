#include "print/recording_surface.h"

#include "print/cp932_length.h"
#include "print/print_units.h"

namespace kv {

QList<SurfaceOp> RecordingSurface::Ops(OpKind kind) const
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops_)
        if (op.kind == kind) out.append(op);
    return out;
}

QList<SurfaceOp> RecordingSurface::TextOps() const
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops_)
        if (op.kind == OpKind::PrintText || op.kind == OpKind::PrintLine) out.append(op);
    return out;
}

double RecordingSurface::ModelTextWidth(const QString& text, double points)
{
    // Half an em per CP932 byte.
    return Cp932ByteLength(text) * PointsToMm(points) / 2;
}

double RecordingSurface::ModelLineHeight(double points) { return PointsToMm(points); }

QSizeF RecordingSurface::MeasureText(const QString& text, const SurfaceFont& font) const
{
    return QSizeF(ModelTextWidth(text, font.size), ModelLineHeight(font.size));
}

}  // namespace kv
