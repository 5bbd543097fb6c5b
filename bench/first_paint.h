#pragma once
// Ends the process at the first paint of a chosen window: the whole-process measure of
// how long a program takes to show itself (bench/first_paint_process.py).

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>

namespace kv::bench {

class ExitAtFirstPaint : public QObject {
public:
    // isTarget: whether a widget being painted belongs to the window waited for.
    explicit ExitAtFirstPaint(std::function<bool(const QWidget*)> isTarget)
        : isTarget_(std::move(isTarget))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !exiting_ && watched->isWidgetType() &&
            isTarget_(static_cast<const QWidget*>(watched))) {
            exiting_ = true;
            // Once this paint has been done; the process ends at once, without the
            // teardown of its windows, alike for every program measured.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> isTarget_;
    bool exiting_ = false;
};

}  // namespace kv::bench
