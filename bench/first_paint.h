#pragma once
// Ends the process at the first paint of a chosen window: the whole-process measure of
// how long a program takes to show itself (bench/first_paint_process.py). The moment
// the paint is done goes to standard output as CLOCK_MONOTONIC nanoseconds, the clock
// the starting script reads before it starts the program: the measure ends there, not
// when the process has been torn down, which no user waits for.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::function<bool(const QWidget*)> isTarget_;
    bool exiting_ = false;
};

}  // namespace kv::bench
