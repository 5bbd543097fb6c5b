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

QString Utf8Lossy(QByteArrayView bytes)
{
    // Stateless and without dropping a byte-order mark: the caller has removed the
    // leading one, and one further on is a character of the text.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

}  // namespace

GameTextCoding ChooseGameTextCoding(QByteArrayView bytes, QStringView declared)
{
    const auto binary = [](QString encoding) {
        GameTextCoding coding;
        coding.encoding = std::move(encoding);
        coding.problem = GameFileProblem::Binary;
        return coding;
    };
    const auto byBytes = [](QString encoding, GameTextUnits units, qsizetype bodyStart = 0) {
        GameTextCoding coding;
        coding.encoding = std::move(encoding);
        coding.units = units;
        coding.bodyStart = bodyStart;
        return coding;
    };
    const auto decoded = [](QString encoding, QString text) {
        GameTextCoding coding;
        coding.encoding = std::move(encoding);
        coding.units = GameTextUnits::Decoded;
        coding.text = std::move(text);
        return coding;
    };

    // 1. A byte-order mark.
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        const qsizetype start = kUtf8ByteOrderMark.size();
        if (HasBinaryByte(bytes.sliced(start))) return binary(QStringLiteral("UTF-8"));
        return byBytes(QStringLiteral("UTF-8"), GameTextUnits::Utf8, start);
    }
    if (bytes.startsWith(kUtf16LeMark) || bytes.startsWith(kUtf16BeMark)) {
        const bool little = bytes.startsWith(kUtf16LeMark);
        const QString name = little ? QStringLiteral("UTF-16LE") : QStringLiteral("UTF-16BE");
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        QString text = decoder.decode(bytes.sliced(2));
        // UTF-16 text is looked at as characters.
        if (HasBinaryCharacter(text)) return binary(name);
        return decoded(name, std::move(text));
    }
    // Every code page below keeps the control bytes as they are.
    if (HasBinaryByte(bytes)) return binary(QString());

    if (IsAscii(bytes)) return byBytes(QStringLiteral("ASCII"), GameTextUnits::Ascii);

    const auto utf8 = [&] { return byBytes(QStringLiteral("UTF-8"), GameTextUnits::Utf8); };

    // 2. A declaration, when the bytes are valid in it.
    const QByteArray declaredPage = CodePageOfDeclaration(declared);
    if (declaredPage == "CP932") {
        // Bytes that are not UTF-8 are read as CP932 (step 4) whether they are valid in it
        // or not, and valid bytes give the same text either way.
        if (!IsWellFormedUtf8(bytes) || IsValidCp932Text(bytes)) {
            return byBytes(QStringLiteral("CP932"), GameTextUnits::Cp932);
        }
        return utf8();
    }
    if (!declaredPage.isEmpty() && declaredPage != "UTF-8" && !declaredPage.startsWith("UTF-16") &&
        !declaredPage.startsWith("UTF-32")) {
        if (std::optional<QString> text = DecodeStrictly(bytes, declaredPage.constData())) {
            return decoded(declared.trimmed().toString().toUpper(), std::move(*text));
        }
    }
    // 3. (a declared UTF-8 among them) Valid UTF-8 with a character beyond ASCII: valid
    // by the measure of Qt's UTF-8 decoder, which reads the text (overlong forms,
    // surrogates, code points beyond U+10FFFF and a sequence cut short are errors to both).
    if (IsWellFormedUtf8(bytes)) return utf8();
    // 4. CP932.
    return byBytes(QStringLiteral("CP932"), GameTextUnits::Cp932);
}

QString DecodeGameTextHead(QByteArrayView bytes, const GameTextCoding& coding, qsizetype end)
{
    const QByteArrayView body =
        bytes.first(std::clamp(end, coding.bodyStart, bytes.size())).sliced(coding.bodyStart);
    switch (coding.units) {
    case GameTextUnits::Ascii: return QString::fromLatin1(body);
    case GameTextUnits::Utf8: return Utf8Lossy(body);
    case GameTextUnits::Cp932:
        return DecodeCp932(QByteArray::fromRawData(body.data(), body.size()));
    case GameTextUnits::Decoded: break;
    }
    return coding.text;
}

GameText DecodeGameText(QByteArrayView bytes, GameTextCoding coding)
{
    if (coding.problem) return GameText{QString(), std::move(coding.encoding), coding.problem};
    QString text = coding.units == GameTextUnits::Decoded
                       ? std::move(coding.text)
                       : DecodeGameTextHead(bytes, coding, bytes.size());
    if (IsBlankText(text)) {
        return GameText{QString(), std::move(coding.encoding), GameFileProblem::Empty};
    }
    return GameText{std::move(text), std::move(coding.encoding), std::nullopt};
}

GameText DecodeGameText(QByteArrayView bytes, QStringView declared)
{
    return DecodeGameText(bytes, ChooseGameTextCoding(bytes, declared));
}

}  // namespace kv
