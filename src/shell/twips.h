#pragma once
// Where the main window goes on the screens, in twips (TwipScale: twips_geometry).

#include "platform/startup.h"  // ScreenTwips
#include "print/dialogs/twips_geometry.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kv {

// Where a frame of frameSize goes when its top-left was stored at wanted (pixels):
// there, when enough of its title bar lies on one of the screens to grab it; else
// centred on the primary screen (at its top-left when it does not fit).
QPoint ReachableFramePosition(QPoint wanted, QSize frameSize, const QList<QRect>& screens,
                              const QRect& primary);

// What start-up needs to centre a window: the screen's size and the window's outer
// size, in twips.
ScreenTwips ScreenTwipsOf(const QWidget& window);

}  // namespace kv
