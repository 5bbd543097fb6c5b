#include "records/gui/board_drag.h"

#include <QCoreApplication>
#include <QStringList>

namespace kv {

namespace {

// Process and window, so that a drag from another copy of the program or from another
// record window is not taken for one of this window.
QString OwnerToken(const void* owner)
{
    return QStringLiteral("%1:%2")
        .arg(QCoreApplication::applicationPid())
        .arg(reinterpret_cast<quintptr>(owner));
}

}  // namespace

std::unique_ptr<QMimeData> BoardDragData(const Drag& drag, const void* owner)
{
    auto data = std::make_unique<QMimeData>();
    const QString payload = QStringList{TagOf(drag.source), QString::number(drag.picked),
                                        OwnerToken(owner)}
                                .join(u' ');
    data->setData(kBoardDragMimeType, payload.toUtf8());
    return data;
}

std::optional<Drag> BoardDragOf(const QMimeData& data, const void* owner)
{
    if (!data.hasFormat(kBoardDragMimeType)) return std::nullopt;
    const QStringList parts = QString::fromUtf8(data.data(kBoardDragMimeType)).split(u' ');
    if (parts.size() != 3 || parts[2] != OwnerToken(owner)) return std::nullopt;
    const std::optional<DragSource> source = DragSourceFromTag(parts[0]);
    bool ok = false;
    const int picked = parts[1].toInt(&ok);
    if (!source || !ok) return std::nullopt;
    return Drag{*source, picked};
}

}  // namespace kv
