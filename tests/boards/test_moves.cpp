#include "board_text.h"

#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kv::BoardFields;
using kv::BoardKind;
using kv::Cell;
using kv::SliderState;
using kv::test::Hand;
using kv::test::Placed;
using kv::test::Shown;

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
    const std::optional<kv::StoredEntry> result =
        kv::StoreEntry(c.moves, c.entry, c.width, c.sliderValue);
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
        StoreCase{"Shogi entry at the end", QStringLiteral("A歩7677"), QStringLiteral("V歩3334"), 6,
                  1, QStringLiteral("A歩7677V歩3334"), 2}));

TEST(StoreEntry, RefusesAnEntryOfTheWrongWidth)
{
    EXPECT_FALSE(kv::StoreEntry(kThree, QStringLiteral("Bd"), 3, 3));
    EXPECT_FALSE(kv::StoreEntry(kThree, QStringLiteral("Bdpp"), 3, 3));
    EXPECT_FALSE(kv::StoreEntry(kThree, QString(), 0, 0));
}

BoardFields Replay(BoardKind kind, const QString& moves, const QString& hands = QString())
{
    const BoardFields fields{moves, hands, hands, QStringLiteral("stored")};
    return kv::ReplayMoves(kind, fields, kv::EntryCount(moves, kv::EntryWidth(kind)));
}

TEST(ReplayGo, StopsAfterTheFirstNEntries)
{
    const BoardFields fields{QStringLiteral("BaaWbbBcc"), {}, {}, QStringLiteral("stored")};
    QString one = kv::EmptyGoPosition();
    one[0] = u'B';
    EXPECT_EQ(kv::ReplayGoMoves(fields, 1).position, one);
    EXPECT_EQ(kv::ReplayGoMoves(fields, 0).position, kv::EmptyGoPosition());
    EXPECT_EQ(kv::ReplayGoMoves(fields, -5).position, kv::EmptyGoPosition());
    EXPECT_EQ(kv::ReplayGoMoves(fields, 99), kv::ReplayGoMoves(fields, 3));
}

TEST(Replay, EmptyMoveListKeepsAHandMadePosition)
{
    for (BoardKind kind : {BoardKind::Go, BoardKind::Shogi, BoardKind::Chess}) {
        const BoardFields fields{QString(), QStringLiteral("歩"), QString(),
                                 QStringLiteral("hand made")};
        EXPECT_EQ(kv::ReplayMoves(kind, fields, 3), fields);
    }
}

TEST(ReplayShogi, CaptureAndLaterDropFreeTheHandSlot)
{
    // A角 takes V角 on (8,2); V銀 takes it back; A drops the bishop it holds on (5,5).
    const QString capture = QStringLiteral("A角8228");
    const QString retake = QStringLiteral("V銀8271");
    const QString drop = QStringLiteral("A角5500");

    const BoardFields afterCapture = Replay(BoardKind::Shogi, capture);
    EXPECT_EQ(afterCapture.bottomHand, Hand(QStringLiteral("角")));
    EXPECT_EQ(afterCapture.topHand, Hand(QString()));
    EXPECT_EQ(afterCapture.position,
              Placed(kv::ShogiStartPosition(), 9, {{Cell{2, 8}, "_・"}, {Cell{8, 2}, "A角"}}));

    const BoardFields afterRetake = Replay(BoardKind::Shogi, capture + retake);
    EXPECT_EQ(afterRetake.topHand, Hand(QStringLiteral("角")));

    const BoardFields afterDrop = Replay(BoardKind::Shogi, capture + retake + drop);
    EXPECT_EQ(afterDrop.bottomHand, Hand(QString()));
    EXPECT_EQ(afterDrop.topHand, Hand(QStringLiteral("角")));
    EXPECT_EQ(
        afterDrop.position,
        Placed(
            kv::ShogiStartPosition(), 9,
            {{Cell{2, 8}, "_・"}, {Cell{7, 1}, "_・"}, {Cell{8, 2}, "V銀"}, {Cell{5, 5}, "A角"}}));
}

TEST(ReplayShogi, CapturedPromotedPieceGoesToHandUnpromoted)
{
    // The rook moves as 龍 to (5,5), a pawn takes it.
    const BoardFields r = Replay(BoardKind::Shogi, QStringLiteral("V龍5522A歩5557"));
    EXPECT_EQ(r.bottomHand, Hand(QStringLiteral("飛")));
    EXPECT_EQ(kv::test::CellAt(r.position, 9, Cell{5, 5}), QStringLiteral("A歩"));
}

