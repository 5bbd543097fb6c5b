#pragma once
// Imported game files: what keeps a file from giving a game, the text and code page
// of a file, the games the readers give, and the import of a Go file.

#include "platform/code_page.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kv {

// --- Problems ------------------------------------------------------------------------
// What can keep an imported game file from giving a game. The reader returns the
// problem; the caller tells the user, naming the file.

enum class GameFileProblem {
    Empty,    // no bytes, or nothing but a byte-order mark and white space
    Binary,   // control bytes that no text file holds
    NoMoves,  // text, but no move sequence the reader understands
};

// "「game1.sgf」には棋譜の手順がありません" and the like, with the file name of path.
QString GameFileProblemMessage(GameFileProblem problem, const QString& path);

// --- Text and code pages -------------------------------------------------------------
// The text of an imported game file. Game files come from many programs: a file that
// starts with a UTF-8 byte-order mark, that declares itself UTF-8 (an SGF CA[UTF-8]),
// or whose bytes are valid UTF-8 and not valid CP932, is read as UTF-8; any other file
// as CP932, except that a file of ASCII bytes alone, which both read alike, is ASCII.

enum class GameFileEncoding { Ascii, Utf8, Cp932 };

// Empty or Binary when the bytes are no text to read; nullopt for text. Binary means a
// byte 0x00-0x08, 0x0E-0x19 or 0x1C-0x1F (a DOS end-of-file mark 0x1A and the escape
// of ISO-2022 text 0x1B are allowed).
std::optional<GameFileProblem> CheckGameFileBytes(QByteArrayView bytes);

// The code page of the file by the rule above.
GameFileEncoding ChooseGameFileEncoding(QByteArrayView bytes, bool declaredUtf8 = false);

// Decodes in that code page. A leading byte-order mark is dropped; bytes that are not
// valid in the code page become U+FFFD, so any bytes decode.
QString DecodeGameFileText(QByteArrayView bytes, GameFileEncoding encoding);

// --- Imported Go games ---------------------------------------------------------------
// The card fields a Go game file fills, read from the file alone: the records layer
// applies them to a cleared card. Every field starts empty except the title, which
// the import starts from the file name.

struct ImportedGoGame {
    QString title;       // Txt_key
    QString date;        // Txt_data
    QString commentary;  // txt_yobi(0)
    QString player1;     // Txt_biko(1), labelled "黒" (SGF PB, UGI PlayerW)
    QString player2;     // Txt_biko(2), labelled "白" (SGF PW, UGI PlayerB)
    QString moves;       // Txt_biko(5): three-character Go entries
    QList<GameFileProblem> problems;
    bool showMoves = false;  // the move list is shown in a plain message box afterwards (UGI)

    bool operator==(const ImportedGoGame&) const = default;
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
    QString moves;         // Txt_biko(5): six-character Shogi entries from the start position
    // Why the file holds no game record, for a message that also names the file; empty
    // when it was read. With a problem every other field is empty.
    QString problem;

    bool ok() const { return problem.isEmpty(); }
    bool operator==(const ImportedShogiGame&) const = default;
};

// --- Go file import ------------------------------------------------------------------
// The import of a Go game file chosen by the user: the reader is chosen by the file's
// extension, and the title starts as the file name.

enum class GoFileFormat { None, Sgf, Ugi };

// By the last four characters of the path, upper-cased: ".SGF" or ".UGI"; any other
// ending is None, a file that is not read.
GoFileFormat GoFileFormatOf(const QString& path);

// The file name without its directory and without its last four characters (the
// extension with its dot): "/home/u/game1.sgf" -> "game1".
QString GoImportTitle(const QString& path);

// The game of the file at path, read from its bytes by the reader of its format. A
// file of format None gives the title alone, so the cleared card stays as it is.
ImportedGoGame ReadGoGameFile(const QString& path, QByteArrayView bytes);

}  // namespace kv
