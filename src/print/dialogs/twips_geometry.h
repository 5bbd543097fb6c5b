#pragma once
// Window geometry of the print windows: twips (1440 per inch at the screen's logical
// resolution) and the millimetre scale of the preview pictures (56.693 twips per mm).

#include <QRect>
#include <QWidget>

namespace kv {

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Pixels per twip at the widget's logical vertical resolution.
double PixelsPerTwip(const QWidget& widget);

// A rectangle in twips (left, top, width, height) in pixels at that many pixels a twip.
QRect TwipsToPixels(int left, int top, int width, int height, double pixelsPerTwip);

// The whole rectangle of the widget's screen (the primary screen's when it has none).
QRect ScreenRect(const QWidget& widget);

}  // namespace kv
