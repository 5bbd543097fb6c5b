#pragma once
// Reading a game record file into the card it gives, for the import command of the
// record windows and for kvcard import: Go reads SGF or UGI by the file's extension
// (any other extension reads nothing and gives the title alone), Shogi reads KIF.
// Reading changes nothing: the caller puts the card in place only when it was read.

#include "records/card.h"
#include "records/game_type.h"

#include <QString>

namespace kv {

// Larger files are no game records; they are refused before they are read.
inline constexpr qint64 kMaxGameFileBytes = 32 * 1024 * 1024;

struct GameFileCard {
    CardControls card;       // ImportedCard of the file's game; only when ok()
    QString problem;         // why the file gives no card, naming the file
    bool showMoves = false;  // the move list is to be shown to the user (UGI)

    bool ok() const { return problem.isEmpty(); }
};

// A missing, unreadable or too large file, a reader's problem, and any Chess file are
// problems. category: the category of the cleared card.
GameFileCard ReadGameFileCard(GameType game, const QString& path, const QString& category);

QString GameFileMissingMessage(const QString& path);
QString CannotReadGameFileMessage(const QString& path, const QString& reason);
// A reader's problem text that does not name the file, with the file's name.
QString GameFileNamedProblem(const QString& path, const QString& problem);
// Chess game files are not imported.
inline const QString kChessNoImportMessage = QStringLiteral("チェスの棋譜は読み込めません");

}  // namespace kv
