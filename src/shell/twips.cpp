#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace kv {

namespace {

int Scaled(int value, double numerator, double denominator)
{
    return static_cast<int>(std::lround(value * numerator / denominator));
}

}  // namespace

int TwipScale::ToPixelsX(int twips) const { return Scaled(twips, dpiX, kTwipsPerInch); }
int TwipScale::ToPixelsY(int twips) const { return Scaled(twips, dpiY, kTwipsPerInch); }
int TwipScale::ToTwipsX(int pixels) const { return Scaled(pixels, kTwipsPerInch, dpiX); }
int TwipScale::ToTwipsY(int pixels) const { return Scaled(pixels, kTwipsPerInch, dpiY); }

TwipScale TwipScaleOf(const QScreen* screen)
{
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    TwipScale scale;
    if (screen != nullptr && screen->logicalDotsPerInchX() > 0 &&
        screen->logicalDotsPerInchY() > 0) {
        scale.dpiX = screen->logicalDotsPerInchX();
        scale.dpiY = screen->logicalDotsPerInchY();
    }
    return scale;
}

ScreenTwips ScreenTwipsOf(const QWidget& window)
{
    const QScreen* screen = window.screen();
    const TwipScale scale = TwipScaleOf(screen);
    ScreenTwips result;
    if (screen != nullptr) {
        result.screenWidth = scale.ToTwipsX(screen->geometry().width());
        result.screenHeight = scale.ToTwipsY(screen->geometry().height());
    }
    const QRect outer = window.frameGeometry();
    result.windowWidth = scale.ToTwipsX(outer.width());
    result.windowHeight = scale.ToTwipsY(outer.height());
    return result;
}

}  // namespace kv
