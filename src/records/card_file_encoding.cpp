#include "records/card_file_encoding.h"

#include "platform/code_page.h"

#include <QStringDecoder>

namespace kv {

namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// CP932 validity, stopping at the first piece that is not. The pieces are cut after
// line feeds, which are never part of a double-byte character.
bool IsValidCp932Text(QByteArrayView bytes)
{
    constexpr qsizetype kPiece = 64 * 1024;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start + kPiece;
        if (end >= bytes.size()) {
            end = bytes.size();
        } else {
            const qsizetype lf = bytes.indexOf('\n', end);
            end = lf < 0 ? bytes.size() : lf + 1;
        }
        if (!IsValidCp932(bytes.sliced(start, end - start).toByteArray())) return false;
        start = end;
    }
    return true;
}

}  // namespace

bool IsValidUtf8(QByteArrayView bytes, bool* ascii)
{
    if (ascii) *ascii = true;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (ascii) *ascii = false;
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
        if (i + more >= n) return false;  // cut short by the end
        if (p[i + 1] < low || p[i + 1] > high) return false;
        for (int k = 2; k <= more; ++k) {
            if (!IsContinuation(p[i + k])) return false;
        }
        i += more + 1;
    }
    return true;
}

CardFileEncoding DetectCardFileEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8ByteOrderMark)) return CardFileEncoding::Utf8WithBom;
    bool ascii = true;
    if (!IsValidUtf8(bytes, &ascii) || ascii) return CardFileEncoding::Cp932;
    return IsValidCp932Text(bytes) ? CardFileEncoding::Cp932 : CardFileEncoding::Utf8;
}

QString DecodeCardText(QByteArrayView bytes, CardFileEncoding encoding)
{
    if (encoding == CardFileEncoding::Cp932) {
        return DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size()));
    }
    // Stateless, and keeping a mark at the start: QString::fromUtf8 would drop it there.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

EncodedCardText EncodeCardText(const QString& text, CardFileEncoding encoding)
{
    EncodedCardText result;
    if (encoding == CardFileEncoding::Cp932) {
        Cp932Encoding e = EncodeCp932(text);
        result.bytes = std::move(e.bytes);
        result.badCharacter = std::move(e.badCharacter);
        return result;
    }
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            result.badCharacter = QString(c);
            return result;
        }
    }
    result.bytes = text.toUtf8();
    return result;
}

}  // namespace kv
