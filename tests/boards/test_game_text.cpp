#include "boards/game_text.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <optional>

namespace {

using kv::GameFileProblem;

struct Case {
    QByteArray bytes;
    const char* declared;
    const char* encoding;  // nullptr: not looked at
    QString text;
    std::optional<GameFileProblem> problem = std::nullopt;
};

void Check(const Case& c)
{
    const kv::GameText t = kv::DecodeGameText(c.bytes, QString::fromUtf8(c.declared));
    const std::string where = c.bytes.left(40).toHex().toStdString() + " / " + c.declared;
    EXPECT_EQ(t.problem, c.problem) << where;
    if (c.encoding) {
        EXPECT_EQ(t.encoding, QString::fromUtf8(c.encoding)) << where;
    }
    EXPECT_EQ(t.text, c.text) << where;
}

TEST(GameText, EmptyAndBinaryBytesAreNoText)
{
    const Case cases[] = {
        {"", "", nullptr, {}, GameFileProblem::Empty},
        {"\xEF\xBB\xBF \r\n\t\f", "", nullptr, {}, GameFileProblem::Empty},
        {QByteArray("(;B[pd]\0)", 9), "", nullptr, {}, GameFileProblem::Binary},
        {"(;B[pd]\x01)", "", nullptr, {}, GameFileProblem::Binary},
        {"\xEF\xBB\xBF(;B[pd]\x1F)", "", nullptr, {}, GameFileProblem::Binary},
        // UTF-16 is looked at as characters: its NUL bytes are no binary.
        {QByteArray("\xFF\xFE(\0;\0\x01\0", 8), "", nullptr, {}, GameFileProblem::Binary},
        {"(;B[pd])\r\n\x1A", "", "ASCII", QStringLiteral("(;B[pd])\r\n\x1A")},      // DOS end mark
        {"C[\x1B$B$\"\x1B(B]", "", "ASCII", QStringLiteral("C[\x1B$B$\"\x1B(B]")},  // ISO-2022
    };
    for (const Case& c : cases) Check(c);
}

// Short UTF-8 texts are often valid CP932 too, and CP932 texts are seldom valid UTF-8:
// validity in UTF-8 decides, short and long, both ways.
TEST(GameText, Utf8AgainstCp932ShortAndLong)
{
    const QString longJapanese =
        QStringLiteral("第七十九期名人戦七番勝負第四局、両者一分将棋の末に後手の勝ち。")
            .repeated(40);
    const kv::Cp932Encoding longCp932 = kv::EncodeCp932(longJapanese);
    ASSERT_TRUE(longCp932.ok());
    const Case cases[] = {
        // UTF-8 that is valid CP932 as well: 3段 is "3谿ｵ" in CP932.
        {QStringLiteral("3段").toUtf8(), "", "UTF-8", QStringLiteral("3段")},
        {QStringLiteral("井山裕太").toUtf8(), "", "UTF-8", QStringLiteral("井山裕太")},
        {QStringLiteral("本因坊]").toUtf8(), "", "UTF-8", QStringLiteral("本因坊]")},
        {longJapanese.toUtf8(), "", "UTF-8", longJapanese},
        // CP932, short and long, and a "]" after a lead byte that stays a character.
        {"\x8C\xE3\x8E\xE8\x81\x46\x8D\xB2\x93\xA1", "", "CP932", QStringLiteral("後手：佐藤")},
        {"PB[\x83\x5C]", "", "CP932", QStringLiteral("PB[ソ]")},
        {longCp932.bytes, "", "CP932", longJapanese},
        // Not UTF-8: cut short at the end, overlong, a surrogate; invalid CP932 bytes
        // become U+FFFD and the rest is kept.
        {QStringLiteral("本因坊").toUtf8().left(8), "", "CP932",
         kv::DecodeCp932(QStringLiteral("本因坊").toUtf8().left(8))},
        {"\xC0\xAF", "", "CP932", kv::DecodeCp932("\xC0\xAF")},
        {"\x8C\xE3\xFF", "", "CP932", QStringLiteral("後\uFFFD")},
        {"a\\~", "", "ASCII", QStringLiteral("a\\~")},
        {"\xEF\xBB\xBF\xE4\xBA\x95", "", "UTF-8", QStringLiteral("井")},
    };
    for (const Case& c : cases) Check(c);
}

TEST(GameText, MarksAndDeclarations)
{
    const Case cases[] = {
        {QByteArray("\xFF\xFE\x09\x4E\x00\x90", 6), "", "UTF-16LE", QStringLiteral("三退")},
        {QByteArray("\xFE\xFF\x4E\x09\x90\x00", 6), "GB2312", "UTF-16BE", QStringLiteral("三退")},
        // Any code page iconv knows, under the names the writers give it.
        {"\xBA\xDA\xB7\xBD\x20\xBF\xC2\xBD\xE0", "GB2312", "GB2312", QStringLiteral("黑方 柯洁")},
        {"\xBA\xDA\xB7\xBD", "gbk", "GBK", QStringLiteral("黑方")},
        {"\xC0\xCC\xBC\xBC\xB5\xB9", "EUC-KR", "EUC-KR", QStringLiteral("이세돌")},
        {"\xB3\xF2\xB4\xD1", "Big5", "BIG5", QStringLiteral("圍棋")},
        {"\xB9\xF5", "EUC-JP", "EUC-JP", QStringLiteral("黒")},
        {"\xE9", "ISO-8859-1", "ISO-8859-1", QStringLiteral("é")},
        // A declaration the bytes are valid in wins over UTF-8.
        {QStringLiteral("井山").toUtf8(), "Shift_JIS", "CP932", QStringLiteral("莠募ｱｱ")},
        // A declaration the bytes are not valid in, or that names no code page, is passed by.
        {"\x8C\xE3\x8E\xE8", "UTF-8", "CP932", QStringLiteral("後手")},
        {QStringLiteral("本因坊").toUtf8(), "Shift_JIS", "UTF-8", QStringLiteral("本因坊")},
        {QStringLiteral("本因坊").toUtf8(), "no such page", "UTF-8", QStringLiteral("本因坊")},
        {"\x83\x5C", "EUC-KR", "CP932", QStringLiteral("ソ")},
    };
    for (const Case& c : cases) Check(c);
}

// The rule tells UTF-8 by a scan of the bytes and Qt's decoder reads the text: both must
// hold the same bytes for UTF-8, at the edges of the encoding above all.
TEST(GameText, Utf8ScanAgreesWithTheDecoder)
{
    const QByteArray cases[] = {
        "\xC2\x80",
        "\xC1\xBF",
        "\xDF\xBF",
        "\xE0\xA0\x80",
        "\xE0\x9F\xBF",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xEF\xBF\xBE",
        "\xEF\xBF\xBF",
        "\xEF\xB7\x90",
        "\xF0\x90\x80\x80",
        "\xF0\x8F\xBF\xBF",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xE4\xBA",
        "\xE4\xBA)",
        "\x80",
        "\xFE",
        "a\xC2",
    };
    for (const QByteArray& bytes : cases) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        EXPECT_EQ(kv::IsWellFormedUtf8(bytes), !decoder.hasError()) << bytes.toHex().toStdString();
        // An invalid sequence never takes the ASCII byte after it along.
        if (bytes.endsWith(')')) {
            EXPECT_TRUE(text.endsWith(u')'));
        }
    }
}

}  // namespace
