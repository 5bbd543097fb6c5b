#pragma once
// What can keep an imported game file from giving a game. The reader returns the
// problem; the caller tells the user, naming the file.

#include <QString>

namespace kv {

enum class GameFileProblem {
    Empty,    // no bytes, or nothing but a byte-order mark and white space
    Binary,   // control bytes that no text file holds
    NoMoves,  // text, but no move sequence the reader understands
};

// "「game1.sgf」には棋譜の手順がありません" and the like, with the file name of path.
QString GameFileProblemMessage(GameFileProblem problem, const QString& path);

}  // namespace kv
