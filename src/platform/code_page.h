#pragma once
// Text at the file boundary: the Japanese double-byte code page (CP932), telling
// UTF-8 from CP932 in files written by other programs, and the line-break marks of
// the card file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kv {

// The Japanese double-byte code page (CP932) at the file boundary.
// Card and settings files are stored in CP932; everything inside is QString.

struct Cp932Encoding {
    QByteArray bytes;      // the encoded text, complete only when ok()
    QString badCharacter;  // the first character CP932 cannot hold, empty when none
    bool ok() const { return badCharacter.isEmpty(); }
};

// Encodes text as CP932. Stops at the first character CP932 has no code for.
Cp932Encoding EncodeCp932(const QString& text);

// Decodes CP932 bytes. A byte sequence that is not CP932 becomes U+FFFD, one per
// offending byte, so any input decodes without loss of the rest.
QString DecodeCp932(const QByteArray& bytes);

// True when every byte sequence is valid CP932.
bool IsValidCp932(const QByteArray& bytes);

// Decodes bytes in any code page iconv knows by `encoding` ("GBK", "EUC-KR",
// "UTF-16LE"...). nullopt when iconv does not know the name or a byte sequence is not
// valid in it, so the caller can choose another code page.
std::optional<QString> DecodeStrictly(QByteArrayView bytes, const char* encoding);

// "「X」は保存できない文字です" style message for a character CP932 cannot hold.
QString Cp932CannotHoldMessage(const QString& badCharacter);

// Telling UTF-8 text from CP932 text in files written by other programs: a file that
// is well-formed UTF-8 but not valid CP932 is UTF-8; anything else is read as CP932.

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

// The bytes of CP932's two-byte characters: a lead byte begins one, and the byte after
// it is a trail byte when CP932 pairs the two.
inline constexpr bool IsCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
inline constexpr bool IsCp932TrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Line breaks of the multi-line commentary, encoded as the two characters "\n" in the
// card file. Every line, the last one included, ends with the mark.

inline const QString kLineBreak = QStringLiteral("\r\n");
inline const QString kTab = QStringLiteral("\t");
inline const QString kLineBreakMark = QStringLiteral("\\n");

// "a\r\nb\r\n\r\n" -> "a\\nb\\n"; "" -> "\\n".
QString EncodeLineBreaks(const QString& text);
// "a\\nb\\n" -> "a\r\nb\r\n"; "" -> "\r\n".
QString DecodeLineBreaks(const QString& text);

}  // namespace kv
