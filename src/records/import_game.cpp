#include "records/import_game.h"

#include "records/card_actions.h"
#include "records/card_board_fields.h"
#include "records/game_file_card.h"
#include "records/show_final_position.h"

namespace kv {

FileDialogRequest ImportFileRequest(GameType game)
{
    FileDialogRequest request;
    request.open = true;
    request.filter = game == GameType::Go ? kGoImportFilter : kShogiImportFilter;
    request.filterIndex = 1;
    return request;
}

bool ImportGameFile(RecordWindowState& state, RecordUi& ui)
{
    if (state.game == GameType::Chess) return false;
    const QString path = ui.dialogs.ChooseFile(ImportFileRequest(state.game));
    if (path.isEmpty()) return false;

    BusyScope busy(ui.view);
    // Read before the clear: the card on the screen stays until there is a game for it.
    GameFileCard imported = ReadGameFileCard(state.game, path, QString());
    if (!imported.ok()) {
        ui.dialogs.Inform(imported.problem, kStyleExclamation);
        return false;
    }
    ClearCard(state, ui);
    imported.card.category = state.card.category;
    state.card = imported.card;
    ShowFinalPosition(state);
    ui.view.CardChanged();
    ui.view.RefreshBoard();
    if (imported.showMoves) ui.dialogs.Inform(state.card.biko[kMovesField], kStyleOk);
    return true;
}

}  // namespace kv
