#pragma once
// ImportGameFile: the import command Cmd_Fileimport of the Go and Shogi record windows.
// The user chooses a game record file; it becomes a fresh card on the screen (not yet
// stored: the user adds it).

#include "records/record_ui.h"
#include "records/record_window_state.h"

#include <QString>

namespace kv {

inline const QString kGoImportFilter = QStringLiteral(
    "テキスト (*.sgf;*.ugi)|*.sgf;*.ugi|SGFファイル (*.sgf)|*.sgf|UGIファイル (*.ugi)|*.ugi|全て (*.*)|*.*||");
inline const QString kShogiImportFilter =
    QStringLiteral("KIFファイル (*.kif)|*.kif|テキスト (*.kif;*.txt)|*.kif;*.txt|全て (*.*)|*.*||");

// The open-file dialog of the game's import: its filter, choice 1, no initial directory
// (the current one), no preset name or title.
FileDialogRequest ImportFileRequest(GameType game);

// Asks for a file; Cancel changes nothing. A file that cannot be read, or that the
// reader finds no game in, is reported naming it and nothing changes, so a failed
// import loses nothing on the screen. Otherwise the card is cleared as by the clear
// button, takes the file's fields and shows its final position; a UGI file's move list
// is then shown in a plain message. Chess has no import: nothing happens. Busy from
// the choice of the file to the end. Returns true when a game was imported.
bool ImportGameFile(RecordWindowState& state, RecordUi& ui);

}  // namespace kv
