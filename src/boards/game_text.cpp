#include "boards/game_text.h"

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

bool IsBinaryCode(char32_t c)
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
            if (IsBinaryCode(p[i + k])) return true;
        }
    }
    for (; i < n; ++i) {
        if (IsBinaryCode(p[i])) return true;
    }
    return false;
}

bool HasBinaryCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return IsBinaryCode(c.unicode()); });
}

bool IsBlankText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

constexpr QByteArrayView kUtf16LeMark("\xFF\xFE", 2);
constexpr QByteArrayView kUtf16BeMark("\xFE\xFF", 2);

// The iconv name of a declared code page, as the programs that declare it write it;
// empty for a declaration that names no code page.
QByteArray CodePageOfDeclaration(QStringView declared)
{
    QByteArray name = declared.trimmed().toLatin1().toUpper();
    name.replace('_', '-');
    if (name.isEmpty()) return name;
    if (name == "UTF8") return "UTF-8";
    if (name == "SHIFT-JIS" || name == "SJIS" || name == "SHIFTJIS" || name == "MS-KANJI" ||
        name == "WINDOWS-31J" || name == "MS932" || name == "CP932" || name == "X-SJIS") {
        return "CP932";
    }
    if (name == "GB2312" || name == "EUC-CN" || name == "CP936" || name == "GB-2312") return "GBK";
    if (name == "EUC-KR" || name == "KS-C-5601-1987" || name == "KSC5601" || name == "EUCKR")
        return "CP949";
    if (name == "BIG5" || name == "BIG-5") return "CP950";
    return name;
}

GameText Refused(GameFileProblem problem, QString encoding)
{
    return GameText{QString(), std::move(encoding), problem};
}

// The decoded text of a file whose bytes held no control byte: in every code page
// below (ASCII-compatible, trail bytes from 0x40 up) its text holds none either.
GameText Checked(QString text, QString encoding)
{
    if (IsBlankText(text)) return Refused(GameFileProblem::Empty, std::move(encoding));
    return GameText{std::move(text), std::move(encoding), std::nullopt};
}

// UTF-16 text, looked at as characters.
GameText CheckedUtf16(QString text, QString encoding)
{
    if (HasBinaryCharacter(text)) return Refused(GameFileProblem::Binary, std::move(encoding));
    return Checked(std::move(text), std::move(encoding));
}

bool IsAscii(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        if (Word(p + i) & kHigh) return false;
    }
    for (; i < n; ++i) {
        if (p[i] & 0x80) return false;
    }
    return true;
}

// The first few KiB, up to a character's start, are well-formed UTF-8.
bool StartsAsUtf8(QByteArrayView bytes)
{
    constexpr qsizetype kHead = 4 * 1024;
    qsizetype end = std::min(bytes.size(), kHead);
    while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) ++end;
    return IsWellFormedUtf8(bytes.first(end));
}

QString Utf8Lossy(QByteArrayView bytes)
{
    // Stateless and without dropping a byte-order mark: the caller has removed the
    // leading one, and one further on is a character of the text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

}  // namespace

GameText DecodeGameText(QByteArrayView bytes, QStringView declared)
{
    // 1. A byte-order mark.
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        const QByteArrayView body = bytes.sliced(kUtf8ByteOrderMark.size());
        if (HasBinaryByte(body)) return Refused(GameFileProblem::Binary, QStringLiteral("UTF-8"));
        return Checked(Utf8Lossy(body), QStringLiteral("UTF-8"));
    }
    if (bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark)) {
        const bool little = bytes.startsWith(kUtf16LeMark);
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        return CheckedUtf16(decoder.decode(bytes.sliced(2)),
                            little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE"));
    }
    // Every code page below keeps the control bytes as they are.
    if (HasBinaryByte(bytes)) return Refused(GameFileProblem::Binary, QString());

    if (IsAscii(bytes)) return Checked(QString::fromLatin1(bytes), QStringLiteral("ASCII"));

    // 2. A declaration, when the bytes are valid in it.
    const QByteArray declaredPage = CodePageOfDeclaration(declared);
    if (!declaredPage.isEmpty() && declaredPage != "UTF-8" && !declaredPage.startsWith("UTF-16") &&
        !declaredPage.startsWith("UTF-32")) {
        if (std::optional<QString> text = DecodeStrictly(bytes, declaredPage.constData())) {
            const QString name = declaredPage == "CP932" ? QStringLiteral("CP932")
                                                         : declared.trimmed().toString().toUpper();
            return Checked(std::move(*text), name);
        }
    }
    // 3. (a declared UTF-8 among them) Valid UTF-8 with a character beyond ASCII. Text
    // of another code page fails within its first line, so its head is looked at first.
    if (StartsAsUtf8(bytes)) {
        QStringDecoder decoder(
            QStringConverter::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError()) return Checked(std::move(text), QStringLiteral("UTF-8"));
    }
    // 4. CP932.
    return Checked(DecodeCp932(QByteArray::fromRawData(bytes.data(), bytes.size())),
                   QStringLiteral("CP932"));
}

}  // namespace kv
