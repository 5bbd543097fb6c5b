#pragma once
// The Go position string: one character per point in cell-number order, "B" a black
// stone, "W" a white stone, "_" an empty point.

#include <QChar>
#include <QString>

#include <optional>

namespace kv {

inline constexpr int kGoPoints = 19 * 19;
inline constexpr QChar kBlackStone{u'B'};
inline constexpr QChar kWhiteStone{u'W'};
inline constexpr QChar kNoStone{u'_'};

// 361 "_".
QString EmptyGoPosition();
// The character of point 1 .. 361; nullopt beyond the board or the string.
std::optional<QChar> StoneAt(const QString& position, int point);

}  // namespace kv
