#pragma once
// Where the game of a Shogi file starts, and which pieces can make a move: what a
// reader needs that finds the source square of a move from the position (KI2).

#include "boards/game_file.h"
#include "boards/positions.h"
#include "boards/setup.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kv {

// The board a game starts from, as a piece position string (162 characters). The
// handicap names of 手合割 (香落ち, 角落ち, 飛車落ち, 飛香落ち, 二枚落ち ... 十枚落ち) take the
// pieces off the top side, which gives the handicap; a KIF board diagram gives its own
// position, and so do CSA "PI" (with the pieces it names taken off) and "P1" .. "P9".
// Empty lines and 平手 give the standard start. nullopt when the lines cannot be read
// as a position, or name a handicap this program does not know.
std::optional<QString> ShogiStartBoard(const QString& handicap, const ShogiStartLines& start);

// Whether the top side (後手, 上手) makes the first move: as "後手番", "上手番" or CSA "-"
// say, "先手番", "下手番" and "+" give the bottom side; without them a handicap start
// (a 手合割 name other than 平手) gives the top side, anything else the bottom side.
bool ShogiTopMovesFirst(const QString& handicap, const ShogiStartLines& start);

// The start of the file as the start field keeps it: the board of ShogiStartBoard and
// the pieces in hand of ShogiStartHands, each hand in the order 飛角金銀桂香歩 (pieces
// beyond its 18 slots left out); a CSA "00AL" gives that side every piece, kings aside,
// that is neither on the board nor in the other hand. nullopt for the standard start
// and for lines that cannot be read as a position.
std::optional<SetUpPosition> ShogiStartSetUp(const QString& handicap, const ShogiStartLines& start);

// The pieces in hand at the start, counted per side and piece (飛角金銀桂香歩, in
// that order), from the KIF hand lines ("銀四　桂四", "なし") and CSA "P+00HI" lines.
// Unknown when a line cannot be read or a CSA "00AL" gives the rest of the pieces:
// then any drop is taken as possible.
inline const QString kShogiHandPieces = QStringLiteral("飛角金銀桂香歩");
struct ShogiHands {
    std::array<int, 7> top{};
    std::array<int, 7> bottom{};
    bool known = true;

    std::array<int, 7>& Of(Side side) { return side == Side::Top ? top : bottom; }
};
ShogiHands ShogiStartHands(const ShogiStartLines& start);

// The cells of the side's pieces with `glyph` that can move onto target in position
// (piece position string), by the moves of Shogi: steps of the gold, silver, knight,
// pawn and king, slides of the rook, bishop and lance blocked by any piece between, the
// promoted rook and bishop with the king's steps as well; promoted minor pieces move as
// a gold. Forward is up for the bottom side and down for the top side.
QList<Cell> ShogiSourcesOf(const QString& position, Side side, QChar glyph, Cell target);

// The position after one entry ("A歩7677"): the piece, with the entry's glyph, goes to
// the target, and leaves its source; a drop takes nothing off the board. What stood on
// the target is gone (hands are not kept). An entry that does not parse changes nothing.
void ApplyShogiEntry(QString& position, QStringView entry);

}  // namespace kv
