#include "platform/code_page.h"

#include <QByteArray>
#include <QList>

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

// One conversion descriptor per direction and thread, opened on first use and reset per
// call (a descriptor keeps the state of a conversion: threads cannot share one).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Converter& ToCp932()
{
    static thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& FromCp932()
{
    static thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

QString Utf16LeToString(const QByteArray& bytes)
{
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// Decodes and reports whether every byte was valid. The text is converted straight into
// the result: a CP932 byte sequence never gives more UTF-16 units than it has bytes
// (double-byte characters are in the basic plane, a replaced byte is one unit).
QString Decode(const QByteArray& bytes, bool* valid)
{
    if (valid) *valid = true;
    QString result;
    if (bytes.isEmpty()) return result;
    Converter& conv = FromCp932();
    if (!conv.valid()) {
        // Without the converter, keep the text readable as Latin-1 rather than lose it.
        if (valid) *valid = false;
        return QString::fromLatin1(bytes);
    }
    conv.reset();
    result.resize(bytes.size() + 1);
    char* const outBase = reinterpret_cast<char*>(result.data());
    char* outPtr = outBase;
    size_t outLeft = static_cast<size_t>(result.size()) * 2;
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
        if (rc != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) break;  // cannot happen by the bound above
        // An invalid or truncated sequence: replace one byte and go on.
        const char16_t replacement = QChar::ReplacementCharacter;
        std::memcpy(outPtr, &replacement, 2);
        outPtr += 2;
        outLeft -= 2;
        if (valid) *valid = false;
        ++in;
        --inLeft;
        conv.reset();
    }
    result.truncate(static_cast<qsizetype>((outPtr - outBase) / 2));
    return result;
}

}  // namespace

Cp932Encoding EncodeCp932(const QString& text)
{
    Cp932Encoding result;
    if (text.isEmpty()) return result;
    Converter& conv = ToCp932();
    if (!conv.valid()) {
        result.badCharacter = text.left(1);
        return result;
    }
    conv.reset();
    // Every UTF-16 unit becomes at most two bytes.
    QByteArray out(text.size() * 2 + 8, Qt::Uninitialized);
    const char* base = reinterpret_cast<const char*>(text.utf16());
    char* in = const_cast<char*>(base);
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
    if (rc == static_cast<size_t>(-1)) {
        const qsizetype at = (in - base) / 2;
        const bool pair = at + 1 < text.size() && text.at(at).isHighSurrogate() &&
                          text.at(at + 1).isLowSurrogate();
        result.badCharacter = text.mid(at, pair ? 2 : 1);
        return result;
    }
    result.bytes = out.left(out.size() - static_cast<qsizetype>(outLeft));
    return result;
}

QString DecodeCp932(const QByteArray& bytes) { return Decode(bytes, nullptr); }

std::optional<QString> DecodeStrictly(QByteArrayView bytes, const char* encoding)
{
    if (bytes.isEmpty()) return QString();
    Converter conv("UTF-16LE", encoding);
    if (!conv.valid()) return std::nullopt;
    // Whatever the code page, one byte gives at most two UTF-16 units.
    QByteArray out(bytes.size() * 4 + 8, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    if (iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    // A sequence cut short by the end is not valid either.
    if (iconv(conv.get(), nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1))
        return std::nullopt;
    return Utf16LeToString(out.left(out.size() - static_cast<qsizetype>(outLeft)));
}

bool IsValidCp932(const QByteArray& bytes)
{
    bool valid = true;
    Decode(bytes, &valid);
    return valid;
}

QString Cp932CannotHoldMessage(const QString& badCharacter)
{
    const char32_t code = badCharacter.isEmpty() ? 0 : badCharacter.toUcs4().value(0);
    return QStringLiteral(
               "「%1」(U+%2) はファイルに保存できない文字です。別の文字に直してください。")
        .arg(badCharacter)
        .arg(QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0'));
}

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

namespace {

// Removes every trailing `mark`, appends one, then replaces each `mark` found going
// from the start by `replacement`. The scan is left to right without overlaps, so
// "\\\\n" (backslash, backslash, n) holds one mark, at its second backslash.
QString ReplaceMarks(const QString& text, const QString& mark, const QString& replacement)
{
    QString t = text;
    while (t.endsWith(mark)) t.chop(mark.size());
    t += mark;

    QString result;
    result.reserve(t.size() + t.size() / 8);
    qsizetype segmentStart = 0;
    qsizetype i = 0;
    const qsizetype n = t.size();
    const qsizetype m = mark.size();
    while (i + m <= n) {
        if (QStringView(t).sliced(i, m) == mark) {
            result += QStringView(t).sliced(segmentStart, i - segmentStart);
            result += replacement;
            i += m;
            segmentStart = i;
        } else {
            ++i;
        }
    }
    // The text always ends with a mark, so nothing is left after the last one.
    return result;
}

}  // namespace

QString EncodeLineBreaks(const QString& text)
{
    return ReplaceMarks(text, kLineBreak, kLineBreakMark);
}

QString DecodeLineBreaks(const QString& text)
{
    return ReplaceMarks(text, kLineBreakMark, kLineBreak);
}

}  // namespace kv
