#pragma once
// SwitchDataFile: the file-read command Cmd_FileRead. The user chooses another card
// file of the same layout; it becomes the game's data file from now on.

#include "platform/startup.h"
#include "records/record_ui.h"
#include "records/record_window_state.h"

#include <QString>

namespace kv {

inline const QString kDataFileFilter = QStringLiteral("ＣＳＶ (*.csv)|*.csv|全て (*.*)|*.*||");

// Asks for an existing file (filter choice 1, the program directory, the window title
// as the dialog title). Cancel or a path naming no file changes nothing. Otherwise the
// path is written to key FILE at once, becomes state.dataFilePath, no card is loaded
// any more (card number -1) and the list shows the new file; the fields keep what they
// show. A file without any line counts as holding only the header; it is not written
// until a card is added. When FILE cannot be written the user is told and nothing
// changes. Returns true when the file was switched.
bool SwitchDataFile(RecordWindowState& state, AppEnvironment& env, RecordUi& ui);

}  // namespace kv
