#include "boards/board_edit.h"

namespace kv {

std::optional<DragSource> DragSourceFromTag(QStringView tag)
{
    if (tag == u"_") return DragSource::Board;
    if (tag == u"V") return DragSource::TopHand;
    if (tag == u"A") return DragSource::BottomHand;
    return std::nullopt;
}

QString TagOf(DragSource source)
{
    switch (source) {
    case DragSource::Board: return QStringLiteral("_");
    case DragSource::TopHand: return QStringLiteral("V");
    case DragSource::BottomHand: return QStringLiteral("A");
    }
    return QString();
}

std::optional<Side> HandSideOf(DragSource source)
{
    switch (source) {
    case DragSource::Board: return std::nullopt;
    case DragSource::TopHand: return Side::Top;
    case DragSource::BottomHand: return Side::Bottom;
    }
    return std::nullopt;
}

DragSource HandSource(Side side)
{
    return side == Side::Top ? DragSource::TopHand : DragSource::BottomHand;
}

}  // namespace kv
