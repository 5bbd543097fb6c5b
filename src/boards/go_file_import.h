#pragma once
// The import of a Go game file chosen by the user: the reader is chosen by the file's
// extension, and the title starts as the file name.

#include "boards/imported_go_game.h"

#include <QByteArrayView>
#include <QString>

namespace kv {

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
