#pragma once
// An SGF file as an imported Go game. The lines are joined without any separator (line
// breaks vanish, also inside values), the text is decoded (a CA[UTF-8] before the first
// move counts as a declaration of UTF-8), and the moves are the first leaf variation
// closed in the file: the main line when it is listed first. A file without a complete
// variation gives no moves and the problem NoMoves; an empty or binary file is not read.

#include "boards/imported_go_game.h"

#include <QByteArrayView>
#include <QString>

namespace kv {

// title: the title the import starts from; an EV property replaces it, RO extends it.
ImportedGoGame ReadSgf(QByteArrayView bytes, const QString& title);

}  // namespace kv
