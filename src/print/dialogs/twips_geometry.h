#pragma once
// Window geometry of the print windows: twips (1440 per inch at the screen's logical
// resolution) and the millimetre scale of the preview pictures (56.693 twips per mm).

#include <QRect>
#include <QWidget>

namespace kv {

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Pixels per twip for the widget's screen, times an extra factor.
double PixelsPerTwip(const QWidget& widget);

// A rectangle in twips (left, top, width, height) in pixels at that many pixels a twip.
QRect TwipsToPixels(int left, int top, int width, int height, double pixelsPerTwip);

// The screen's available rectangle for the widget (the primary screen when it has none).
QRect ScreenRect(const QWidget& widget);

}  // namespace kv
