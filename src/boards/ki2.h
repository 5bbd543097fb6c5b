#pragma once
// KI2 Shogi game records (.ki2, and .ki2u in UTF-8): the KIF header lines, then the
// moves written as players write them, several to a line: "▲７六歩 △３四歩 ▲同　角".
// A move names its side (▲ or ☗ the side that moves first, at the bottom; △ or ☖ the
// other), the target square or 同 (the previous move's target), the piece ("成銀" the
// promoted silver), then the words that tell which of the pieces that could go there
// moves (右 左 直 上 引 寄, and the older 行 and 入 for 上), and 成, 不成 (生) or 打. The
// source square is not written: it is found on the board the game has reached, from the
// start position of the file (shogi_start.h). A piece named without 打 that no piece
// on the board can move there is dropped from the hand.
//
// A move whose source cannot be found (no piece, or more than one and the words do not
// choose) stops the reading: the file gives a problem naming the move number, since
// the moves after it would be read on a wrong board. Lines after "変化：" are a
// variation and are not read; lines beginning "*" are comments.

#include "boards/game_file.h"
#include "boards/positions.h"
#include "boards/shogi_start.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// One KI2 move read on `position` (piece position string), without its side mark:
// "７六歩", "同角成", "５七銀右". lastTarget is the previous move's target for 同 and
// becomes this move's. hands: what each side holds, for drops (nullptr: any drop
// may be). The entry, or nullopt when the source cannot be found.
std::optional<QString> Ki2MoveEntry(QStringView move, Side side, const QString& position,
                                    Cell& lastTarget, const ShogiHands* hands = nullptr);

// fileName: the file's name or path; the title starts as the name without its
// directory, and a name ending in ".ki2u" declares UTF-8.
ImportedShogiGame ReadKi2(QByteArrayView bytes, const QString& fileName);

}  // namespace kv
