#pragma once
// Reading a Shogi game in the KIF text format. Header lines give the title (ファイル名：,
// 戦型：), handicap (手合割：), players (先手： or 下手：, 後手： or 上手：) and date
// (対局日：, 開始日時：); the numbered lines after the line beginning "手数--" give the
// moves, up to the first variation ("変化：") or the end of the file. Board diagrams,
// hands, comments, times and other lines are skipped. Any bytes are read without harm:
// a file without text, or holding a NUL byte as binary files do, gives a problem.

#include "boards/imported_shogi_game.h"

#include <QByteArrayView>
#include <QString>

namespace kv {

inline const QString kKifEmptyProblem =
    QStringLiteral("ファイルが空です。棋譜 (KIF) ファイルを選んでください");
inline const QString kKifBinaryProblem =
    QStringLiteral("テキストのファイルではありません。棋譜 (KIF) ファイルを選んでください");

// fileName: the file's name or path; the title starts as the name without its
// directory, and a name ending in ".kifu" is read as UTF-8 (see kif_text.h).
ImportedShogiGame ReadKif(QByteArrayView bytes, const QString& fileName);

}  // namespace kv
