#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// The strip of a frame that holds its title bar, and how much of it must be on a
// screen for the user to grab it.
constexpr int kTitleBarHeight = 24;
constexpr int kGrabWidth = 64;

}  // namespace

QPoint ReachableFramePosition(QPoint wanted, QSize frameSize, const QList<QRect>& screens,
                              const QRect& primary)
{
    const QRect titleBar(wanted, QSize(std::max(1, frameSize.width()), kTitleBarHeight));
    const int grabWidth = std::min(kGrabWidth, titleBar.width());
    for (const QRect& screen : screens) {
        const QRect onScreen = titleBar.intersected(screen);
        if (onScreen.width() >= grabWidth && onScreen.height() >= kTitleBarHeight / 2) {
            return wanted;
        }
    }
    if (primary.isEmpty()) return wanted;
    const QPoint centred(primary.x() + (primary.width() - frameSize.width()) / 2,
                         primary.y() + (primary.height() - frameSize.height()) / 2);
    return QPoint(std::max(primary.x(), centred.x()), std::max(primary.y(), centred.y()));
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
