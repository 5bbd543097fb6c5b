#pragma once
// The game tree of SGF text, read as if its lines were joined without separator (line
// breaks vanish, also inside values; see sgf_scan.h).
//
// Reading keeps a move list for the path from the start to the current node. "(" opens
// a sub-tree that begins with the moves read so far; ")" closes it, and a sub-tree with
// no sub-tree closed since its last move is a leaf variation whose move list is
// complete. Reading ends at a ")" that closes no "(" or at the end of the text; a tree
// left open there is no variation. A move is B[..] or W[..] as colour plus the first
// two characters of the value; a value shorter than two characters (a pass, B[]) is
// stored with the letters "tt", which replay skips, so every entry is three characters.
// Nesting is kept on an explicit stack: any depth of input reads without recursion.

#include "boards/imported_go_game.h"

#include <QByteArrayView>
#include <QStringList>
#include <QStringView>

namespace kv {

struct SgfReading {
    QStringList leaves;       // move lists of the first leaf variations, in the order closed
    qsizetype leafCount = 0;  // leaf variations closed in the whole text
};

// Reads the tree and sets the fields of these properties on game, matched exactly
// and case-sensitively: EV title, RO title += " " + value, RE and GC commentary +=
// value, DT date, PB player1, PW player2, BR player1 += " " + value, WR player2 +=
// " " + value. Other properties are ignored. Keeps at most keepLeaves move lists.
SgfReading ParseSgf(QStringView text, ImportedGoGame& game, qsizetype keepLeaves = 1);

// The same reading of UTF-8 bytes, decoding only the values it keeps: it gives what
// ParseSgf gives on the decoded text, since every byte of a multi-byte character lies
// at or above 0x80 and so is none of the characters that shape the text.
SgfReading ParseSgfUtf8(QByteArrayView utf8, ImportedGoGame& game, qsizetype keepLeaves = 1);

}  // namespace kv
