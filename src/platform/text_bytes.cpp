#include "platform/text_bytes.h"

#include "platform/code_page.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

constexpr std::uint64_t kHigh = 0x8080808080808080u;

std::uint64_t Word(const unsigned char* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

}  // namespace

bool IsWellFormedUtf8(QByteArrayView bytes, bool* ascii)
{
    bool allAscii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (i + 8 <= n && (Word(p + i) & kHigh) == 0) {  // eight ASCII bytes at once
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        allAscii = false;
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
            if (ascii) *ascii = false;
            return false;
        }
        if (i + more >= n || p[i + 1] < low || p[i + 1] > high) {
            if (ascii) *ascii = false;
            return false;
        }
        for (int k = 2; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) {
                if (ascii) *ascii = false;
                return false;
            }
        }
        i += more + 1;
    }
    if (ascii) *ascii = allAscii;
    return true;
}

bool IsValidCp932Text(QByteArrayView bytes)
{
    qsizetype piece = 256;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = std::min(start + piece, bytes.size());
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end - 1]) >= 0x40) ++end;
        if (!IsValidCp932(QByteArray::fromRawData(bytes.data() + start, end - start))) return false;
        start = end;
        piece = std::min<qsizetype>(piece * 2, 64 * 1024);
    }
    return true;
}

TextBytesKind ClassifyTextBytes(QByteArrayView bytes)
{
    bool ascii = true;
    if (!IsWellFormedUtf8(bytes, &ascii)) return TextBytesKind::Cp932;
    if (ascii) return TextBytesKind::Ascii;
    return IsValidCp932Text(bytes) ? TextBytesKind::Cp932 : TextBytesKind::Utf8;
}

}  // namespace kv
