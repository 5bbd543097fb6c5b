#include "board_text.h"

#include "boards/ugi.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(UgiMoveEntry, TwoLettersCommaColourAndNumberThenTwoNumbers)
{
    struct Case {
        const char* line;
        std::optional<const char*> entry;
    };
    const Case cases[] = {
        {"PP,B1,1,0", "Bpp"},          {"dd,w12,2,15", "Wdd"},
        {"QD,B100,1,0", "Bqd"},  // eleven characters, as fixed-width files write them
        {"TT,W201,1,0", "Wtt"},  // a pass: replay skips "t"
        {"PP,B,1,0", std::nullopt},    {"PP,X1,1,0", std::nullopt},
        {"P,B1,1,0", std::nullopt},    {"PPP,B1,1,0", std::nullopt},
        {"P1,B1,1,0", std::nullopt},   {"PP,B1,1", std::nullopt},
        {"PP,B1,1,0,", std::nullopt},  {"PP,B1,1,0 ", std::nullopt},
        {"PP,B1,,0", std::nullopt},    {"PP,B1,1,a", std::nullopt},
        {"ＰＰ,B1,1,0", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QString> entry = kv::UgiMoveEntry(QString::fromUtf8(c.line));
        if (c.entry) {
            EXPECT_EQ(entry, QString::fromUtf8(*c.entry)) << c.line;
        } else {
            EXPECT_EQ(entry, std::nullopt) << c.line;
        }
    }
}

TEST(ReadUgi, LineEndsOfAnyKind)
{
    const kv::ImportedGoGame game =
        kv::ReadUgi("Title=t\r[Data]\nPD,B1,1,0\r\nDP,W2,1,0\rQQ,B3,1,0", QStringLiteral("file"));
    EXPECT_EQ(game.title, QStringLiteral("t"));
    EXPECT_EQ(game.moves, QStringLiteral("BpdWdpBqq"));
    EXPECT_TRUE(game.problems.isEmpty());
    EXPECT_TRUE(game.showMoves);
}

}  // namespace
