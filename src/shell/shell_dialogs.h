#pragma once
// The user dialogs of the main window: those of the core plus a message box with a
// title of its own (the About box), which the core never needs. The interface stands
// alone so that tests without widgets can script it; dialogs.h shows it on screen.

#include "platform/user_dialogs.h"

namespace kv {

class ShellDialogs : public UserDialogs {
public:
    virtual void InformTitled(const QString& title, const QString& message, int style) = 0;
};

}  // namespace kv
