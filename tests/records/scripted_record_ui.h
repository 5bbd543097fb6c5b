#pragma once
// A record window for core tests: dialogs that answer from queues and record every
// message, a view that logs what the actions tell the window, and a fixed clock.

#include "records/record_ui.h"
#include "recording_dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace kv::test {

class ScriptedDialogs : public UserDialogs {
public:
    QList<RecordedMessage> shown;                 // Inform and Confirm, in order
    QList<bool> confirmAnswers;                   // taken in order; OK when empty
    QList<std::pair<int, QString>> searchAnswers; // command and typed text; -1 when empty
    QStringList searchTextsOffered;               // the text each search dialog showed
    QStringList chosenFiles;                      // taken in order; cancel when empty
    QList<FileDialogRequest> fileRequests;
    std::function<void()> onSearchDialog;         // called each time the dialog shows
    std::function<void()> onConfirm;              // called while a confirmation is open

    void Inform(const QString& message, int style) override { shown.append({message, style}); }
    bool Confirm(const QString& message, int style) override
    {
        shown.append({message, style});
        if (onConfirm) onConfirm();
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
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
};

class LoggingView : public RecordView {
public:
    QStringList log;  // busy, idle, card, list, select, board, reset, focus

    void CardChanged() override { log << QStringLiteral("card"); }
    void ListChanged() override { log << QStringLiteral("list"); }
    void SelectionChanged() override { log << QStringLiteral("select"); }
    void RefreshBoard() override { log << QStringLiteral("board"); }
    void ResetBoard() override { log << QStringLiteral("reset"); }
    void FocusList() override { log << QStringLiteral("focus"); }

    // Busy and idle strictly alternate, starting busy and ending idle.
    bool BusyBalanced() const
    {
        bool busy = false;
        for (const QString& entry : log) {
            if (entry == u"busy") {
                if (busy) return false;
                busy = true;
            } else if (entry == u"idle") {
                if (!busy) return false;
                busy = false;
            }
        }
        return !busy;
    }
    int BusyCount() const { return static_cast<int>(log.count(QStringLiteral("busy"))); }

protected:
    void SetBusy(bool busy) override { log << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); }
};

struct ScriptedUi {
    ScriptedDialogs dialogs;
    LoggingView view;
    QDateTime clock{QDate(2024, 3, 5), QTime(7, 8)};
    RecordUi ui{dialogs, view, [this] { return clock; }};
};

}  // namespace kv::test
