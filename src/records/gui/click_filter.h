#pragma once
// Clicks on a control that has no click of its own (the record button Image1, the
// "日時" label): a left button pressed and released over the control.

#include <QObject>

#include <functional>

namespace kv {

class ClickFilter : public QObject {
public:
    // Watches `control` and is owned by it.
    static void Install(QWidget* control, std::function<void()> clicked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickFilter(QWidget* control, std::function<void()> clicked);

    std::function<void()> clicked_;
    bool pressed_ = false;
};

}  // namespace kv
