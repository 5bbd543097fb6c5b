/*
 * Gives a widget a left-click callback by watching its press and release events; Install creates
 * the filter, the press arms it and a release inside the widget fires it.
 */
#include "records/gui/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace kv {

ClickFilter::ClickFilter(QWidget* control, std::function<void()> clicked)
    : QObject(control), clicked_(std::move(clicked))
{
    control->installEventFilter(this);
}

void ClickFilter::Install(QWidget* control, std::function<void()> clicked)
{
    // The pointer is not kept: the constructor makes control the QObject parent, which deletes the
    // filter with it.
    new ClickFilter(control, std::move(clicked));
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return true;
    }
    const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = pressed_ && inside;
    pressed_ = false;
    if (click) clicked_();
    return true;
}

}  // namespace kv
