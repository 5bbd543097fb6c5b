#include "print/surface_op.h"

namespace kv {

namespace {

QString Point(QPointF p)
{
    return QStringLiteral("(%1,%2)").arg(p.x(), 0, 'g', 6).arg(p.y(), 0, 'g', 6);
}

QString Hex(qint64 rgb) { return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')); }

}  // namespace

QString OpKindName(OpKind kind)
{
    switch (kind) {
    case OpKind::DrawLine: return QStringLiteral("DrawLine");
    case OpKind::DrawBox: return QStringLiteral("DrawBox");
    case OpKind::FillBox: return QStringLiteral("FillBox");
    case OpKind::DrawCircle: return QStringLiteral("DrawCircle");
    case OpKind::PrintText: return QStringLiteral("PrintText");
    case OpKind::PrintLine: return QStringLiteral("PrintLine");
    case OpKind::StartPage: return QStringLiteral("StartPage");
    case OpKind::EndPage: return QStringLiteral("EndPage");
    case OpKind::EndRun: return QStringLiteral("EndRun");
    case OpKind::NewSheet: return QStringLiteral("NewSheet");
    case OpKind::EndJob: return QStringLiteral("EndJob");
    case OpKind::ClearPage: return QStringLiteral("ClearPage");
    case OpKind::ShowPage: return QStringLiteral("ShowPage");
    }
    return QString();
}

QString DescribeOp(const SurfaceOp& op)
{
    QString out = OpKindName(op.kind);
    switch (op.kind) {
    case OpKind::DrawLine:
    case OpKind::DrawBox:
    case OpKind::FillBox:
        out += QStringLiteral(" style %1 %2-%3 rgb %4 width %5")
                   .arg(op.style).arg(Point(op.from), Point(op.to), Hex(op.rgb)).arg(op.drawWidth);
        break;
    case OpKind::DrawCircle:
        out += QStringLiteral(" %1 r %2 rgb %3 width %4")
                   .arg(Point(op.from)).arg(op.radius).arg(Hex(op.rgb)).arg(op.drawWidth);
        if (op.filled) out += QStringLiteral(" fill ") + Hex(op.fillRgb);
        break;
    case OpKind::PrintText:
    case OpKind::PrintLine:
        out += QStringLiteral(" \"%1\" %2-%3 %4 %5pt%6 rgb %7")
                   .arg(op.text, Point(op.from), Point(op.to), op.font.name)
                   .arg(op.font.size)
                   .arg(op.font.bold ? QStringLiteral(" bold") : QString(), Hex(op.rgb));
        break;
    default:
        break;
    }
    return out;
}

}  // namespace kv
