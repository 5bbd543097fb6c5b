#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    const char* expected;
};

class EncodeLineBreaksTest : public testing::TestWithParam<Case> {};
class DecodeLineBreaksTest : public testing::TestWithParam<Case> {};

TEST_P(EncodeLineBreaksTest, EndsEveryLineWithTheMark)
{
    EXPECT_EQ(kv::EncodeLineBreaks(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().expected));
}

TEST_P(DecodeLineBreaksTest, EndsEveryLineWithALineBreak)
{
    EXPECT_EQ(kv::DecodeLineBreaks(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeLineBreaksTest,
    testing::Values(Case{"", "\\n"}, Case{"abc", "abc\\n"}, Case{"\r\n", "\\n"},
                    Case{"a\r\nb\r\n\r\n", "a\\nb\\n"}, Case{"a\r\n\r\n\r\n\r\n", "a\\n"},
                    Case{"a\r\n\r\nb", "a\\n\\nb\\n"},  // an inner empty line stays
                    Case{"\r\na", "\\na\\n"},
                    Case{"a\nb\r", "a\nb\r\\n"},  // only CR LF is a line break
                    Case{"a\r\r\n", "a\r\\n"}, Case{"先手\r\n▲７六歩", "先手\\n▲７六歩\\n"}));

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeLineBreaksTest,
    testing::Values(Case{"", "\r\n"}, Case{"abc", "abc\r\n"}, Case{"\\n", "\r\n"},
                    Case{"a\\nb\\n", "a\r\nb\r\n"}, Case{"a\\n\\n\\n", "a\r\n"},
                    Case{"a\\n\\nb", "a\r\n\r\nb\r\n"},
                    Case{"x\\\\ny", "x\\\r\ny\r\n"},  // the mark starts at the second backslash
                    Case{"a\\", "a\\\r\n"}, Case{"先手\\n▲７六歩\\n", "先手\r\n▲７六歩\r\n"}));

TEST(LineBreaks, DecodingAnEncodedTextGivesItBackWithOneFinalLineBreak)
{
    for (const char* text :
         {"", "abc", "a\r\n\r\nb\r\n\r\n\r\n", "\r\n\r\nx", "全角\r\nテキスト"}) {
        SCOPED_TRACE(text);
        QString expected = QString::fromUtf8(text);
        while (expected.endsWith(kv::kLineBreak)) expected.chop(2);
        expected += kv::kLineBreak;
        EXPECT_EQ(kv::DecodeLineBreaks(kv::EncodeLineBreaks(QString::fromUtf8(text))), expected);
    }
}

}  // namespace
