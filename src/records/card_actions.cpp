#include "records/card_actions.h"

#include "platform/code_page.h"
#include "platform/paths.h"
#include "records/card.h"
#include "records/card_board.h"
#include "records/card_file_check.h"
#include "records/card_list.h"

#include <QFileInfo>

namespace kv {

QString UpdateQuestion(const QString& trimmedTitle)
{
    return QStringLiteral("「") + trimmedTitle + QStringLiteral("」を更新します");
}

QString DeleteQuestion(const QString& entryText)
{
    return QStringLiteral("「") + entryText + QStringLiteral("」を削除します");
}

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

ActionResult RunCardAction(int k, RecordWindowState& state, RecordUi& ui)
{
    switch (k) {
    case kActionShow: return ShowSelectedCard(state, ui);
    case kActionAdd: return AddCard(state, ui);
    case kActionUpdate: return UpdateCard(state, ui);
    case kActionDelete: return DeleteSelectedCard(state, ui);
    case kActionClear: return ClearCard(state, ui);
    default: return {};
    }
}

ActionResult ShowSelectedCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    const std::optional<CardFileLine> line = SelectedCardLine(state, ui);
    if (!line) return {};
    LoadCardLine(state, *line);
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    return {true, -1};
}

std::optional<RewriteRequest> AddRequest(const RecordWindowState& state, RecordUi& ui)
{
    if (!CheckRequiredFields(state.card, ui.dialogs)) return std::nullopt;
    RewriteRequest request;
    request.insert = InsertionOf(CardToWrite(state.card, ui), state.furtherFields);
    return request;
}

ActionResult AddCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    if (!CheckRequiredFields(state.card, ui.dialogs)) return {};

    // A data file that has gone is made anew only when the user says so.
    if (!QFileInfo(state.dataFilePath).exists()) {
        if (!ui.dialogs.Confirm(CreateMissingDataFileQuestion(state.dataFilePath),
                                kStyleExclamationOkCancel)) {
            return {};
        }
        const QString error = CreateDataFile(state.dataFilePath, state.game);
        if (!error.isEmpty()) {
            ui.dialogs.Inform(error, kStyleExclamation);
            return {};
        }
    }

    const std::optional<RewriteRequest> request = AddRequest(state, ui);
    if (!request) return {};
    const RewriteResult result = RewriteCardFile(state.dataFilePath, state.game, *request);
    if (!result.ok) {
        ReportRewriteFailure(result, state, ui);
        return {};
    }

    // Cleared as by the clear button, except that the category stays for the next card
    // of a series.
    const QString category = state.card.category;
    ClearFields(state);
    state.card.category = category;
    ShowFinalPosition(state);
    state.filterIndex = 0;
    ui.view.CardChanged();
    ui.view.ResetBoard();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, result.insertedNumber};
}

namespace {

// The loaded card no longer stands for a line of the file.
void Unlink(RecordWindowState& state)
{
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
}

// After the rewrite: the bytes now at the card's new line, when they are the line just
// written (in the file's code page, or UTF-8 for a file kept in UTF-8).
QByteArray WrittenLineBytes(const QString& path, int number, const QString& lineText)
{
    const CardLineLookup lookup = ReadCardLineAt(path, number);
    if (!lookup.found) return {};
    const QByteArray& bytes = lookup.line.bytes;
    const Cp932Encoding cp932 = EncodeCp932(lineText);
    if ((cp932.ok() && bytes == cp932.bytes) || bytes == lineText.toUtf8()) return bytes;
    return {};
}

}  // namespace

ActionResult UpdateCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    if (!CheckRequiredFields(state.card, ui.dialogs)) return {};
    if (state.cardNumber == -1) {
        ui.dialogs.Inform(kSelectFromListMessage, kStyleExclamation);
        return {};
    }

    const CardLineLookup current = ReadCardLineAt(state.dataFilePath, state.cardNumber);
    if (!current.error.isEmpty()) {
        ui.dialogs.Inform(current.error, kStyleExclamation);
        return {};
    }
    if (!current.found || current.line.bytes != state.loadedLineBytes) {
        Unlink(state);
        ReportChangedFile(state, ui);
        return {};
    }
    if (!ui.dialogs.Confirm(UpdateQuestion(state.card.title.trimmed()), kStyleExclamationOkCancel))
        return {};

    // One rewrite: the old line is left out and the card inserted in the same pass, and
    // only while the old line is still the loaded card's bytes.
    const CardControls card = CardToWrite(state.card, ui);
    RewriteRequest request;
    request.removeLine = state.cardNumber;
    request.expectedBytes = state.loadedLineBytes;
    request.insert = InsertionOf(card, state.furtherFields);
    const RewriteResult result = RewriteCardFile(state.dataFilePath, state.game, request);
    if (!result.ok) {
        if (result.stale) Unlink(state);
        ReportRewriteFailure(result, state, ui);
        return {};
    }

    state.card.date = card.date;
    state.cardNumber = result.insertedNumber;
    state.loadedLineBytes =
        WrittenLineBytes(state.dataFilePath, result.insertedNumber, request.insert->lineText);
    if (state.loadedLineBytes.isEmpty()) state.cardNumber = -1;
    ui.view.CardChanged();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, result.insertedNumber};
}

ActionResult DeleteSelectedCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    const std::optional<CardFileLine> line = SelectedCardLine(state, ui);
    if (!line) return {};
    const CardListEntry entry = state.listEntries.at(state.selectedEntry);
    if (!ui.dialogs.Confirm(DeleteQuestion(entry.title), kStyleExclamationOkCancelDefaultCancel))
        return {};

    RewriteRequest request;
    request.removeLine = entry.cardNumber;
    request.expectedBytes = line->bytes;
    const RewriteResult result = RewriteCardFile(state.dataFilePath, state.game, request);
    if (!result.ok) {
        ReportRewriteFailure(result, state, ui);
        return {};
    }

    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, -1};
}

ActionResult ClearCard(RecordWindowState& state, RecordUi& ui)
{
    BusyScope busy(ui.view);
    // The filter goes back to "注目" first and the list follows it, still selecting the
    // card that was loaded.
    state.filterIndex = 0;
    FillCardList(state, ui);
    ClearFields(state);
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.ResetBoard();
    return {true, -1};
}

}  // namespace kv
