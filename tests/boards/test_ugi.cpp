#include "board_text.h"

#include "boards/ugi.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(UgiDataLine, FieldsSplitAtCommasRowsFromTheBottom)
{
    struct Case {
        const char* line;
        std::optional<const char*> entry;
        bool handicap = false;
    };
    const Case cases[] = {
        {"QP,B1,1,0", "Bqd"},  // the first move of a PANDANET game: the upper right star point
        {"DP,W1,2,0", "Wdd"},
        {"pc,b1,3,0", "Bpq"},
        {"AA,W1,200,5", "Was"},
        {"SS,B1,1,0", "Bsa"},
        {"QD,B100,1,0", "Bqp"},  // eleven characters, as fixed-width files write them
        {"QD,B1,12,1234,extra", "Bqp"},
        {" QD , B1 , 12 ", "Bqp"},
        {"DD,B1,0,0", "Bdp", true},  // move number 0: a handicap stone
        {"TT,W201,1,0", "Wtt"},      // off the board: replay skips "t"
        {"PP,B,1,0", "Bpd"},
        {"PP,X1,1,0", std::nullopt},
        {"P,B1,1,0", std::nullopt},
        {"PPP,B1,1,0", std::nullopt},
        {"P1,B1,1,0", std::nullopt},
        {"PP,B1", std::nullopt},
        {"PP,B1,,0", std::nullopt},
        {"PP,B1,a,0", std::nullopt},
        {"ＰＰ,B1,1,0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<kv::UgiDataLine> read = kv::ReadUgiDataLine(QString::fromUtf8(c.line));
        if (c.entry) {
            ASSERT_TRUE(read.has_value()) << c.line;
            EXPECT_EQ(read->entry, QString::fromUtf8(*c.entry)) << c.line;
            EXPECT_EQ(read->handicapStone, c.handicap) << c.line;
        } else {
            EXPECT_EQ(read.has_value(), false) << c.line;
        }
    }
    // Rows count on the board's own size.
    EXPECT_EQ(kv::ReadUgiDataLine(u"AA,B1,1,0", 9)->entry, QStringLiteral("Bai"));
}

TEST(ReadUgi, LineEndsOfAnyKind)
{
    const kv::ImportedGoGame game = kv::ReadUgi(
        "[Header]\rTitle=t\r[Data]\nPD,B1,1,0\r\nDP,W2,1,0\rQQ,B3,1,0", QStringLiteral("file"));
    EXPECT_EQ(game.title, QStringLiteral("t"));
    EXPECT_EQ(game.moves, QStringLiteral("BppWddBqc"));
    EXPECT_TRUE(game.problems.isEmpty());
    EXPECT_TRUE(game.showMoves);
}

}  // namespace
