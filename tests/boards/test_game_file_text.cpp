#include "board_text.h"

#include "boards/game_file.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using kv::GameFileEncoding;
using kv::GameFileProblem;

TEST(CheckGameFileBytes, EmptyBinaryOrText)
{
    struct Case {
        QByteArray bytes;
        std::optional<GameFileProblem> problem;
    };
    const Case cases[] = {
        {"", GameFileProblem::Empty},
        {"\xEF\xBB\xBF \r\n\t\f", GameFileProblem::Empty},
        {QByteArray("(;B[pd]\0)", 9), GameFileProblem::Binary},
        {"(;B[pd]\x01)", GameFileProblem::Binary},
        {"(;B[pd]\x1F)", GameFileProblem::Binary},
        {"\xEF\xBB\xBF" "x", std::nullopt},
        {"(;B[pd])\r\n\x1A", std::nullopt},        // DOS end-of-file mark
        {"C[\x1B$B$\"\x1B(B]", std::nullopt},      // ISO-2022 escapes
        {"\x83\x5C\x83\x5D", std::nullopt},        // CP932 ソゾ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::CheckGameFileBytes(c.bytes), c.problem) << c.bytes.toHex().constData();
    }
}

TEST(ChooseGameFileEncoding, Utf8OnlyWhenMarkedDeclaredOrNotCp932)
{
    const QByteArray honinbo = QStringLiteral("本因坊").toUtf8();  // not valid CP932
    const QByteArray both = QStringLiteral("井山裕太").toUtf8();    // valid CP932 as well
    struct Case {
        QByteArray bytes;
        bool declared;
        GameFileEncoding encoding;
        QString text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" + both, false, GameFileEncoding::Utf8, QStringLiteral("井山裕太")},
        {both, true, GameFileEncoding::Utf8, QStringLiteral("井山裕太")},
        {both, false, GameFileEncoding::Cp932, QStringLiteral("莠募ｱｱ陬募､ｪ")},
        {honinbo + "]", false, GameFileEncoding::Utf8, QStringLiteral("本因坊]")},
        {"PB[\x83\x5C]", false, GameFileEncoding::Cp932, QStringLiteral("PB[ソ]")},
        {"a\\~", false, GameFileEncoding::Ascii, QStringLiteral("a\\~")},
        // Not UTF-8: cut short at the end, overlong, a surrogate.
        {honinbo.left(8), false, GameFileEncoding::Cp932, kv::DecodeCp932(honinbo.left(8))},
        {"\xC0\xAF", false, GameFileEncoding::Cp932, kv::DecodeCp932("\xC0\xAF")},
        {"\xED\xA0\x80", false, GameFileEncoding::Cp932, kv::DecodeCp932("\xED\xA0\x80")},
        // Declared UTF-8 that is not: the bad bytes alone are lost.
        {"a\xFF" "b", true, GameFileEncoding::Utf8, QStringLiteral("a\uFFFDb")},
    };
    for (const Case& c : cases) {
        const GameFileEncoding encoding = kv::ChooseGameFileEncoding(c.bytes, c.declared);
        EXPECT_EQ(encoding, c.encoding) << c.bytes.toHex().constData();
        EXPECT_EQ(kv::DecodeGameFileText(c.bytes, encoding), c.text) << c.bytes.toHex().constData();
    }
}

}  // namespace