TEST(ReplayShogi, DropOfAGlyphNotInHandStillLands)
{
    const BoardFields r = Replay(BoardKind::Shogi, QStringLiteral("A金5500"));
    EXPECT_EQ(r.position, Placed(kv::ShogiStartPosition(), 9, {{Cell{5, 5}, "A金"}}));
    EXPECT_EQ(r.bottomHand, Hand(QString()));
}

TEST(ReplayChess, CapturesReplaceAndAreKeptOnlyInFreeHandCharacters)
{
    // A兵 e-pawn forward, then V兵 from (4,2) lands on it.
    const QString moves = QStringLiteral("A兵5557V兵5542");
    const BoardFields withoutHands = Replay(BoardKind::Chess, moves);
    EXPECT_EQ(withoutHands.position,
              Placed(kv::ChessStartPosition(), 8,
                     {{Cell{5, 7}, "_・"}, {Cell{4, 2}, "_・"}, {Cell{5, 5}, "V兵"}}));
    EXPECT_TRUE(withoutHands.topHand.isEmpty());

    const BoardFields withHands = Replay(BoardKind::Chess, moves, QStringLiteral("・・・"));
    EXPECT_EQ(withHands.topHand, QStringLiteral("兵・・"));
    EXPECT_EQ(withHands.bottomHand, QStringLiteral("・・・"));

    // Only the first 16 characters of a hand field take captured pieces.
    const QString late = QString(16, u'x') + QStringLiteral("・");
    EXPECT_EQ(Replay(BoardKind::Chess, moves, late).topHand, late);
}

// A piece put down on the cell it was picked up from changes nothing, and the entries
// around it still replay.
TEST(Replay, SameCellEntryChangesNothing)
{
    struct Case {
        BoardKind kind;
        QString before, same, after;
    };
    const Case cases[] = {
        {BoardKind::Shogi, QStringLiteral("A歩7677"), QStringLiteral("V角8282"),
         QStringLiteral("V歩3334")},
        {BoardKind::Shogi, QStringLiteral("A歩7677"), QStringLiteral("A歩7676"),
         QStringLiteral("V歩3334")},
        {BoardKind::Chess, QStringLiteral("A兵5557"), QStringLiteral("V王4141"),
         QStringLiteral("V兵4142")},
    };
    for (const Case& c : cases) {
        const BoardFields with = Replay(c.kind, c.before + c.same + c.after);
        const BoardFields without = Replay(c.kind, c.before + c.after);
        EXPECT_EQ(Shown(with), Shown(without)) << c.same.toStdString();
    }
}

struct BadEntryCase {
    const char* name;
    BoardKind kind;
    QString bad;  // one entry of the right width that does not parse
};

void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.name; }

class BadEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

// Good entries before and after the bad one replay as if it were not there.
TEST_P(BadEntryTest, IsSkipped)
{
    const BadEntryCase& c = GetParam();
    const bool go = c.kind == BoardKind::Go;
    const QString before = go                           ? QStringLiteral("Bdp")
                           : c.kind == BoardKind::Shogi ? QStringLiteral("A歩7677")
                                                        : QStringLiteral("A兵5557");
    const QString after = go                           ? QStringLiteral("Wpd")
                          : c.kind == BoardKind::Shogi ? QStringLiteral("V歩3334")
                                                       : QStringLiteral("V兵4142");
    ASSERT_EQ(c.bad.size(), kv::EntryWidth(c.kind));
    EXPECT_EQ(Shown(Replay(c.kind, before + c.bad + after, QString(3, u'・'))),
              Shown(Replay(c.kind, before + after, QString(3, u'・'))));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BadEntryTest,
    ::testing::Values(
        BadEntryCase{"go colour neither B nor W", BoardKind::Go, QStringLiteral("bdd")},
        BadEntryCase{"go pass beyond s", BoardKind::Go, QStringLiteral("Btt")},
        BadEntryCase{"go letter below a", BoardKind::Go, QStringLiteral("B`d")},
        BadEntryCase{"go upper-case letter", BoardKind::Go, QStringLiteral("BDd")},
        BadEntryCase{"go full-width letter", BoardKind::Go, QStringLiteral("Bｄd")},
        BadEntryCase{"go blanks", BoardKind::Go, QStringLiteral("   ")},
        BadEntryCase{"shogi side letter _", BoardKind::Shogi, QStringLiteral("_歩5657")},
        BadEntryCase{"shogi glyph outside the lists", BoardKind::Shogi, QStringLiteral("A竜5657")},
        BadEntryCase{"shogi empty glyph", BoardKind::Shogi, QStringLiteral("A・5657")},
        BadEntryCase{"shogi full-width digit", BoardKind::Shogi, QStringLiteral("A歩５657")},
        BadEntryCase{"shogi letter as digit", BoardKind::Shogi, QStringLiteral("A歩5x57")},
        BadEntryCase{"shogi target column 0", BoardKind::Shogi, QStringLiteral("A歩0657")},
        BadEntryCase{"shogi half a drop", BoardKind::Shogi, QStringLiteral("A歩5607")},
        BadEntryCase{"chess column 9", BoardKind::Chess, QStringLiteral("A兵9657")},
        BadEntryCase{"chess drop from a hand", BoardKind::Chess, QStringLiteral("A兵5600")},
        BadEntryCase{"chess Shogi glyph", BoardKind::Chess, QStringLiteral("A歩5657")}));

