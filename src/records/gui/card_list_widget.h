#pragma once
// The card list List1 as a list box, and the event filters the record window puts on
// its controls: the keys of the list, and clicks on controls that have no click of
// their own.

#include "records/card_list.h"
#include "records/record_window_state.h"

#include <QList>
#include <QObject>

#include <functional>
#include <utility>

class QKeyEvent;
class QListWidget;
class QWidget;

namespace kv {

// The entries of List1, and which one is selected.

// Replaces the entries in one batch (no repaint per entry): the text of each is the
// entry's title, its item data (Qt::UserRole) the card number. The entries are laid out
// as of one height.
void FillListWidget(QListWidget& list, const QList<CardListEntry>& entries);

// The selected row, -1 when none is.
int SelectedRow(const QListWidget& list);
// Selects row (none for -1) and scrolls it into view.
void SelectRow(QListWidget& list, int row);

// The keys of the card list List1, taken before the list box acts on them: each key
// press of the list is handed to onKey, and the list box sees it only when onKey
// returns false.

// The list action of a Qt key: Return and keypad Enter are Enter.
ListKey ListKeyOf(int qtKey);
// Shift is the only modifier held (the keypad flag does not count).
bool ShiftAlone(const QKeyEvent& event);

class ListKeyFilter : public QObject {
public:
    using OnKey = std::function<bool(ListKey key, bool shiftAlone)>;

    ListKeyFilter(OnKey onKey, QObject* parent) : QObject(parent), onKey_(std::move(onKey)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OnKey onKey_;
};

// Clicks on a control that has no click of its own (the record button Image1, the
// "日時" label): a left button pressed and released over the control.

class ClickFilter : public QObject {
public:
    // Watches `control` and is owned by it.
    static void Install(QWidget* control, std::function<void()> clicked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickFilter(QWidget* control, std::function<void()> clicked);

    std::function<void()> clicked_;
    bool pressed_ = false;
};

}  // namespace kv
