#pragma once
// What the record actions need of their window: message boxes and choosers, the busy
// bracket, the clock, and notices of what changed in the state, so that the window
// only copies the state to its widgets.

#include "platform/user_dialogs.h"
#include "records/busy_scope.h"

#include <QDateTime>

#include <functional>

namespace kv {

class RecordView : public BusyHook {
public:
    // The card controls (state.card) and the category list (state.categoryEntries)
    // changed: show them.
    virtual void CardChanged() {}
    // The card list was filled again: state.listEntries, state.selectedEntry,
    // state.filterIndex and state.windowTitle.
    virtual void ListChanged() {}
    // Only state.selectedEntry moved.
    virtual void SelectionChanged() {}
    // Draw the board and move display from the card's fields and state.recording: the
    // slider's maximum and value, Lbl_tekazu, the record button and Timer1's interval.
    virtual void RefreshBoard() {}
    // Put the board and move display back to the empty card of the game.
    virtual void ResetBoard() {}
    // Give the card list the keyboard focus.
    virtual void FocusList() {}
};

struct RecordUi {
    UserDialogs& dialogs;
    RecordView& view;
    std::function<QDateTime()> now;  // the clock of the date fill; empty: the system clock

    QDateTime Now() const { return now ? now() : QDateTime::currentDateTime(); }
};

}  // namespace kv
