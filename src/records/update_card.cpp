#include "records/card_actions.h"

#include "platform/code_page.h"
#include "records/card_action_steps.h"
#include "records/card_line_at.h"
#include "records/card_list.h"
#include "records/record_messages.h"

namespace kv {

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
    if (!ui.dialogs.Confirm(UpdateQuestion(state.card.title.trimmed()), kStyleExclamationOkCancel)) return {};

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
    state.loadedLineBytes = WrittenLineBytes(state.dataFilePath, result.insertedNumber, request.insert->lineText);
    if (state.loadedLineBytes.isEmpty()) state.cardNumber = -1;
    ui.view.CardChanged();
    FillCardList(state, ui);
    ui.view.RefreshBoard();
    return {true, result.insertedNumber};
}

}  // namespace kv
