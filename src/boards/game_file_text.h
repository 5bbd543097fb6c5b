#pragma once
// The text of an imported game file. Game files come from many programs: a file that
// starts with a UTF-8 byte-order mark, that declares itself UTF-8 (an SGF CA[UTF-8]),
// or whose bytes are valid UTF-8 and not valid CP932, is read as UTF-8; any other file
// as CP932, except that a file of ASCII bytes alone, which both read alike, is ASCII.

#include "boards/game_file_problem.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kv {

inline constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

enum class GameFileEncoding { Ascii, Utf8, Cp932 };

// Empty or Binary when the bytes are no text to read; nullopt for text. Binary means a
// byte 0x00-0x08, 0x0E-0x19 or 0x1C-0x1F (a DOS end-of-file mark 0x1A and the escape
// of ISO-2022 text 0x1B are allowed).
std::optional<GameFileProblem> CheckGameFileBytes(QByteArrayView bytes);

// The code page of the file by the rule above.
GameFileEncoding ChooseGameFileEncoding(QByteArrayView bytes, bool declaredUtf8 = false);

// Decodes in that code page. A leading byte-order mark is dropped; bytes that are not
// valid in the code page become U+FFFD, so any bytes decode.
QString DecodeGameFileText(QByteArrayView bytes, GameFileEncoding encoding);

}  // namespace kv
