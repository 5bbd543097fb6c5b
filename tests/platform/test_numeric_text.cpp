#include "platform/numeric_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumericText, ReadsLikeTheUsualConversion)
{
    struct Case {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"", 0},
        {u"   12", 12},
        {u"-4", -4},
        {u"+3", 3},
        {u"6.2", 6.2},
        {u".5", 0.5},
        {u"12abc", 12},
        {u"abc", 0},
        {u"1E3", 1000},
        {u"2e", 2},
        {u"-", 0},
        {u"3.5.1", 3.5},
        {u"&HFFFF", 65535},
        {u"&heeeeee", 15658734},
        {u"&H666666x", 6710886},
        {u"&HFFFFFFFF", 4294967295.0},
        {u"&H1FFFFFFFF", 4294967295.0},
        {u"&H", 0},
        {u"\t&H10", 16},
        {u"1e999", 1.7976931348623157e308},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(kv::NumericValue(QStringView(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(NumericText, RoundsHalvesToEvenAndHoldsTheRange)
{
    EXPECT_EQ(kv::IntegerValue(u"2.5"), 2);
    EXPECT_EQ(kv::IntegerValue(u"3.5"), 4);
    EXPECT_EQ(kv::IntegerValue(u"-4.6"), -5);
    EXPECT_EQ(kv::IntegerValue(u"1e99"), 2147483647);
    EXPECT_EQ(kv::Int16Value(u"99999"), 32767);
    EXPECT_EQ(kv::Int16Value(u"-99999"), -32768);
    EXPECT_EQ(kv::Int16Value(u"&HFFFF"), 32767);
}

TEST(NumericText, WritesHexWithUpperCaseDigitsAndNoLeadingZeros)
{
    EXPECT_EQ(kv::HexText(0xEEEEEE), QStringLiteral("&HEEEEEE"));
    EXPECT_EQ(kv::HexText(0x00ABCD), QStringLiteral("&HABCD"));
    EXPECT_EQ(kv::HexText(0), QStringLiteral("&H0"));
    EXPECT_DOUBLE_EQ(kv::NumericValue(kv::HexText(0xEEEEEE)), 0xEEEEEE);
}

}  // namespace
