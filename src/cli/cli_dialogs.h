#pragma once
// The user of kvcard is the command line: messages go to standard error, every
// confirmation is taken as given (the command itself was the request), and there is
// no file chooser.

#include "platform/user_dialogs.h"

#include <cstdio>

namespace kv::cli {

class CliDialogs : public UserDialogs {
public:
    void Inform(const QString& message, int) override
    {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
    bool Confirm(const QString&, int) override { return true; }
    QString ChooseFile(const FileDialogRequest&) override { return QString(); }
};

}  // namespace kv::cli
