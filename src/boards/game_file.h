#pragma once
// Imported game files: what keeps a file from giving a game, the games the readers
// give, and which reader reads a file.

#include "boards/game_text.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

// --- Problems ------------------------------------------------------------------------

// "「game1.sgf」には棋譜の手順がありません" and the like, with the file name of path.
QString GameFileProblemMessage(GameFileProblem problem, const QString& path);

// --- What a reader tells of a file ---------------------------------------------------
// Besides the game: the format and code page it was read in and what was left out, so
// that a batch import can say for every file what became of it.

struct GameFileReading {
    QString format;       // "SGF", "UGF", "KIF", "KI2", "CSA"
    QString encoding;     // as the text rule names it ("UTF-8", "CP932", "GB2312"...)
    QStringList skipped;  // what the reader read past: "変化 3" and the like

    bool operator==(const GameFileReading&) const = default;
};

// --- Imported Go games ---------------------------------------------------------------
// The card fields a Go game file fills, read from the file alone: the records layer
// applies them to a cleared card. Every field starts empty except the title, which
// the import starts from the file name.

struct ImportedGoGame {
    QString title;       // Txt_key
    QString date;        // Txt_data
    QString commentary;  // txt_yobi(0)
    QString player1;     // Txt_biko(1), labelled "黒": the black player
    QString player2;     // Txt_biko(2), labelled "白": the white player
    QString moves;       // Txt_biko(5): three-character Go entries
    // Empty, Binary: nothing was read. NoMoves: the fields were read, the moves not.
    QList<GameFileProblem> problems;
    bool showMoves = false;  // the move list is shown in a plain message box afterwards (UGI)
    GameFileReading reading = {};
    QString start = QString();  // Txt_biko(4): the set-up stones of the file; empty for none
    // SGF: the moves kept when stones are put or taken off after them (AB, AW, AE in the
    // middle of the main line, which ends there); -1 when that did not happen.
    int setUpAfter = -1;

    bool operator==(const ImportedGoGame&) const = default;
};

// --- Shogi start positions as files write them -----------------------------------------
// The lines of a Shogi file that describe where its game starts, collected as they
// stand; shogi_start.h reads them into a position.

struct ShogiStartLines {
    QStringList diagram;  // KIF and KI2 board diagram rows "| ・v香 ... |一", top row first
    QString topHand;      // the value of "後手の持駒：" or "上手の持駒："
    QString bottomHand;   // the value of "先手の持駒：" or "下手の持駒："
    QStringList csa;      // CSA "PI...", "P1" .. "P9", "P+...", "P-..." lines
    QString sideToMove;   // "先手番", "後手番", "上手番", "下手番"; CSA "+" or "-"

    bool isEmpty() const
    {
        return diagram.isEmpty() && topHand.isEmpty() && bottomHand.isEmpty() && csa.isEmpty();
    }
    bool operator==(const ShogiStartLines&) const = default;
};

// --- Imported Shogi games ------------------------------------------------------------
// A Shogi game read from a game record file, as the fields of a freshly cleared card
// take it. It knows nothing of cards; the records layer applies it.

struct ImportedShogiGame {
    QString title;         // Txt_key: the file name, or the file's own title
    QString handicap;      // Txt_biko(0), "手合割"
    QString bottomPlayer;  // Txt_biko(1): the side that moves first (先手, 下手)
    QString topPlayer;     // Txt_biko(2): 後手, 上手
    QString date;          // Txt_data, "yyyy/mm/dd hh:mm" when the file's date reads
    QString moves;         // Txt_biko(5): six-character Shogi entries
    // Why the file holds no game record, for a message that also names the file; empty
    // when it was read. With a problem every other field is empty.
    QString problem;
    // The start position as the file writes it; empty for the standard start.
    ShogiStartLines start = {};
    // True when the file read as text of its format but gave no move: the fields
    // are there, and the user is told that the moves are missing.
    bool noMoves = false;
    GameFileReading reading = {};

    bool ok() const { return problem.isEmpty(); }
    bool operator==(const ImportedShogiGame&) const = default;

    // A file that holds no game record of the format, and why.
    static ImportedShogiGame Refused(const QString& why)
    {
        ImportedShogiGame game;
        game.problem = why;
        return game;
    }
};

// --- Choosing the reader -------------------------------------------------------------
// A Go file is read by its extension: ".sgf" SGF, ".ugf" and ".ugi" UGF; with any other
// extension by its content: text beginning "(" then ";" (white space between them
// allowed) is SGF, a line "[Header]" UGF. A Shogi file: ".kif" and ".kifu" KIF, ".ki2"
// and ".ki2u" KI2, ".csa" CSA; any other by its content, and KIF when the content does
// not tell (the KIF reader then finds what it can).

enum class GoFileFormat { None, Sgf, Ugi };
enum class ShogiFileFormat { Kif, Ki2, Csa };

GoFileFormat GoFileFormatOf(const QString& path, QByteArrayView bytes);
ShogiFileFormat ShogiFileFormatOf(const QString& path, QByteArrayView bytes);

// The file name without its directory and without its last four characters (the
// extension with its dot): "/home/u/game1.sgf" -> "game1".
QString GoImportTitle(const QString& path);

// The game of the file at path, read from its bytes by the reader of its format. A Go
// file of format None gives the problem NotGoGame with nothing read.
ImportedGoGame ReadGoGameFile(const QString& path, QByteArrayView bytes);
ImportedShogiGame ReadShogiGameFile(const QString& path, QByteArrayView bytes);

}  // namespace kv
