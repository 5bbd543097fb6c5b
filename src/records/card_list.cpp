#include "records/card_list.h"

#include "platform/paths.h"
#include "records/card_file.h"
#include "records/card_filter.h"
#include "records/card_line_hash.h"
#include "records/game_constants.h"
#include "records/split_card_line.h"

namespace kv {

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
            if (line.number == state.cardNumber) state.selectedEntry = static_cast<int>(state.listEntries.size());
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

}  // namespace kv
