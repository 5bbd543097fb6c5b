#include "records/card_search.h"

#include "records/card_filter.h"
#include "records/card_line_hash.h"
#include "records/card_list.h"
#include "records/card_load.h"
#include "records/record_messages.h"
#include "records/show_final_position.h"

namespace kv {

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

}  // namespace kv
