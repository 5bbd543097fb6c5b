#pragma once
// The user dialogs of a record window. A busy window shows the wait cursor; a message
// or chooser that opens meanwhile is answered with the normal pointer, so that the
// program does not look hung while it waits for the user.

#include "platform/user_dialogs.h"

namespace kv {

class PointerWhileAsking : public UserDialogs {
public:
    // busy: the window's busy state, read each time a dialog opens.
    PointerWhileAsking(UserDialogs& dialogs, const bool& busy) : dialogs_(dialogs), busy_(busy) {}

    void Inform(const QString& message, int style) override;
    bool Confirm(const QString& message, int style) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    int AskSearch(QString& searchText) override;

private:
    UserDialogs& dialogs_;
    const bool& busy_;
};

}  // namespace kv
