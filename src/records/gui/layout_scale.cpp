/*
 * Computes one twips-to-pixels factor for a window and applies it to rectangles.
 */
#include "records/gui/layout_scale.h"

#include <algorithm>
#include <cmath>

namespace kv {

LayoutScale ScaleToFill(QSize designTwips, QSize available, double logicalDpi)
{
    LayoutScale scale;
    // Both factors stay 0 here, which also avoids dividing by zero.
    if (designTwips.width() <= 0 || designTwips.height() <= 0 || logicalDpi <= 0) return scale;
    const double rx = std::max(0, available.width()) / double(designTwips.width());
    const double ry = std::max(0, available.height()) / double(designTwips.height());
    // For 9525 x 5760 twips in 1270 x 576 pixels the ratios are 0.133 and 0.1; the smaller one
    // wins, so the height is filled and the width has room left.
    scale.pixelsPerTwip = std::min(rx, ry);
    scale.fontFactor = scale.pixelsPerTwip * kTwipsPerInch / logicalDpi;
    return scale;
}

QRect ScaledRect(const QRect& twips, double pixelsPerTwip)
{
    const auto edge = [pixelsPerTwip](int t) { return int(std::lround(t * pixelsPerTwip)); };
    const int left = edge(twips.x());
    const int top = edge(twips.y());
    // At 0.1, x 14 and width 12 give edges 1 and 3, so 2 pixels, where rounding the width alone
    // gives 1.
    return QRect(left, top, edge(twips.x() + twips.width()) - left,
                 edge(twips.y() + twips.height()) - top);
}

}  // namespace kv
