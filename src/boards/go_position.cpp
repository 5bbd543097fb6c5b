#include "boards/go_position.h"

namespace kv {

QString EmptyGoPosition()
{
    return QString(kGoPoints, kNoStone);
}

std::optional<QChar> StoneAt(const QString& position, int point)
{
    if (point < 1 || point > kGoPoints || point > position.size()) return std::nullopt;
    return position[point - 1];
}

}  // namespace kv
