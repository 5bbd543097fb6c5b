#pragma once
// Files handed to a record window from outside the program: dropped on it from a file
// manager, or named on the command line. A game record file is imported as the import
// command does, a card file becomes the data file as the file switch does.

#include "platform/startup.h"
#include "records/game_type.h"
#include "records/record_window_state.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

// The game whose record files carry the path's extension (any letter case): Go for
// .sgf .ugf .ugi, Shogi for .kif .kifu .ki2 .csa; none for any other.
std::optional<GameType> GameOfRecordFile(const QString& path);

// A card file by its name: the extension .csv.
bool IsCardFileName(const QString& path);

// Takes the first of paths: a card file is switched to with SwitchDataFileTo, a game
// record file of the window's game is imported with ImportGamePath. When several are
// given the user is told that only the first is taken. A folder, a path that names
// nothing, a record file of another game and any other file are refused with a message
// naming them; nothing changes. Returns true when the file was taken.
bool TakeGivenFiles(RecordWindowState& state, AppEnvironment& env, const QStringList& paths,
                    RecordUi& ui);

// "ファイルは一つずつ渡してください。「<first>」を読み込みます" (style 64).
QString OnlyFirstFileMessage(const QString& first);
QString FolderGivenMessage(const QString& path);
QString NothingAtPathMessage(const QString& path);
QString NotForThisGameMessage(const QString& path, GameType game);
QString NotATakenFileMessage(const QString& path);

}  // namespace kv
