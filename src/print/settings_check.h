#pragma once
// The print settings checked before anything is drawn: a value no page can be laid
// out with is named by its key and section, and nothing is printed.

#include "print/print_settings.h"

#include <QString>

namespace kv {

// Longest length and largest font a setting may give: beyond them the value is a
// slip of the keyboard, not a page (A3 is 420 mm high).
inline constexpr int kLongestSettingMm = 1000;
inline constexpr double kLargestFontPoints = 200;

// Empty when the settings can lay out a page. Otherwise the message for the user,
// naming the first wrong key and its section: a paper size outside 0..13 (YOUSI), an
// unprintable frame below 0 or above 30 mm (YOHAKU), a card width or height of 0 or
// less or above the longest length (WIDTH, HEIGHT), a binding margin below 0 or not
// less than the width (LEFT), a title top or data top below 0 or beyond the longest
// length (HEAD_HEIGHT, DATA_HEIGHT), a footer line not below the data top
// (FOOT_HEIGHT), a font size of 0 or less or above the largest font.
QString CheckPrintSettings(const PrintSettings& settings);

}  // namespace kv
