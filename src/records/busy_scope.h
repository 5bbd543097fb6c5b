#pragma once
// The busy bracket of the record actions: the window is disabled and shows the wait
// cursor for the duration of an action, and is restored on every way out of it.

namespace kv {

class BusyHook {
public:
    virtual ~BusyHook() = default;

protected:
    // true: disable the window and show the wait cursor; false: restore both.
    virtual void SetBusy(bool busy) = 0;

private:
    friend class BusyScope;
    int depth_ = 0;
};

// Busy from construction to destruction. Nested scopes (an action that fills the list)
// bracket only once: the hook sees one true and one false.
class BusyScope {
public:
    explicit BusyScope(BusyHook& hook) : hook_(hook)
    {
        if (hook_.depth_++ == 0) hook_.SetBusy(true);
    }
    ~BusyScope()
    {
        if (--hook_.depth_ == 0) hook_.SetBusy(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyHook& hook_;
};

}  // namespace kv
