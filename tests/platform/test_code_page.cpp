#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, RoundTripsJapaneseText)
{
    const QString text = QStringLiteral("題名,分類 ﾌｧｲﾙ ①～ソ表");
    const kv::Cp932Encoding enc = kv::EncodeCp932(text);
    ASSERT_TRUE(enc.ok());
    EXPECT_EQ(kv::DecodeCp932(enc.bytes), text);
    EXPECT_TRUE(kv::IsValidCp932(enc.bytes));
}

TEST(CodePage, UsesTheWindowsTablesNotJis)
{
    // 81 60 is the full-width tilde and 87 40 the circled one in CP932.
    EXPECT_EQ(kv::DecodeCp932(QByteArray("\x81\x60")), QString(QChar(0xFF5E)));
    EXPECT_EQ(kv::DecodeCp932(QByteArray("\x87\x40")), QStringLiteral("①"));
    // What Linux input methods type for the wave dash and minus is still stored.
    EXPECT_EQ(kv::EncodeCp932(QString(QChar(0x301C))).bytes, QByteArray("\x81\x60"));
    EXPECT_EQ(kv::EncodeCp932(QString(QChar(0x2212))).bytes, QByteArray("\x81\x7C"));
}

TEST(CodePage, NamesTheFirstCharacterItCannotHold)
{
    struct Case {
        QString text;
        QString bad;
    } cases[] = {
        {QStringLiteral("abc한국"), QStringLiteral("한")},
        {QStringLiteral("駒😀と"), QStringLiteral("😀")},
        {QString(QChar(0xD800)) + QStringLiteral("x"), QString(QChar(0xD800))},
    };
    for (const Case& c : cases) {
        const kv::Cp932Encoding enc = kv::EncodeCp932(c.text);
        EXPECT_FALSE(enc.ok()) << c.text.toStdString();
        EXPECT_EQ(enc.badCharacter, c.bad) << c.text.toStdString();
    }
    EXPECT_TRUE(
        kv::Cp932CannotHoldMessage(QStringLiteral("😀")).contains(QStringLiteral("U+1F600")));
}

TEST(CodePage, DecodesForeignBytesWithoutLosingTheRest)
{
    // A lone lead byte in the middle, and UTF-8 text.
    const QByteArray bytes = QByteArray("ab\x81") + QByteArray("\xFF") + "cd";
    const QString text = kv::DecodeCp932(bytes);
    EXPECT_TRUE(text.startsWith(QStringLiteral("ab")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("cd")));
    EXPECT_TRUE(text.contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_FALSE(kv::IsValidCp932(bytes));
    EXPECT_FALSE(kv::IsValidCp932(QByteArray("\x83")));  // truncated at the end
}

}  // namespace
