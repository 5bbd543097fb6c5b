#include "records/switch_data_file.h"

#include "platform/paths.h"
#include "records/card_list.h"

namespace kv {

bool SwitchDataFile(RecordWindowState& state, AppEnvironment& env, RecordUi& ui)
{
    FileDialogRequest request;
    request.open = true;
    request.initialDirectory = env.programDirectory;
    request.title = state.windowTitle;
    request.filter = kDataFileFilter;
    request.filterIndex = 1;
    const QString path = ui.dialogs.ChooseFile(request);
    if (path.isEmpty() || FileExists(path).isEmpty()) return false;

    BusyScope busy(ui.view);
    if (!env.settings->WriteSetting(NamesOf(state.game).section, QStringLiteral("FILE"), path)) {
        ui.dialogs.Inform(env.settings->LastError(), kStyleExclamation);
        return false;
    }
    state.dataFilePath = path;
    // The loaded card's number means a line of the old file.
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    FillCardList(state, ui);
    return true;
}

}  // namespace kv
