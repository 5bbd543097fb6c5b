#pragma once
// CSA Shogi game records (.csa), the format of computer Shogi and of the Shogi
// servers: one statement a line, or several separated by ",".
//
//   N+name, N-name      the players: + the side that moves first (bottom), - the other
//   $EVENT:text         the title;  $START_TIME:2003/05/03 10:30:00  the date
//   PI..., P1 .. P9, P+..., P-...   the start position (collected, see shogi_start.h)
//   + or - alone        the side to move first
//   +7776FU             a move: side, source file and rank (00: from the hand), target
//                       file and rank, the piece after the move (UM: the bishop promoted)
//   T12, %TORYO, 'text  times, endings and comments: not read
//   /                   the end of the first game of a file holding several
//
// The first line "'encoding=UTF-8" declares the code page (files are CP932 by default).

#include "boards/game_file.h"
#include "boards/positions.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

namespace kv {

// The glyph of a CSA piece code of `side` ("FU" 歩, "TO" と, "NY" 重, "UM" 馬, "OU" the
// side's king...); a null character for any other code.
QChar CsaPieceGlyph(QStringView code, Side side);

// The entry of a CSA move statement ("+7776FU" -> "A歩3637"); empty for a statement
// that is no move or names squares off the board or an unknown piece.
QString CsaMoveEntry(QStringView statement);

// A start position line: "PI" with the squares and pieces taken off, "P1" .. "P9" with
// nine cells, "P+" or "P-" with squares and pieces.
bool IsCsaPositionLine(QStringView line);

// fileName: the file's name or path; the title starts as the name without its
// directory. A text without moves gives the fields it has and noMoves.
ImportedShogiGame ReadCsa(QByteArrayView bytes, const QString& fileName);

}  // namespace kv
