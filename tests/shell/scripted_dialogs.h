#pragma once
// Dialogs for tests: every message is recorded instead of shown.

#include "shell/shell_dialogs.h"

#include <functional>
#include <vector>

namespace kv::test {

struct ShownMessage {
    QString title;  // empty: the program's default title
    QString message;
    int style = 0;
};

class ScriptedDialogs : public ShellDialogs {
public:
    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage&)> onShow;  // runs while the "box" is up
    bool confirmAnswer = true;

    void Inform(const QString& message, int style) override { Record({{}, message, style}); }
    bool Confirm(const QString& message, int style) override
    {
        Record({{}, message, style});
        return confirmAnswer;
    }
    QString ChooseFile(const FileDialogRequest&) override { return {}; }
    void InformTitled(const QString& title, const QString& message, int style) override
    {
        Record({title, message, style});
    }

private:
    void Record(const ShownMessage& m)
    {
        shown.push_back(m);
        if (onShow) onShow(m);
    }
};

}  // namespace kv::test
