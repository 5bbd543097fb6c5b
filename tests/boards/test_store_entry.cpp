#include "board_text.h"

#include "boards/moves.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StoreCase {
    const char* name;
    QString moves;
    QString entry;
    int width;
    int sliderValue;
    QString stored;
    int slider;  // maximum and value afterwards
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreEntryTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreEntryTest, ListHoldsSliderPlusOneEntries)
{
    const StoreCase& c = GetParam();
    const std::optional<kv::StoredEntry> result = kv::StoreEntry(c.moves, c.entry, c.width, c.sliderValue);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->moves, c.stored);
    EXPECT_EQ(result->slider, (kv::SliderState{c.slider, c.slider}));
}

const QString kThree = QStringLiteral("BddWeeBff");

INSTANTIATE_TEST_SUITE_P(
    Positions, StoreEntryTest,
    ::testing::Values(
        StoreCase{"first entry of an empty list", "", "Bdp", 3, 0, "Bdp", 1},
        StoreCase{"at the end extends", kThree, "Wgg", 3, 3, "BddWeeBffWgg", 4},
        StoreCase{"at the start replaces and cuts", kThree, "Wgg", 3, 0, "Wgg", 1},
        StoreCase{"in the middle replaces and cuts", kThree, "Wgg", 3, 1, "BddWgg", 2},
        StoreCase{"before the last replaces the last", kThree, "Wgg", 3, 2, "BddWeeWgg", 3},
        StoreCase{"slider beyond the list stores after the last", kThree, "Wgg", 3, 7,
                  "BddWeeBffWgg", 4},
        StoreCase{"negative slider stores first", kThree, "Wgg", 3, -2, "Wgg", 1},
        StoreCase{"trailing partial entry is overwritten", "BddWe", "Bff", 3, 1, "BddBff", 2},
        StoreCase{"trailing spaces go", "Bdd  ", "Wee", 3, 1, "BddWee", 2},
        StoreCase{"Shogi entry at the end", QStringLiteral("A歩7677"), QStringLiteral("V歩3334"), 6, 1,
                  QStringLiteral("A歩7677V歩3334"), 2}));

TEST(StoreEntry, RefusesAnEntryOfTheWrongWidth)
{
    EXPECT_FALSE(kv::StoreEntry(kThree, QStringLiteral("Bd"), 3, 3));
    EXPECT_FALSE(kv::StoreEntry(kThree, QStringLiteral("Bdpp"), 3, 3));
    EXPECT_FALSE(kv::StoreEntry(kThree, QString(), 0, 0));
}

}  // namespace
