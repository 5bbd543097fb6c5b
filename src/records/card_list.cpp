#include "records/card_list.h"

#include "platform/paths.h"
#include "records/card.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_file.h"
#include "records/game_type.h"

#include <algorithm>

namespace kv {

bool CategoryInGroup(const QString& groupList, const QString& category)
{
    return (groupList + QLatin1Char(',')).contains(category + QLatin1Char(','));
}

bool FilterShowsCard(const QString& w, const QString& c, const QString& flags,
                     const QList<CategoryGroup>& groups)
{
    if (w == kFilterOthers) {
        if (c == kFilterOthers) return true;
        for (const CategoryGroup& g : groups) {
            if (!g.title.isEmpty() && CategoryInGroup(g.list, c)) return false;
        }
        return true;
    }
    if (w == kFilterAll || w == c) return true;
    if (w == kFilterAttention) return flags.size() > 2 && flags.at(2) == QLatin1Char('1');
    for (const CategoryGroup& g : groups) {
        if (!g.title.isEmpty() && g.title == w && CategoryInGroup(g.list, c)) return true;
    }
    return false;
}

QString RecordWindowTitle(const RecordWindowState& state)
{
    return ConstantsOf(state.game).titlePrefix + LongNameOf(state.dataFilePath);
}

bool FillCardList(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    const QString w = state.filterEntries.value(state.filterIndex).trimmed();
    state.windowTitle = RecordWindowTitle(state);
    state.listEntries.clear();
    state.selectedEntry = -1;

    const QString error = ReadCardLines(state.dataFilePath, [&](const CardFileLine& line) {
        // Fields 1, 2 and 4 are all the list needs.
        const QStringList f = SplitLeadingFields(line.text, 4);
        if (FilterShowsCard(w, f.value(1).trimmed(), f.value(3), state.groups)) {
            if (line.number == state.cardNumber)
                state.selectedEntry = static_cast<int>(state.listEntries.size());
            state.listEntries.append({f.value(0), line.number, CardLineHash(line.bytes)});
        }
        return true;
    });
    if (!error.isEmpty()) {
        state.listEntries.clear();
        state.selectedEntry = -1;
    }
    ui.view.ListChanged();
    if (!error.isEmpty()) ui.dialogs.Inform(error, kStyleExclamation);
    return error.isEmpty();
}

void ChooseFilter(RecordWindowState& state, int filterIndex, RecordUi& ui)
{
    BusyScope busy(ui.view);
    state.filterIndex = filterIndex;
    FillCardList(state, ui);
}

namespace {

int EntryOf(const RecordWindowState& state, const CardFileLine& line)
{
    const quint64 hash = CardLineHash(line.bytes);
    for (qsizetype i = 0; i < state.listEntries.size(); ++i) {
        const CardListEntry& e = state.listEntries.at(i);
        if (e.cardNumber == line.number && e.lineHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// The hit's entry in the list of all cards. The list is read again only when the
// filter changes or the list no longer shows the line as it is now.
void SelectHit(RecordWindowState& state, const CardFileLine& line, RecordUi& ui)
{
    if (state.filterIndex != kFilterAllIndex) {
        state.filterIndex = kFilterAllIndex;
        FillCardList(state, ui);
    }
    int entry = EntryOf(state, line);
    if (entry < 0) {
        FillCardList(state, ui);
        entry = EntryOf(state, line);
    }
    state.selectedEntry = entry;
    ui.view.SelectionChanged();
}

}  // namespace

bool LineMatchesSearch(const QString& lineText, const QString& upperText)
{
    return lineText.toUpper().contains(upperText);
}

SearchHit FindCardLine(const QString& path, const QString& text, int from)
{
    SearchHit hit;
    const QString upper = text.toUpper();
    hit.error = ReadCardLines(path, [&](const CardFileLine& line) {
        if (line.number < from || !LineMatchesSearch(line.text, upper)) return true;
        hit.found = true;
        hit.line = line;
        return false;
    });
    if (!hit.error.isEmpty()) hit.found = false;
    return hit;
}

void SearchCards(RecordWindowState& state, RecordUi& ui)
{
    state.searchStart = 0;
    state.searchText.clear();
    for (;;) {
        const int command = ui.dialogs.AskSearch(state.searchText);
        if (command < 0) return;
        if (command == 0) state.searchStart = 0;

        BusyScope busy(ui.view);
        const SearchHit hit = FindCardLine(state.dataFilePath, state.searchText, state.searchStart);
        if (!hit.error.isEmpty()) {
            ui.dialogs.Inform(hit.error, kStyleExclamation);
            return;
        }
        if (!hit.found) {
            ui.dialogs.Inform(kSearchEndMessage, kStyleOk);
            return;
        }
        state.searchStart = hit.line.number + 1;
        state.lastHit = hit.line.number;
        SelectHit(state, hit.line, ui);
        LoadCardLine(state, hit.line);
        ShowFinalPosition(state);
        ui.view.CardChanged();
        ui.view.RefreshBoard();
        ui.view.FocusList();
    }
}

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
    case ListKey::Enter: ShowAndFocus(state, ui); return true;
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
        const int target =
            GroupJumpTarget(state.listEntries, state.selectedEntry, key != ListKey::Left);
        if (target != state.selectedEntry) {
            state.selectedEntry = target;
            ui.view.SelectionChanged();
        }
        if (shiftAlone) ShowSelectedCard(state, ui);
        return true;
    }
    case ListKey::Other: return false;
    }
    return false;
}

void ListDoubleClick(RecordWindowState& state, RecordUi& ui) { ShowAndFocus(state, ui); }

}  // namespace kv
