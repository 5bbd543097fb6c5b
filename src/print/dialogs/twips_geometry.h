#pragma once
// Window geometry in twips, 1440 per inch at the screen's logical resolution: the scale
// of a screen for the main and record windows, rectangles of the print windows, and the
// millimetre scale of the preview pictures (56.693 twips per mm).

#include <QRect>
#include <QWidget>

class QScreen;

namespace kv {

struct TwipScale {
    double dpiX = 96.0;
    double dpiY = 96.0;

    int ToPixelsX(int twips) const;
    int ToPixelsY(int twips) const;
    int ToTwipsX(int pixels) const;
    int ToTwipsY(int pixels) const;
};

// The scale of a screen; the primary screen's when screen is null.
TwipScale TwipScaleOf(const QScreen* screen);

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Pixels per twip at the widget's logical vertical resolution.
double PixelsPerTwip(const QWidget& widget);

// A rectangle in twips (left, top, width, height) in pixels at that many pixels a twip.
QRect TwipsToPixels(int left, int top, int width, int height, double pixelsPerTwip);

// The whole rectangle of the widget's screen (the primary screen's when it has none).
QRect ScreenRect(const QWidget& widget);

}  // namespace kv
