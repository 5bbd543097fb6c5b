#pragma once
// Window geometry in twips: 1440 per inch at the screen's logical resolution.

#include "platform/startup.h"  // kTwipsPerInch, ScreenTwips

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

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

// Where a frame of frameSize goes when its top-left was stored at wanted (pixels):
// there, when enough of its title bar lies on one of the screens to grab it; else
// centred on the primary screen (at its top-left when it does not fit).
QPoint ReachableFramePosition(QPoint wanted, QSize frameSize, const QList<QRect>& screens,
                              const QRect& primary);

// What start-up needs to centre a window: the screen's size and the window's outer
// size, in twips.
ScreenTwips ScreenTwipsOf(const QWidget& window);

}  // namespace kv