TEST(Replay, TrailingPartialEntryIsNoEntry)
{
    EXPECT_EQ(Shown(Replay(BoardKind::Go, QStringLiteral("BddWe"))),
              Shown(Replay(BoardKind::Go, QStringLiteral("Bdd"))));
    EXPECT_EQ(Shown(Replay(BoardKind::Shogi, QStringLiteral("A歩7677V歩3"))),
              Shown(Replay(BoardKind::Shogi, QStringLiteral("A歩7677"))));
    // A list too short for one entry still restarts the board.
    EXPECT_EQ(Replay(BoardKind::Go, QStringLiteral("Bd")).position, kv::EmptyGoPosition());
    EXPECT_EQ(Replay(BoardKind::Shogi, QStringLiteral("A")).topHand, Hand(QString()));
}

TEST(FinalPositionOf, SliderAtTheLastCompleteEntry)
{
    struct Case {
        BoardKind kind;
        QString moves;
        int entries;
    };
    const Case cases[] = {
        {BoardKind::Go, QString(), 0},
        {BoardKind::Go, QStringLiteral("BddWee"), 2},
        {BoardKind::Go, QStringLiteral("BddWe"), 1},
        {BoardKind::Shogi, QStringLiteral("A歩7677V歩3334"), 2},
        {BoardKind::Chess, QStringLiteral("A兵5557V"), 1},
    };
    for (const Case& c : cases) {
        const BoardFields fields{c.moves, {}, {}, QStringLiteral("stored")};
        const kv::FinalPosition shown = kv::FinalPositionOf(c.kind, fields);
        EXPECT_EQ(shown.slider, (SliderState{c.entries, c.entries})) << c.moves.toStdString();
        EXPECT_EQ(shown.fields, kv::ReplayMoves(c.kind, fields, c.entries));
    }
}

TEST(FinalPositionOf, EmptyListLeavesHandMadePositionAndHands)
{
    const BoardFields fields{QString(), QStringLiteral("角"), QStringLiteral("歩"),
                             QStringLiteral("x")};
    const kv::FinalPosition shown = kv::FinalPositionOf(BoardKind::Shogi, fields);
    EXPECT_EQ(shown.fields, fields);
    EXPECT_EQ(shown.slider, (SliderState{0, 0}));
}

TEST(ShowMoveNumber, RestartsFromTheStartPosition)
{
    // A Chess capture is not kept when the slider moves: the hands are emptied first.
    const BoardFields chess{QStringLiteral("A兵5557V兵5542"), QStringLiteral("・・"),
                            QStringLiteral("・・"), QStringLiteral("x")};
    const BoardFields moved = kv::ShowMoveNumber(BoardKind::Chess, chess, 2);
    EXPECT_TRUE(moved.topHand.isEmpty());
    EXPECT_TRUE(moved.bottomHand.isEmpty());
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Chess, chess, 0).position, kv::ChessStartPosition());

    const BoardFields shogi{QStringLiteral("A角8228"), QStringLiteral("歩"), QString(),
                            QStringLiteral("x")};
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Shogi, shogi, 0),
              (BoardFields{shogi.moves, kv::test::Hand(QString()), kv::test::Hand(QString()),
                           kv::ShogiStartPosition()}));
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Shogi, shogi, 1).bottomHand,
              kv::test::Hand(QStringLiteral("角")));

    const BoardFields none{QString(), {}, {}, QStringLiteral("x")};
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Go, none, 3), none);
}

}  // namespace
