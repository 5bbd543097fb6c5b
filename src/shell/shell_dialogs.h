#pragma once
// The user dialogs of the main window: those of the core plus a message box with a
// title of its own (the About box), which the core never needs.

#include "platform/user_dialogs.h"

namespace kv {

class ShellDialogs : public UserDialogs {
public:
    virtual void InformTitled(const QString& title, const QString& message, int style) = 0;
};

}  // namespace kv
