// The start field: what a set-up text reads as, what a board writes, and replay of
// Shogi and Chess from a set-up.

#include "board_text.h"

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/setup.h"
#include "boards/shogi.h"

#include <gtest/gtest.h>

namespace {

using kv::BoardFields;
using kv::BoardKind;
using kv::Cell;
using kv::SetUpPosition;
using kv::test::Hand;
using kv::test::Placed;

QString ShogiBoard() { return kv::ShogiStartPosition(); }

TEST(SetUpField, ReadsOnlyTextsOfTheGamesLength)
{
    const QString go = kv::EmptyGoPosition();
    const QString shogi = ShogiBoard() + Hand("") + Hand("");
    const QString chess = kv::ChessStartPosition() + QString(32, u'・');
    const struct {
        BoardKind kind;
        QString field;
        bool read;
    } cases[] = {
        {BoardKind::Go, "", false},
        {BoardKind::Go, go, true},
        {BoardKind::Go, go + u'W', true},
        {BoardKind::Go, go + u'B', true},
        {BoardKind::Go, go + u'x', false},
        {BoardKind::Go, go.left(360), false},
        {BoardKind::Shogi, shogi, true},
        {BoardKind::Shogi, shogi.left(197), false},
        {BoardKind::Shogi, ShogiBoard(), false},  // the hands are part of it
        {BoardKind::Chess, chess, true},
        {BoardKind::Chess, chess + u'・', false},
        {BoardKind::Chess, shogi, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.size());
        EXPECT_EQ(kv::ParseSetUp(c.kind, c.field).has_value(), c.read);
        // What is not read is the standard start.
        if (!c.read) {
            EXPECT_EQ(kv::SetUpOf(c.kind, c.field), kv::StandardSetUp(c.kind));
        }
    }
    EXPECT_TRUE(kv::WhiteMovesFirst(go + u'W'));
    EXPECT_FALSE(kv::WhiteMovesFirst(go + u'B'));
    EXPECT_FALSE(kv::WhiteMovesFirst(go.left(300) + u'W'));
}

TEST(SetUpField, UnknownCellsAreEmptyAndHandsHoldUnpromotedPieces)
{
    QString go = kv::EmptyGoPosition();
    go[0] = u'B';
    go[1] = u'x';
    go[2] = u'W';
    const SetUpPosition goSetUp = *kv::ParseSetUp(BoardKind::Go, go);
    EXPECT_EQ(goSetUp.position, QStringLiteral("B_W") + kv::EmptyGoPosition().mid(3));

    const QString board = Placed(ShogiBoard(), 9, {{Cell{1, 1}, "X香"}, {Cell{2, 1}, "V猫"}});
    const SetUpPosition shogi =
        *kv::ParseSetUp(BoardKind::Shogi, board + Hand("と猫金") + Hand(QStringLiteral("□歩")));
    EXPECT_EQ(shogi.position, Placed(ShogiBoard(), 9, {{Cell{1, 1}, "_・"}, {Cell{2, 1}, "_・"}}));
    EXPECT_EQ(shogi.topHand, Hand("歩・金"));
    EXPECT_EQ(shogi.bottomHand, Hand("・歩"));
}

TEST(SetUpField, TheStandardStartWritesNothingAndOtherBoardsWriteThemselves)
{
    for (BoardKind kind : {BoardKind::Go, BoardKind::Shogi, BoardKind::Chess}) {
        EXPECT_EQ(kv::SetUpText(kind, kv::StandardSetUp(kind)), QString());
        // A drawn board without hands (Chess never shows them) is the standard start too.
        const BoardFields shown{{}, {}, {}, kv::StartPosition(kind)};
        EXPECT_EQ(kv::SetUpText(kind, kv::SetUpOfBoard(kind, shown, false)), QString());
    }
    QString go = kv::EmptyGoPosition();
    EXPECT_EQ(kv::SetUpText(BoardKind::Go, SetUpPosition{go, {}, {}, true}), go + u'W');
    go[40] = u'B';
    EXPECT_EQ(kv::SetUpText(BoardKind::Go, SetUpPosition{go, {}, {}, false}), go);

    // Shogi: a piece in hand is a set-up; the text reads back as the same set-up.
    const BoardFields shown{{}, Hand(""), Hand("飛"), ShogiBoard()};
    const QString text =
        kv::SetUpText(BoardKind::Shogi, kv::SetUpOfBoard(BoardKind::Shogi, shown, false));
    EXPECT_EQ(text, ShogiBoard() + Hand("") + Hand("飛"));
    EXPECT_EQ(kv::ParseSetUp(BoardKind::Shogi, text)->bottomHand, Hand("飛"));
}

TEST(SetUpReplay, ShogiStartsFromTheBoardAndHandsOfTheSetUp)
{
    // A lance handicap: the top side's left lance is gone and the top side moves first.
    const QString board = Placed(ShogiBoard(), 9, {{Cell{9, 1}, "_・"}});
    BoardFields f{QStringLiteral("V歩1413A歩7677"), {}, {}, QStringLiteral("stored")};
    f.start = board + Hand("") + Hand("金");
    const BoardFields r = kv::ShowMoveNumber(BoardKind::Shogi, f, 2);
    EXPECT_EQ(
        r.position,
        Placed(
            board, 9,
            {{Cell{1, 3}, "_・"}, {Cell{1, 4}, "V歩"}, {Cell{7, 7}, "_・"}, {Cell{7, 6}, "A歩"}}));
    EXPECT_EQ(r.bottomHand, Hand("金"));
    // A drop uses the hand of the set-up.
    f.moves = QStringLiteral("A金5500");
    const BoardFields dropped = kv::ReplayShogiMoves(f, 1);
    EXPECT_EQ(dropped.bottomHand, Hand(""));
    EXPECT_EQ(*kv::CellTextAt(dropped.position, kv::CellNumber(Cell{5, 5}, 9), 9),
              (kv::CellText{u'A', u'金'}));
}

TEST(SetUpReplay, ChessStartsFromTheBoardAndCaptureFieldsOfTheSetUp)
{
    const QString board = Placed(kv::ChessStartPosition(), 8, {{Cell{5, 1}, "_・"}});
    BoardFields f{QStringLiteral("A兵5657"), QStringLiteral("old"), QStringLiteral("old"),
                  QStringLiteral("stored")};
    f.start = board + QStringLiteral("妃") + QString(15, u'・') + QString(16, u'・');
    const BoardFields r = kv::ReplayChessMoves(f, 1);
    EXPECT_EQ(r.position, Placed(board, 8, {{Cell{5, 7}, "_・"}, {Cell{5, 6}, "A兵"}}));
    EXPECT_EQ(r.topHand, QStringLiteral("妃") + QString(15, u'・'));
    EXPECT_EQ(r.bottomHand, QString(16, u'・'));
    // Without a set-up the hands stay as they were.
    f.start.clear();
    EXPECT_EQ(kv::ReplayChessMoves(f, 1).topHand, QStringLiteral("old"));
}

}  // namespace
