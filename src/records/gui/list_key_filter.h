#pragma once
// The keys of the card list List1, taken before the list box acts on them: each key
// press of the list is handed to onKey, and the list box sees it only when onKey
// returns false.

#include "records/card_list.h"

#include <QObject>

#include <functional>
#include <utility>

class QKeyEvent;

namespace kv {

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

}  // namespace kv
