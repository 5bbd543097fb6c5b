#include "board_text.h"

#include "boards/positions.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using kv::Cell;
using kv::test::CellAt;

struct PointCase {
    const char* name;
    double x, y, width, height;
    int n;
    std::optional<int> cell;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class CellNumberAtTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(CellNumberAtTest, FindsTheCellUnderThePointer)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(kv::CellNumberAt(c.x, c.y, c.width, c.height, c.n), c.cell);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Points, CellNumberAtTest,
    ::testing::Values(PointCase{"top left corner", 0, 0, 900, 900, 9, 1},
                      PointCase{"boundary belongs to the cell right of it", 100, 0, 900, 900, 9, 2},
                      PointCase{"boundary belongs to the cell below it", 0, 100, 900, 900, 9, 10},
                      PointCase{"just left of a boundary", 99.999, 99.999, 900, 900, 9, 1},
                      PointCase{"last cell", 899.9, 899.9, 900, 900, 9, 81},
                      PointCase{"right edge is outside", 900, 0, 900, 900, 9, std::nullopt},
                      PointCase{"negative is outside", -0.1, 5, 900, 900, 9, std::nullopt},
                      PointCase{"non-square picture", 760, 10, 800, 400, 8, 8},
                      PointCase{"Go row 16 column 4", 3.5 * 20, 15.5 * 20, 380, 380, 19,
                                15 * 19 + 4},
                      PointCase{"picture without area", 0, 0, 0, 900, 9, std::nullopt},
                      PointCase{"not a number", kNaN, 0, 900, 900, 9, std::nullopt},
                      PointCase{"infinite size", 5, 5, kInf, 900, 9, std::nullopt},
                      PointCase{"huge coordinate", 1e300, 0, 900, 900, 9, std::nullopt}));

TEST(HandSlotAt, FillsTheLeftColumnFirst)
{
    // A 200 x 900 box: 2 columns of 100, 9 rows of 100.
    EXPECT_EQ(kv::HandSlotAt(50, 50, 200, 900), 1);
    EXPECT_EQ(kv::HandSlotAt(50, 850, 200, 900), 9);
    EXPECT_EQ(kv::HandSlotAt(100, 0, 200, 900), 10);
    EXPECT_EQ(kv::HandSlotAt(199, 899, 200, 900), 18);
    EXPECT_EQ(kv::HandSlotAt(200, 0, 200, 900), std::nullopt);
}

TEST(CellOfNumber, InvertsCellNumberAtRowEnds)
{
    for (int n : {8, 9, 19}) {
        for (int k : {1, n, n + 1, n * n}) {
            EXPECT_EQ(kv::CellNumber(kv::CellOfNumber(k, n), n), k) << n << " " << k;
        }
    }
    EXPECT_EQ(kv::CellOfNumber(9, 9), (kv::Cell{9, 1}));
    EXPECT_EQ(kv::CellOfNumber(10, 9), (kv::Cell{1, 2}));
}

TEST(StartPositions, ChessKingsInColumnFourQueensInFive)
{
    const QString& p = kv::ChessStartPosition();
    ASSERT_EQ(p.size(), 128);
    EXPECT_EQ(p.first(16), QStringLiteral("V城V馬V僧V王V妃V僧V馬V城"));
    EXPECT_EQ(p.last(16), QStringLiteral("A城A馬A僧A王A妃A僧A馬A城"));
    EXPECT_EQ(CellAt(p, 8, Cell{4, 1}), QStringLiteral("V王"));
    EXPECT_EQ(CellAt(p, 8, Cell{5, 8}), QStringLiteral("A妃"));
    EXPECT_EQ(p.sliced(16, 16), QStringLiteral("V兵").repeated(8));
    EXPECT_EQ(p.sliced(32, 64), QStringLiteral("_・").repeated(32));
    EXPECT_EQ(p.sliced(96, 16), QStringLiteral("A兵").repeated(8));
}

TEST(StartPositions, ShogiRowsAndKings)
{
    const QString& p = kv::ShogiStartPosition();
    ASSERT_EQ(p.size(), 162);
    EXPECT_EQ(p.first(18), QStringLiteral("V香V桂V銀V金V玉V金V銀V桂V香"));
    EXPECT_EQ(p.sliced(18, 18), QStringLiteral("_・V飛_・_・_・_・_・V角_・"));
    EXPECT_EQ(p.sliced(36, 18), QStringLiteral("V歩").repeated(9));
    EXPECT_EQ(p.sliced(54, 54), QStringLiteral("_・").repeated(27));
    EXPECT_EQ(p.sliced(108, 18), QStringLiteral("A歩").repeated(9));
    EXPECT_EQ(p.sliced(126, 18), QStringLiteral("_・A角_・_・_・_・_・A飛_・"));
    EXPECT_EQ(p.last(18), QStringLiteral("A香A桂A銀A金A王A金A銀A桂A香"));
}

TEST(FillEmptyFields, OnlyEmptyFieldsAreFilled)
{
    const kv::BoardFields empty;
    EXPECT_EQ(kv::FillEmptyFields(kv::BoardKind::Go, empty).position, QString(361, u'_'));
    EXPECT_TRUE(kv::FillEmptyFields(kv::BoardKind::Go, empty).topHand.isEmpty());

    const kv::BoardFields shogi = kv::FillEmptyFields(kv::BoardKind::Shogi, empty);
    EXPECT_EQ(shogi.position, kv::ShogiStartPosition());
    EXPECT_EQ(shogi.topHand, QString(18, u'・'));
    EXPECT_EQ(shogi.bottomHand, QString(18, u'・'));

    const kv::BoardFields chess = kv::FillEmptyFields(kv::BoardKind::Chess, empty);
    EXPECT_EQ(chess.position, kv::ChessStartPosition());
    EXPECT_TRUE(chess.topHand.isEmpty());

    // Malformed text is kept; only empty fields are written.
    const kv::BoardFields odd{QString(), QStringLiteral("歩"), QString(), QStringLiteral("xyz")};
    const kv::BoardFields kept = kv::FillEmptyFields(kv::BoardKind::Shogi, odd);
    EXPECT_EQ(kept.position, QStringLiteral("xyz"));
    EXPECT_EQ(kept.topHand, QStringLiteral("歩"));
    EXPECT_EQ(kept.bottomHand, QString(18, u'・'));
}

}  // namespace
