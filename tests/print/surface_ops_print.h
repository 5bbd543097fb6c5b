#pragma once
// Readable failure output for recorded surface operations.

#include "print/drawing_surface.h"

#include <QList>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {

inline void PrintTo(const SurfaceOp& op, std::ostream* os) { *os << DescribeOp(op).toStdString(); }

// "StartPage NewSheet EndPage ..." of the operations of the given kinds.
template <typename Pred>
QString KindsOf(const QList<SurfaceOp>& ops, Pred keep)
{
    QStringList names;
    for (const SurfaceOp& op : ops)
        if (keep(op.kind)) names << OpKindName(op.kind);
    return names.join(u' ');
}

inline bool IsPageKind(OpKind kind) { return kind >= OpKind::StartPage; }

}  // namespace kv
