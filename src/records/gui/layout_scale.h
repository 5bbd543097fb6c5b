#pragma once
// One scale for a whole record window: the design size, in twips, fills the window's
// current size with its aspect kept; geometry and fonts grow and shrink together.

#include <QRect>
#include <QSize>

namespace kv {

inline constexpr double kTwipsPerInch = 1440.0;

struct LayoutScale {
    double pixelsPerTwip = 0;
    // Font sizes in points are multiplied by this: 1 when the window is exactly its
    // design size at the screen's logical resolution.
    double fontFactor = 0;
};

// The smaller of the two axis ratios. logicalDpi converts twips to pixels at 100 %.
LayoutScale ScaleToFill(QSize designTwips, QSize available, double logicalDpi);

// A rectangle in twips as pixels; edges are rounded, so controls that touch in the
// design still touch.
QRect ScaledRect(const QRect& twips, double pixelsPerTwip);

}  // namespace kv
