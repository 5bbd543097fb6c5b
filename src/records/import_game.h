#pragma once
// Importing game record files: reading a file into the card it gives (the record
// windows and kvcard import), and the import command of the record windows.

#include "boards/game_file.h"
#include "records/card.h"
#include "records/game_type.h"
#include "records/record_window_state.h"

#include <QString>

namespace kv {

// ---- The imported card ------------------------------------------------------
// An imported game as the card it turns into: a cleared card with the fields the file
// filled. The record window and kvcard import both build the card this way; the final
// position is shown on it afterwards.

// Title, date, commentary txt_yobi(0), players Txt_biko(1) "黒" and (2) "白", moves
// Txt_biko(5). The problems and showMoves are the caller's.
CardControls ImportedCard(const ImportedGoGame& game, const QString& category);
// Title, date, handicap Txt_biko(0), bottom player Txt_biko(1), top player
// Txt_biko(2), moves Txt_biko(5). The problem is the caller's.
CardControls ImportedCard(const ImportedShogiGame& game, const QString& category);

// ---- Reading a game file ----------------------------------------------------
// Reading a game record file into the card it gives, for the import command of the
// record windows and for kvcard import: Go reads SGF or UGF, Shogi KIF, KI2 or CSA, by
// the file's extension or else its content (game_file.h). A file that is no game file
// of the game, or not text, gives no card. A file that reads but holds no moves gives
// the card of what it holds, and a notice that says the moves are missing.
// Reading changes nothing: the caller puts the card in place only when it was read.

// Larger files are no game records; they are refused before they are read.
inline constexpr qint64 kMaxGameFileBytes = 32 * 1024 * 1024;

// The notice for an SGF file that puts or takes off stones after move n (AB, AW, AE in
// the middle of the main line): the card keeps the n moves before.
QString SetUpInMovesNotice(const QString& path, int n);

struct GameFileCard {
    CardControls card;  // ImportedCard of the file's game; only when ok()
    QString problem;    // why the file gives no card, naming the file
    QString notice;  // "「x」には棋譜の手順がありません" when the card has no moves nor a
                     // start position; SetUpInMovesNotice when the main line was cut
    GameFileReading reading;  // format, code page and what the reader left out
    int moveCount = 0;        // the moves the card holds
    bool showMoves = false;   // the move list is to be shown to the user (UGI)

    bool ok() const { return problem.isEmpty(); }
};

// A missing, unreadable or too large file, a reader's problem, and any Chess file are
// problems. category: the category of the cleared card.
GameFileCard ReadGameFileCard(GameType game, const QString& path, const QString& category);

QString GameFileMissingMessage(const QString& path);
QString CannotReadGameFileMessage(const QString& path, const QString& reason);
// A reader's problem text that does not name the file, with the file's name.
QString GameFileNamedProblem(const QString& path, const QString& problem);
// A Shogi window's file that gave nothing: no move and no field of a game record.
QString NotShogiGameFileMessage(const QString& path);
// Chess game files are not imported.
inline const QString kChessNoImportMessage = QStringLiteral("チェスの棋譜は読み込めません");

// ---- The import command -----------------------------------------------------
// ImportGameFile: the import command Cmd_Fileimport of the Go and Shogi record windows.
// The user chooses a game record file; it becomes a fresh card on the screen (not yet
// stored: the user adds it).

inline const QString kGoImportFilter = QStringLiteral(
    "テキスト (*.sgf;*.ugi;*.ugf)|*.sgf;*.ugi;*.ugf|SGFファイル (*.sgf)|*.sgf|"
    "UGFファイル (*.ugf;*.ugi)|*.ugf;*.ugi|全て (*.*)|*.*||");
inline const QString kShogiImportFilter = QStringLiteral(
    "棋譜ファイル (*.kif;*.kifu;*.ki2;*.ki2u;*.csa)|*.kif;*.kifu;*.ki2;*.ki2u;*.csa|"
    "KIFファイル (*.kif)|*.kif|KI2ファイル (*.ki2)|*.ki2|CSAファイル (*.csa)|*.csa|"
    "テキスト (*.kif;*.txt)|*.kif;*.txt|全て (*.*)|*.*||");

// The open-file dialog of the game's import: its filter, choice 1, no initial directory
// (the current one), no preset name or title; it starts in the folder of its last use.
FileDialogRequest ImportFileRequest(GameType game);

// Asks for a file; Cancel changes nothing. A file that cannot be read, or that is no
// game file of the window's game, is reported naming it and nothing changes, so a failed
// import loses nothing on the screen. Otherwise the card is cleared as by the clear
// button, takes the file's fields and shows its final position; then a file without
// moves is reported naming it, and a UGF file's move list is shown in a plain message. Chess has no import: nothing happens. Busy from
// the choice of the file to the end. Returns true when a game was imported.
bool ImportGameFile(RecordWindowState& state, RecordUi& ui);

// The import of a file already chosen (a file dropped on the window, or named on the
// command line), as ImportGameFile does after its dialog. On the Chess window it tells
// the user that Chess game files are not imported.
bool ImportGamePath(RecordWindowState& state, const QString& path, RecordUi& ui);

// The settings key of the folder the import dialog was last used in.
inline const QString kImportFolderKey = QStringLiteral("LASTDIR_IMPORT");

}  // namespace kv
