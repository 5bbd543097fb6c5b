#pragma once
// The two sides of a Shogi or Chess board and their letters in position strings and
// move entries. The bottom side moves first.

#include <QChar>

#include <optional>

namespace kv {

enum class Side { Top = 0, Bottom = 1 };

inline constexpr QChar kTopLetter{u'V'};     // sits at the top, symbol points down
inline constexpr QChar kBottomLetter{u'A'};  // sits at the bottom
inline constexpr QChar kNoSideLetter{u'_'};

constexpr std::optional<Side> SideOfLetter(QChar letter)
{
    if (letter == kTopLetter) return Side::Top;
    if (letter == kBottomLetter) return Side::Bottom;
    return std::nullopt;
}

constexpr QChar LetterOf(Side side)
{
    return side == Side::Top ? kTopLetter : kBottomLetter;
}

}  // namespace kv
