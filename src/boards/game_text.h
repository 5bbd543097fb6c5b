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

// declared: the code page the file declares, as written there; empty when none.
GameText DecodeGameText(QByteArrayView bytes, QStringView declared = {});

}  // namespace kv
