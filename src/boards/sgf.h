#pragma once
// SGF Go game files: the scan of the text, the game tree and the reader.

#include "boards/game_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace kv {

// --- Scanning ------------------------------------------------------------------------
// The reading loop over SGF text, read as if its lines were joined without separator:
// line breaks (CR, LF) are skipped wherever they stand, also between a name and its
// "[" and inside values. It reports "(", ")" and properties in the order they stand
// and keeps no nesting of its own; the tree is the caller's.
//
// A property is a name of one or two characters directly followed by "[" and a value
// up to the first "]" (there are no escapes). Names are taken as they stand and are
// compared by the caller, so " B[pd]" is the two-character name " B". ";" and
// characters with codes 0 .. 13 are nothing; any other character that begins no
// property is skipped, and so is a name whose value has no closing "]".

template <typename Unit>
constexpr char32_t SgfCode(Unit u)
{
    return char32_t(std::make_unsigned_t<Unit>(u));
}

template <typename Unit>
constexpr bool IsSgfLineBreak(Unit u)
{
    return SgfCode(u) == U'\r' || SgfCode(u) == U'\n';
}

// Sink: bool Open(), bool Close(), bool Property(View name, View value), where View is
// std::basic_string_view<Unit> and value is the text between the brackets as it
// stands, line breaks included. A false return ends the reading.
template <typename Unit, typename Sink>
void ScanSgf(std::basic_string_view<Unit> text, Sink& sink)
{
    using View = std::basic_string_view<Unit>;
    const std::size_t n = text.size();
    // The first index at or after i that holds no line break; n when there is none.
    const auto next = [&](std::size_t i) {
        while (i < n && IsSgfLineBreak(text[i])) ++i;
        return i;
    };
    // Once a value finds no "]", none of the later ones can: each starts further on.
    bool noClose = false;
    std::size_t pos = 0;
    while (pos < n) {
        const std::size_t at = pos++;
        const char32_t c1 = SgfCode(text[at]);
        if (c1 == U'(') {
            if (!sink.Open()) return;
            continue;
        }
        if (c1 == U')') {
            if (!sink.Close()) return;
            continue;
        }
        if (c1 == U';' || c1 <= 13) continue;  // line breaks among them
        const std::size_t i2 = next(at + 1);
        if (i2 >= n) continue;
        std::size_t nameSize = 1;
        std::size_t open = i2;
        if (SgfCode(text[i2]) != U'[') {
            open = next(i2 + 1);
            if (open >= n || SgfCode(text[open]) != U'[') continue;
            nameSize = 2;
        }
        if (noClose) continue;
        // Most values are a move's two letters: look at a few units before searching.
        std::size_t close = open + 1;
        const std::size_t near = std::min(n, open + 4);
        while (close < near && SgfCode(text[close]) != U']') ++close;
        if (close == near) close = text.find(Unit(']'), close);
        if (close == View::npos) {
            noClose = true;
            continue;
        }
        const Unit name[2] = {text[at], text[i2]};
        if (!sink.Property(View(name, nameSize), text.substr(open + 1, close - open - 1))) return;
        pos = close + 1;
    }
}

// --- Game tree -----------------------------------------------------------------------
// The game tree of SGF text, read as if its lines were joined without separator (line
// breaks vanish, also inside values; see the scanning above).
//
// Reading keeps a move list for the path from the start to the current node. "(" opens
// a sub-tree that begins with the moves read so far; ")" closes it, and a sub-tree with
// no sub-tree closed since its last move is a leaf variation whose move list is
// complete. Reading ends at a ")" that closes no "(" or at the end of the text; a tree
// left open there is no variation. A move is B[..] or W[..] as colour plus the first
// two characters of the value; a value shorter than two characters (a pass, B[]) is
// stored with the letters "tt", which replay skips, so every entry is three characters.
// Nesting is kept on an explicit stack: any depth of input reads without recursion.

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

// The same of CP932 bytes: scanned with the second bytes of double-byte characters
// (which may lie in the ASCII range) kept apart, each value kept decoded by itself; it
// gives what ParseSgf gives on the text DecodeCp932 makes of the bytes.
SgfReading ParseSgfCp932(QByteArrayView cp932, ImportedGoGame& game, qsizetype keepLeaves = 1);

// --- Reader --------------------------------------------------------------------------
// An SGF file as an imported Go game. The lines are joined without any separator (line
// breaks vanish, also inside values), the text is decoded (a CA[UTF-8] before the first
// move counts as a declaration of UTF-8), and the moves are the first leaf variation
// closed in the file: the main line when it is listed first. A file without a complete
// variation gives no moves and the problem NoMoves; an empty or binary file is not read.

// title: the title the import starts from; an EV property replaces it, RO extends it.
ImportedGoGame ReadSgf(QByteArrayView bytes, const QString& title);

}  // namespace kv
