#pragma once
// Telling UTF-8 text from CP932 text in files written by other programs: a file that
// is well-formed UTF-8 but not valid CP932 is UTF-8; anything else is read as CP932.

#include <QByteArrayView>

namespace kv {

// The UTF-8 byte-order mark some programs write before a text file's first line.
inline constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF", 3);

enum class TextBytesKind {
    Ascii,  // every byte below 0x80: the same text in both code pages
    Utf8,   // well-formed UTF-8, not valid CP932
    Cp932,  // everything else
};

TextBytesKind ClassifyTextBytes(QByteArrayView bytes);

// Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF, and
// no sequence cut short by the end. *ascii tells whether every byte was below 0x80.
bool IsWellFormedUtf8(QByteArrayView bytes, bool* ascii = nullptr);

// CP932 validity of a whole text, checked in pieces that end after a byte below 0x40
// (never part of a double-byte character); stops at the first invalid piece, and the
// first pieces are small, so other text is refused early.
bool IsValidCp932Text(QByteArrayView bytes);

}  // namespace kv
