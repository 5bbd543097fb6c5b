#pragma once
// The card fields a Go game file fills, read from the file alone: the records layer
// applies them to a cleared card. Every field starts empty except the title, which
// the import starts from the file name.

#include "boards/game_file_problem.h"

#include <QList>
#include <QString>

namespace kv {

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

}  // namespace kv
