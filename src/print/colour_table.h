#pragma once
// Colour numbers of the print settings and their RGB values. RGB values keep the
// stored layout 0x00BBGGRR (red in the low byte), as "&H" numbers in the settings do.

#include <QtGlobal>

namespace kv {

inline constexpr qint64 kRainbowColour = 18;
inline constexpr qint64 kPastelColour = 19;

inline constexpr qint64 Rgb(int red, int green, int blue)
{
    return qint64(red) | (qint64(green) << 8) | (qint64(blue) << 16);
}
inline constexpr int RedOf(qint64 rgb) { return int(rgb & 0xFF); }
inline constexpr int GreenOf(qint64 rgb) { return int((rgb >> 8) & 0xFF); }
inline constexpr int BlueOf(qint64 rgb) { return int((rgb >> 16) & 0xFF); }

// The colour table with its two cycling entries. One table serves the whole run
// (printer and preview alike), so rainbow and pastel colours continue from one
// line, card and page to the next.
class ColourTable {
public:
    // 0..17: table entry; 18: next rainbow colour; 19: next pastel colour;
    // -1..-6: rainbow entry 1..6; any other number is an RGB value, returned as is.
    qint64 ColourOf(qint64 number);

    int RainbowCounter() const { return rainbow_; }
    int PastelCounter() const { return pastel_; }

private:
    int rainbow_ = 0;  // 1..6 once used
    int pastel_ = 0;   // 1..9 once used
};

}  // namespace kv
