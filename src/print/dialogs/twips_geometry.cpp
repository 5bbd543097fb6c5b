#include "print/dialogs/twips_geometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace kv {

double PixelsPerTwip(const QWidget& widget) { return widget.logicalDpiY() / 1440.0; }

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
