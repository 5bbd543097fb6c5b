#pragma once
// A record window for core tests: scripted dialogs, a view that logs what the actions
// tell the window, and a fixed clock.

#include "records/record_window_state.h"
#include "support/scripted_dialogs.h"

#include <QDateTime>
#include <QStringList>

namespace kv::test {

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
    void SetBusy(bool busy) override
    {
        log << (busy ? QStringLiteral("busy") : QStringLiteral("idle"));
    }
};

// A window that draws nothing and keeps no log, for loops that run the actions many
// times.
class QuietView : public RecordView {
protected:
    void SetBusy(bool) override {}
};

struct ScriptedUi {
    ScriptedDialogs dialogs;
    LoggingView view;
    QDateTime clock{QDate(2024, 3, 5), QTime(7, 8)};
    RecordUi ui{dialogs, view, [this] { return clock; }};
};

}  // namespace kv::test
