#include "board_text.h"

#include "boards/moves.h"
#include "boards/positions.h"

#include <gtest/gtest.h>

namespace {

using kv::BoardFields;
using kv::BoardKind;
using kv::SliderState;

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
    const BoardFields fields{QString(), QStringLiteral("角"), QStringLiteral("歩"), QStringLiteral("x")};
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

    const BoardFields shogi{QStringLiteral("A角8228"), QStringLiteral("歩"), QString(), QStringLiteral("x")};
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Shogi, shogi, 0),
              (BoardFields{shogi.moves, kv::test::Hand(QString()), kv::test::Hand(QString()),
                           kv::ShogiStartPosition()}));
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Shogi, shogi, 1).bottomHand,
              kv::test::Hand(QStringLiteral("角")));

    const BoardFields none{QString(), {}, {}, QStringLiteral("x")};
    EXPECT_EQ(kv::ShowMoveNumber(BoardKind::Go, none, 3), none);
}

}  // namespace
