#include "records/card.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SplitCase {
    const char* name;
    QString line;
    QStringList fields;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitCardLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCardLineTest, SplitsIntoFields)
{
    EXPECT_EQ(kv::SplitCardLine(GetParam().line), GetParam().fields);
}

const QString Q = QStringLiteral("\"");

// A literal with embedded NUL characters.
template <size_t N>
QString Raw(const char16_t (&text)[N])
{
    return QString::fromUtf16(text, N - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCardLineTest,
    ::testing::Values(
        SplitCase{"blanks after a closing quote skipped",
                  QStringLiteral("\"a\",\"b\" ,\"c\""),
                  {"a", "b", "c"}},
        SplitCase{"doubled quote inside quotes", QStringLiteral("\"x\"\"y\",z"), {"x\"y", "z"}},
        SplitCase{"tab separates like a comma", QStringLiteral("a\tb,c"), {"a", "b", "c"}},
        SplitCase{"unquoted fields, blanks kept", QStringLiteral(" a , b"), {" a ", " b"}},
        SplitCase{"empty line is one empty field", QString(), {""}},
        SplitCase{"empty fields kept", QStringLiteral(",,"), {"", "", ""}},
        SplitCase{
            "separators inside quotes are text", QStringLiteral("\"a,b\tc\",d"), {"a,b\tc", "d"}},
        SplitCase{"blanks before an opening quote dropped",
                  QStringLiteral("ab  \"cd\" ,e"),
                  {"abcd", "e"}},
        SplitCase{"text after a closing quote continues the field",
                  QStringLiteral("\"a\"  b,c"),
                  {"ab", "c"}},
        SplitCase{"unterminated quote runs to the end", QStringLiteral("\"a,b"), {"a,b"}},
        SplitCase{"quote as last character closes", QStringLiteral("\"a\"\"\""), {"a\""}},
        SplitCase{"doubled quote at the end", QStringLiteral("\"a\"\""), {"a\""}},
        SplitCase{"lone quote", Q, {""}},
        SplitCase{"control characters dropped, also inside quotes",
                  Raw(u"a\0b\rc\n\"d\x01\x7f\",e"),
                  {"abcd", "e"}},
        SplitCase{"full-width text and blanks kept",
                  QStringLiteral("\"詰め３手\",　友人　"),
                  {"詰め３手", "　友人　"}}));

TEST(SplitCardLineLarge, LongRunsOfQuotesAndSeparators)
{
    // An opening quote, 99 999 doubled quotes, and a closing quote at the end.
    const QStringList quotes = kv::SplitCardLine(QString(200000, QLatin1Char('"')));
    ASSERT_EQ(quotes.size(), 1);
    EXPECT_EQ(quotes.at(0), QString(99999, QLatin1Char('"')));

    const QStringList commas = kv::SplitCardLine(QString(100000, QLatin1Char(',')));
    EXPECT_EQ(commas.size(), 100001);
}

}  // namespace
