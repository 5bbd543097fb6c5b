#pragma once
// The fourteen paper sizes: list caption, settings section and default layout.

#include <QString>

#include <array>

namespace kv {

inline constexpr int kPaperSizeCount = 14;

struct PaperSizeDefaults {
    int left;          // LEFT: binding margin, mm
    int width;         // WIDTH: right edge of the printing area, mm
    int height;        // HEIGHT, mm
    int headHeight;    // HEAD_HEIGHT: y of the title, mm
    int dataHeight;    // DATA_HEIGHT: y of the first body line, mm
    int footHeight;    // FOOT_HEIGHT: y of the footer line, mm
    int headFontSize;  // points
    int defaultFontSize;
    int dataFontSize;
};

struct PaperSize {
    int index;            // YOUSI value
    QString caption;      // caption in the paper list of the print options
    QString section;      // "SIZE_BIBLE" ...
    PaperSizeDefaults defaults;
};

// Indexed by paper-size index 0..13.
const std::array<PaperSize, kPaperSizeCount>& PaperSizes();
// nullptr for an index outside 0..13.
const PaperSize* PaperSizeAt(int index);
// The order in which the defaults step writes the size sections (as indices).
const std::array<int, kPaperSizeCount>& DefaultsWriteOrder();

}  // namespace kv
