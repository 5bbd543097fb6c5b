#include "boards/game_file_text.h"

#include "platform/code_page.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x8080808080808080u;

std::uint64_t Word(const unsigned char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

bool IsBinaryByte(unsigned char c)
{
    return c <= 0x08 || (c >= 0x0E && c <= 0x19) || (c >= 0x1C && c <= 0x1F);
}

// Eight bytes at a time: only a word holding a byte below 0x20 (a line break, mostly)
// is looked at byte by byte.
bool HasBinaryByte(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t word = Word(p + i);
        if (((word - kOnes * 0x20) & ~word & kHigh) == 0) continue;  // no byte below 0x20
        for (int k = 0; k < 8; ++k) {
            if (IsBinaryByte(p[i + k])) return true;
        }
    }
    for (; i < n; ++i) {
        if (IsBinaryByte(p[i])) return true;
    }
    return false;
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Well-formed UTF-8: no overlong forms, surrogates or code points above U+10FFFF, and
// no sequence cut short by the end. *ascii tells whether every byte was below 0x80.
bool IsValidUtf8(QByteArrayView bytes, bool* ascii)
{
    *ascii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n && (Word(p + i) & kHigh) == 0) {
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        *ascii = false;
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;   // overlong
            if (c == 0xED) high = 0x9F;  // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;   // overlong
            if (c == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        if (i + more >= n) return false;
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (int k = 2; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
        }
        i += more + 1;
    }
    return true;
}

// CP932 validity piece by piece, stopping at the first invalid piece. Pieces end after
// a byte below 0x40, which is never part of a double-byte character.
bool IsValidCp932Text(QByteArrayView bytes)
{
    constexpr qsizetype kPiece = 64 * 1024;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = std::min(start + kPiece, bytes.size());
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end - 1]) >= 0x40) ++end;
        const QByteArrayView piece = bytes.sliced(start, end - start);
        if (!IsValidCp932(QByteArray::fromRawData(piece.data(), piece.size()))) return false;
        start = end;
    }
    return true;
}

}  // namespace

std::optional<GameFileProblem> CheckGameFileBytes(QByteArrayView bytes)
{
    if (HasBinaryByte(bytes)) return GameFileProblem::Binary;
    const QByteArrayView body = bytes.startsWith(kUtf8ByteOrderMark) ? bytes.sliced(3) : bytes;
    if (std::all_of(body.begin(), body.end(), IsWhiteSpace)) return GameFileProblem::Empty;
    return std::nullopt;
}

GameFileEncoding ChooseGameFileEncoding(QByteArrayView bytes, bool declaredUtf8)
{
    if (declaredUtf8 || bytes.startsWith(kUtf8ByteOrderMark)) return GameFileEncoding::Utf8;
    bool ascii = true;
    if (!IsValidUtf8(bytes, &ascii)) return GameFileEncoding::Cp932;
    if (ascii) return GameFileEncoding::Ascii;
    return IsValidCp932Text(bytes) ? GameFileEncoding::Cp932 : GameFileEncoding::Utf8;
}

QString DecodeGameFileText(QByteArrayView bytes, GameFileEncoding encoding)
{
    switch (encoding) {
    case GameFileEncoding::Ascii: return QString::fromLatin1(bytes);
    case GameFileEncoding::Utf8: {
        // The default flags drop a leading byte-order mark and keep one further on.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    case GameFileEncoding::Cp932: break;
    }
    return DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

}  // namespace kv
