#include "records/list_keys.h"

#include "records/card_actions.h"

#include <algorithm>

namespace kv {

namespace {

QString SecondCharacter(const QList<CardListEntry>& entries, int index)
{
    if (index < 0 || index >= entries.size()) return QString();
    return entries.at(index).title.mid(1, 1);
}

void ShowAndFocus(RecordWindowState& state, RecordUi& ui)
{
    ShowSelectedCard(state, ui);
    ui.view.FocusList();
}

}  // namespace

int GroupJumpTarget(const QList<CardListEntry>& entries, int selected, bool forward)
{
    const QString c = SecondCharacter(entries, selected);
    const int count = static_cast<int>(entries.size());
    if (forward) {
        for (int i = selected + 1; i < count; ++i) {
            if (SecondCharacter(entries, i) != c) return i;
        }
    } else {
        for (int i = std::min(selected, count) - 1; i >= 0; --i) {
            if (SecondCharacter(entries, i) != c) return i;
        }
    }
    return selected;
}

bool ListKeyDown(ListKey key, bool shiftAlone, RecordWindowState& state, RecordUi& ui)
{
    switch (key) {
    case ListKey::Enter:
        ShowAndFocus(state, ui);
        return true;
    case ListKey::Delete:
        DeleteSelectedCard(state, ui);
        ui.view.FocusList();
        return true;
    case ListKey::Up:
    case ListKey::Down:
        if (shiftAlone) ShowSelectedCard(state, ui);
        return false;
    case ListKey::Left:
    case ListKey::Right:
    case ListKey::Space: {
        const int target = GroupJumpTarget(state.listEntries, state.selectedEntry, key != ListKey::Left);
        if (target != state.selectedEntry) {
            state.selectedEntry = target;
            ui.view.SelectionChanged();
        }
        if (shiftAlone) ShowSelectedCard(state, ui);
        return true;
    }
    case ListKey::Other:
        return false;
    }
    return false;
}

void ListDoubleClick(RecordWindowState& state, RecordUi& ui)
{
    ShowAndFocus(state, ui);
}

}  // namespace kv
