#include "board_text.h"

#include "boards/chess.h"
#include "boards/moves.h"
#include "boards/positions.h"

#include <gtest/gtest.h>

namespace {

using kv::BoardFields;
using kv::Cell;
using kv::Drag;
using kv::DragSource;
using kv::MouseButton;

int At(int column, int row) { return kv::CellNumber(Cell{column, row}, 8); }

const BoardFields kStart{QString(), QString(), QString(), kv::ChessStartPosition()};

TEST(ChessBoardPress, OnlyTheLeftButtonOnAPieceDrags)
{
    EXPECT_EQ(kv::ChessBoardPress(kStart, At(5, 7), MouseButton::Left),
              (Drag{DragSource::Board, At(5, 7)}));
    EXPECT_FALSE(kv::ChessBoardPress(kStart, At(5, 7), MouseButton::Other));
    EXPECT_FALSE(kv::ChessBoardPress(kStart, At(5, 5), MouseButton::Left));
    EXPECT_FALSE(kv::ChessBoardPress(kStart, 65, MouseButton::Left));
}

TEST(ChessDropOnBoard, PawnTwoForwardRecordsTargetThenSource)
{
    const auto edit = kv::ChessDropOnBoard(kStart, Drag{DragSource::Board, At(5, 7)}, At(5, 5));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->entry, QStringLiteral("A兵5557"));
    EXPECT_EQ(edit->fields.position,
              kv::test::Placed(kStart.position, 8, {{Cell{5, 5}, "A兵"}, {Cell{5, 7}, "_・"}}));
    EXPECT_EQ(kv::ReplayChessMoves(BoardFields{edit->entry, {}, {}, {}}, 1).position,
              edit->fields.position);
}

TEST(ChessDropOnBoard, ReplacesWhatStoodThereAndKeepsNothing)
{
    const auto edit = kv::ChessDropOnBoard(kStart, Drag{DragSource::Board, At(4, 8)}, At(4, 1));
    ASSERT_TRUE(edit);
    EXPECT_EQ(kv::test::CellAt(edit->fields.position, 8, Cell{4, 1}), QStringLiteral("A王"));
    EXPECT_TRUE(edit->fields.topHand.isEmpty());
    EXPECT_TRUE(edit->fields.bottomHand.isEmpty());
}

TEST(ChessDropOnBoard, OntoItsOwnCellChangesNothingButIsRecorded)
{
    const auto edit = kv::ChessDropOnBoard(kStart, Drag{DragSource::Board, At(2, 8)}, At(2, 8));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fields, kStart);
    EXPECT_EQ(edit->entry, QStringLiteral("A馬2828"));
}

TEST(ChessDropOnBoard, BadDragsAndTargetsAreRefused)
{
    EXPECT_FALSE(kv::ChessDropOnBoard(kStart, Drag{DragSource::TopHand, 1}, At(5, 5)));
    EXPECT_FALSE(kv::ChessDropOnBoard(kStart, Drag{DragSource::Board, At(5, 5)}, At(5, 4)));
    EXPECT_FALSE(kv::ChessDropOnBoard(kStart, Drag{DragSource::Board, At(5, 7)}, 65));
    const BoardFields shortBoard{QString(), QString(), QString(), QStringLiteral("A兵")};
    EXPECT_FALSE(kv::ChessDropOnBoard(shortBoard, Drag{DragSource::Board, 1}, 2));
}

}  // namespace
