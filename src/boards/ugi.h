#pragma once
// A UGF file (.ugf, and the older name .ugi) as an imported Go game, read line by line.
// Lines of the [Header] section fill the fields: "Title=" the title, "Date=" the date,
// "PlayerB=" the black player and "PlayerW=" the white one, each written "name,rank,..."
// and taken as "name rank". "Size=" is the board size the rows count on, "Lang=" the
// file's code page ("SJIS"). The [Data] section holds one move a line, its fields split
// at the commas: column and row letters, colour and number ("B1"), move number, time
// ("QP,B1,1,0"). Columns count from the left edge (A is the first), rows from the
// bottom edge, so "QP" on 19 lines is the SGF point "qd". A line of move number 0 is a
// handicap stone placed before the game, not a move. Lines of any other form are
// ignored. A file without a move gives the problem NoMoves; an empty or binary file is
// not read. After reading, showMoves asks for the move list to be shown.

#include "boards/game_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// title: the title the import starts from; a Title= line replaces it.
ImportedGoGame ReadUgi(QByteArrayView bytes, const QString& title);

// A data line read: the Go entry ("QP,B1,1,0" on 19 lines -> "Bqd") and whether it is
// a placed handicap stone (move number 0). nullopt for a line of any other form. A point
// off the board is stored with the letters "tt", which replay skips.
struct UgiDataLine {
    QString entry;
    bool handicapStone = false;
};
std::optional<UgiDataLine> ReadUgiDataLine(QStringView line, int boardSize = 19);

}  // namespace kv
