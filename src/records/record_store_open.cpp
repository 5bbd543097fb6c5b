#include "records/record_store_open.h"

#include "records/card_file.h"

namespace kv {

bool OpenRecordStore(RecordWindowState& state, AppEnvironment& env, const QDate& today,
                     UserDialogs& dialogs)
{
    state.cardNumber = -1;
    state.loadedLineBytes.clear();
    state.dataFilePath = DataFilePath(*env.settings, state.game, env.programDirectory);
    const QString error = PrepareDataFile(state.dataFilePath, state.game, env.backupDirectory, today);
    if (error.isEmpty()) return true;
    dialogs.Inform(error, kStyleExclamation);
    return false;
}

}  // namespace kv
