#include "records/card_action_steps.h"

#include "records/card_line_hash.h"

#include "records/card_line.h"
#include "records/card_list.h"
#include "records/date_stamp.h"
#include "records/record_messages.h"

namespace kv {

bool CheckRequiredFields(const CardControls& card, UserDialogs& dialogs)
{
    if (!card.category.trimmed().isEmpty() && !card.title.trimmed().isEmpty()) return true;
    dialogs.Inform(kRequiredFieldsMessage, kStyleExclamation);
    return false;
}

CardControls CardToWrite(const CardControls& card, const RecordUi& ui)
{
    CardControls written = card;
    if (written.date.trimmed().isEmpty()) written.date = DateStampText(ui.Now());
    return written;
}

CardInsertion InsertionOf(const CardControls& card, const QStringList& furtherFields)
{
    return CardInsertion{CardLineText(card, furtherFields), card.title, card.date};
}

void ReportChangedFile(RecordWindowState& state, RecordUi& ui)
{
    ui.dialogs.Inform(DataFileChangedMessage(state.dataFilePath), kStyleExclamation);
    FillCardList(state, ui);
}

void ReportRewriteFailure(const RewriteResult& result, RecordWindowState& state, RecordUi& ui)
{
    if (result.stale) {
        ReportChangedFile(state, ui);
        return;
    }
    ui.dialogs.Inform(result.error, kStyleExclamation);
}

void ClearFields(RecordWindowState& state)
{
    state.card = ClearedCard();
    state.card.category = state.categoryEntries.value(0);
    state.furtherFields.clear();
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
}

std::optional<CardFileLine> SelectedCardLine(RecordWindowState& state, RecordUi& ui)
{
    if (state.selectedEntry < 0 || state.selectedEntry >= state.listEntries.size()) {
        ui.dialogs.Inform(kSelectFromListMessage, kStyleExclamation);
        return std::nullopt;
    }
    const CardListEntry& entry = state.listEntries.at(state.selectedEntry);
    const CardLineLookup lookup = ReadCardLineAt(state.dataFilePath, entry.cardNumber);
    if (!lookup.error.isEmpty()) {
        ui.dialogs.Inform(lookup.error, kStyleExclamation);
        return std::nullopt;
    }
    // Whatever now stands at that line may be another card than the one chosen.
    if (!lookup.found || CardLineHash(lookup.line.bytes) != entry.lineHash) {
        ReportChangedFile(state, ui);
        return std::nullopt;
    }
    return lookup.line;
}

}  // namespace kv
