#pragma once
// SGF Go game files: the scan of the text, the game tree and the reader.

#include "boards/game_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <string_view>

namespace kv {

// --- Scanning ------------------------------------------------------------------------
// The reading loop over SGF text as SGF readers read it (FF[4], and FF[1] and FF[3]
// files alike). It reports "(", ")" and property values in the order they stand and
// keeps no nesting of its own; the tree is the caller's.
//
// A property is an identifier of letters followed by one or more values in brackets,
// with any white space between them. The name of the identifier is its upper-case
// letters: FF[3] writers mixed lower-case letters in ("AddBlack" is AB, "PlayerBlack"
// PB, "Black" B), and readers have always ignored those. A value runs to the first "]"
// that no "\" escapes; within it "\" makes the next character plain text. Anything
// outside values that is not "(", ")" or an identifier with a value (";", white space,
// stray characters) is skipped. A value left open by the end of the text ends the
// reading: what follows its "[" is no game tree.

// The longest name kept; longer identifiers are no property of interest.
inline constexpr std::size_t kSgfMaxName = 8;

// The text of a value as the fields take it: escapes resolved ("\]" is "]", "\\" is
// "\"), an escaped line break (a soft break) removed, and every other line break
// removed as well, since the fields are single lines.
QString SgfValueText(QStringView value);

// Sink: bool Open(), bool Close(), bool Property(std::string_view name, QStringView
// value, int index), where value is the text between the brackets as it stands and
// index counts the values of one property from 0 ("AB[aa][bb]" gives 0 and 1). A
// false return ends the reading. Returns false when a sink call ended it.
template <typename Sink>
bool ScanSgf(QStringView text, Sink& sink)
{
    const qsizetype n = text.size();
    const auto isLetter = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    const auto skipSpace = [&](qsizetype i) {
        while (i < n && text[i].unicode() <= 0x20) ++i;
        return i;
    };
    qsizetype pos = 0;
    while (pos < n) {
        const QChar c = text[pos];
        if (c == u'(') {
            ++pos;
            if (!sink.Open()) return false;
            continue;
        }
        if (c == u')') {
            ++pos;
            if (!sink.Close()) return false;
            continue;
        }
        if (!isLetter(c)) {
            ++pos;
            continue;
        }
        char name[kSgfMaxName];
        std::size_t nameSize = 0;
        bool tooLong = false;
        while (pos < n && isLetter(text[pos])) {
            if (text[pos] >= u'A' && text[pos] <= u'Z') {
                if (nameSize < kSgfMaxName)
                    name[nameSize++] = char(text[pos].unicode());
                else
                    tooLong = true;
            }
            ++pos;
        }
        int index = 0;
        for (qsizetype open = skipSpace(pos); open < n && text[open] == u'[';
             open = skipSpace(pos)) {
            qsizetype close = open + 1;
            while (close < n && text[close] != u']') close += text[close] == u'\\' ? 2 : 1;
            if (close >= n) return true;  // the value is cut short by the end of the text
            if (nameSize > 0 && !tooLong) {
                const QStringView value = text.sliced(open + 1, close - open - 1);
                if (!sink.Property(std::string_view(name, nameSize), value, index)) return false;
            }
            ++index;
            pos = close + 1;
        }
    }
    return true;
}

// --- Game tree -----------------------------------------------------------------------
// The game tree of SGF text (see the scanning above).
//
// Reading keeps a move list for the path from the start to the current node. "(" opens
// a sub-tree that begins with the moves read so far; ")" closes it, and a sub-tree with
// no sub-tree closed since its last move is a leaf variation whose move list is
// complete. Reading ends when the first game tree of the text closes (a collection's
// later games are not read) or at a ")" that closes no "("; at the end of the text the
// trees still open are closed as a ")" would close them, so a file cut short keeps its
// moves. Properties outside any tree are not read.
//
// A move is the first value of B or W: the colour, then the first two characters of
// the value when they are letters ("pd"); any other value (a pass B[], a value with
// fewer letters) is stored with the letters "tt", which replay skips, so every entry
// is three characters. Nesting is kept on an explicit stack: any depth of input reads
// without recursion.

struct SgfReading {
    QStringList leaves;       // move lists of the first leaf variations, in the order closed
    qsizetype leafCount = 0;  // leaf variations closed in the first game tree
    // The moves of the main line before stones were put or taken off (AB, AW, AE) in the
    // middle of it, where the main line then ends; -1 when that did not happen. PL and
    // HA after the first move are not read.
    int setUpAfter = -1;
    // False when the reading ran to the end of the text (the trees still open closed
    // there, or a value was cut short); true when it ended before, where the rest of
    // the text, however it reads, changes nothing.
    bool endedInText = false;
};

// Reads the tree and sets the fields of these properties on game: EV title, RO title
// += " " + value, RE and GC commentary += value, DT date, PB player1, PW player2, BR
// player1 += " " + value, WR player2 += " " + value. The set-up of the main line before
// its first move (AB, AW and AE stones, rectangles "aa:cc" among them; PL, and HA for
// who moves first) becomes game.start, as the start field holds it. Other properties
// are ignored. Keeps at most keepLeaves move lists.
SgfReading ParseSgf(QStringView text, ImportedGoGame& game, qsizetype keepLeaves = 1);

// The code page a CA property before the first move declares, read from the bytes as
// ASCII (the identifiers and the value of CA are ASCII in every code page SGF files
// use); empty when there is none.
QString SgfDeclaredCharset(QByteArrayView bytes);

// --- Reader --------------------------------------------------------------------------
// An SGF file as an imported Go game: the text decoded by the rule of game files (a
// CA[] is the file's declaration), the fields and moves of its first game tree, whose
// first leaf variation closed is the main line when it is listed first. A file without
// a move gives no moves and the problem NoMoves; an empty or binary file is not read.
//
// Only the bytes up to the end of the first game tree are decoded when the code page
// allows finding it on the bytes (a collection's later games are never decoded); the
// game is the one the whole text gives.

// title: the title the import starts from; an EV property replaces it, RO extends it.
ImportedGoGame ReadSgf(QByteArrayView bytes, const QString& title);

// The same game read from the decoding of all the bytes: what ReadSgf falls back to when
// the head does not tell, and what it must always equal.
ImportedGoGame ReadSgfWholeText(QByteArrayView bytes, const QString& title);

}  // namespace kv
