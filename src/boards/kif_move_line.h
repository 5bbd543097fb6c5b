#pragma once
// A numbered line of a KIF moves section, spaces at both ends removed, as one move
// entry: "1 ７六歩(77)   ( 0:01/00:00:01)" is A歩3637. The target is a full-width file
// digit and a kanji rank ("７六"), or "同" for the previous move's target; the piece
// follows ("成銀" is the promoted silver), then "成" when it promotes on this move (the
// entry holds the promoted glyph), "不成" when it does not, and the source square in
// brackets ("(77)", file then rank) or "打" for a drop. The time and anything after
// the source are not read.

#include "boards/cell_geometry.h"

#include <QString>
#include <QStringView>

namespace kv {

// Appends the entry of the line to the move list; false, and nothing appended, when the
// line adds no move (move number 0, 投了 and other closing words, a square or piece that
// cannot be read). The side follows the parity of the move number: odd is the bottom
// side "A", even the top side "V". Files map to screen columns 9 -> 1 ... 1 -> 9, ranks
// to rows; a drop has source "00". lastTarget is the previous move's target for "同";
// it becomes each target read from the line.
bool AppendKifMoveEntry(QStringView line, Cell& lastTarget, QString& moves);

}  // namespace kv
