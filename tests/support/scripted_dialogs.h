#pragma once
// The user for tests: every message box is recorded instead of shown, questions,
// file choosers and the search dialog answer from scripts. It stands in for the core's
// UserDialogs and for the main window's ShellDialogs (the titled About box).

#include "platform/user_dialogs.h"
#include "shell/shell_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace kv::test {

struct RecordedMessage {
    RecordedMessage() = default;
    RecordedMessage(QString text, int messageStyle, QString messageTitle = {})
        : message(std::move(text)), style(messageStyle), title(std::move(messageTitle))
    {
    }

    QString message;
    int style = 0;
    QString title;  // empty: the program's default title
    bool operator==(const RecordedMessage&) const = default;
};

class ScriptedDialogs : public ShellDialogs {
public:
    QList<RecordedMessage> shown;  // every message box, in order
    QList<bool> confirmAnswers;    // taken in order; confirmAnswer when empty
    bool confirmAnswer = true;
    QList<std::pair<int, QString>> searchAnswers;  // command and typed text; -1 when empty
    QStringList searchTextsOffered;                // the text each search dialog showed
    QStringList chosenFiles;                       // taken in order; cancel when empty
    QList<FileDialogRequest> fileRequests;
    std::function<void(const RecordedMessage&)> onShow;  // runs while the box is up
    std::function<void()> onConfirm;                     // runs while a confirmation is open
    std::function<void()> onSearchDialog;                // runs each time the search dialog shows

    // The texts of the messages, in order.
    QStringList Messages() const
    {
        QStringList texts;
        for (const RecordedMessage& m : shown) texts << m.message;
        return texts;
    }

    void Inform(const QString& message, int style) override { Record({message, style, {}}); }
    void InformTitled(const QString& title, const QString& message, int style) override
    {
        Record({message, style, title});
    }
    bool Confirm(const QString& message, int style) override
    {
        Record({message, style, {}});
        if (onConfirm) onConfirm();
        return confirmAnswers.isEmpty() ? confirmAnswer : confirmAnswers.takeFirst();
    }
    QString ChooseFile(const FileDialogRequest& request) override
    {
        fileRequests.append(request);
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }
    int AskSearch(QString& searchText) override
    {
        searchTextsOffered.append(searchText);
        if (onSearchDialog) onSearchDialog();
        if (searchAnswers.isEmpty()) return -1;
        const auto [command, text] = searchAnswers.takeFirst();
        searchText = text;
        return command;
    }

private:
    void Record(const RecordedMessage& m)
    {
        shown.append(m);
        if (onShow) onShow(m);
    }
};

}  // namespace kv::test
