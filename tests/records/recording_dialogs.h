#pragma once
// Dialogs for record tests: every message is recorded with its style; confirmations
// answer as scripted.

#include "platform/user_dialogs.h"

#include <QList>
#include <QString>

namespace kv::test {

struct RecordedMessage {
    QString message;
    int style = 0;
    bool operator==(const RecordedMessage&) const = default;
};

class RecordingDialogs : public UserDialogs {
public:
    QList<RecordedMessage> shown;
    bool confirmAnswer = true;

    void Inform(const QString& message, int style) override { shown.append({message, style}); }
    bool Confirm(const QString& message, int style) override
    {
        shown.append({message, style});
        return confirmAnswer;
    }
    QString ChooseFile(const FileDialogRequest&) override { return {}; }
};

}  // namespace kv::test
