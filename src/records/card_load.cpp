#include "records/card_load.h"

#include "records/card_line.h"
#include "records/split_card_line.h"

#include <algorithm>

namespace kv {

void LoadCardLine(RecordWindowState& state, const CardFileLine& line)
{
    LoadedCard loaded = CardFromFields(SplitCardLine(line.text));
    const QString category = loaded.card.category.trimmed();
    const bool listed = std::any_of(state.categoryEntries.cbegin(), state.categoryEntries.cend(),
                                    [&](const QString& entry) { return entry.trimmed() == category; });
    if (!listed) state.categoryEntries.append(category);
    loaded.card.category = category;

    state.card = loaded.card;
    state.furtherFields = loaded.furtherFields;
    state.cardNumber = line.number;
    state.loadedLineBytes = line.bytes;
}

}  // namespace kv
