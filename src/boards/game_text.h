#pragma once
// The text of an imported game file: the one rule that decides how the bytes of any
// game file (SGF, UGF, KIF, KI2, CSA) are decoded, and what keeps bytes from being text.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kv {

// What can keep an imported game file from giving a game. The reader returns the
// problem; the caller tells the user, naming the file.
enum class GameFileProblem {
    Empty,      // no bytes, or nothing but a byte-order mark and white space
    Binary,     // control bytes that no text file holds
    NoMoves,    // text, but no move sequence the reader understands
    NotGoGame,  // text of no Go game file format
};

// Game files come from many programs and many countries. The rule, in this order:
//  1. a byte-order mark decides: UTF-8, UTF-16LE or UTF-16BE;
//  2. else the code page the file declares (SGF CA[], KIF "encoding=", UGF "Lang=")
//     when its bytes are valid in it: any code page iconv knows. Declared names are
//     read as the writers mean them: Shift_JIS and SJIS are CP932, GB2312 is GBK,
//     EUC-KR is CP949, Big5 is CP950 (the code pages those programs really write);
//  3. else valid UTF-8 with at least one non-ASCII character is UTF-8. Short UTF-8
//     texts are often valid CP932 as well, so validity in CP932 must not win;
//  4. else CP932, where bytes that are not valid become U+FFFD.
// A file of ASCII bytes alone reads alike in all of them and is named "ASCII".
struct GameText {
    QString text;      // without the byte-order mark
    QString encoding;  // as reports name it: "UTF-8", "CP932", "GB2312", "ASCII"...
    // Empty or Binary when the bytes are no text to read; the text is empty then.
    // Binary means a character below U+0020 other than tab, line breaks and form feed,
    // a DOS end-of-file mark U+001A and the escape U+001B of ISO-2022 text.
    std::optional<GameFileProblem> problem;
};

// How the rule reads a file, chosen on its bytes: readers that keep only a part of a
// file (the first game of a collection) decode that part alone.
enum class GameTextUnits {
    Ascii,    // bytes below 0x80 only
    Utf8,     // UTF-8: a byte below 0x80 is always a character of its own
    Cp932,    // CP932: a byte 0x81-0x9F or 0xE0-0xFC begins a two-byte character,
              // whose second byte is 0x40 or above
    Decoded,  // the choice meant decoding the whole file (UTF-16, a declared code page
              // other than CP932): the text is held
};

struct GameTextCoding {
    QString encoding;  // as GameText names it
    // Binary when the bytes are no text; whether a text is Empty shows only in the text.
    std::optional<GameFileProblem> problem;
    GameTextUnits units = GameTextUnits::Ascii;
    qsizetype bodyStart = 0;  // where the text begins: after a byte-order mark
    QString text;             // Decoded: the whole text
};

// declared: the code page the file declares, as written there; empty when none.
GameTextCoding ChooseGameTextCoding(QByteArrayView bytes, QStringView declared = {});

// The text of bytes.first(end), for a coding chosen on all of bytes. When the byte before
// end is below 0x40 (a character of its own in every code page read by bytes), this is
// the beginning of the file's whole text, character for character. Decoded: the whole
// text, whatever end is.
QString DecodeGameTextHead(QByteArrayView bytes, const GameTextCoding& coding, qsizetype end);

// The whole text, with the problem told.
GameText DecodeGameText(QByteArrayView bytes, GameTextCoding coding);
GameText DecodeGameText(QByteArrayView bytes, QStringView declared = {});

}  // namespace kv
