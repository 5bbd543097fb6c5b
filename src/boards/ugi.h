#pragma once
// A UGI (UGF) file as an imported Go game, read line by line. Before the line that
// starts "[Data]", header lines fill the fields: "Title=" the title, "Date=" the date,
// "PlayerW=" player1 and "PlayerB=" player2 (the other way round from SGF PB and PW).
// From that line on, every line of the form two letters, comma, colour letter B or W
// with digits, comma, number, comma, number ("PP,B1,1,0", "DD,W12,2,0") is a move:
// colour upper-cased, then the two letters lower-cased as column and row. Other lines
// are ignored. A file without a "[Data]" line gives the problem NoMoves; an empty or
// binary file is not read. After reading, showMoves asks for the move list to be shown.

#include "boards/game_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// title: the title the import starts from; a Title= line replaces it.
ImportedGoGame ReadUgi(QByteArrayView bytes, const QString& title);

// The Go entry of one data line ("PP,B1,1,0" -> "Bpp"), nullopt for any other line.
std::optional<QString> UgiMoveEntry(QStringView line);

}  // namespace kv
