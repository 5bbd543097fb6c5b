#include "print/dialogs/twips_geometry.h"

#include "platform/startup.h"  // kTwipsPerInch

#include <QGuiApplication>
#include <QScreen>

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

double PixelsPerTwip(const QWidget& widget) { return widget.logicalDpiY() / kTwipsPerInch; }

QRect TwipsToPixels(int left, int top, int width, int height, double pixelsPerTwip)
{
    const auto px = [pixelsPerTwip](int twips) { return int(std::lround(twips * pixelsPerTwip)); };
    return QRect(px(left), px(top), px(width), px(height));
}

QRect ScreenRect(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace kv
