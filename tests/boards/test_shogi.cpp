#include "board_text.h"

#include "boards/moves.h"
#include "boards/positions.h"
#include "boards/shogi.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using kv::BoardFields;
using kv::Cell;
using kv::Drag;
using kv::DragSource;
using kv::MouseButton;
using kv::Side;
using kv::test::CellAt;
using kv::test::Hand;
using kv::test::Placed;

TEST(ShogiPieces, TurnOverAndUnpromote)
{
    struct Case {
        QChar glyph;
        std::optional<QChar> turned;
        QChar unpromoted;
    };
    const Case cases[] = {
        {u'歩', u'と', u'歩'},        {u'と', u'歩', u'歩'},        {u'桂', u'令', u'桂'},
        {u'令', u'桂', u'桂'},        {u'香', u'重', u'香'},        {u'重', u'香', u'香'},
        {u'飛', u'龍', u'飛'},        {u'馬', u'角', u'角'},        {u'金', std::nullopt, u'金'},
        {u'玉', std::nullopt, u'玉'}, {u'王', std::nullopt, u'王'}, {u'竜', std::nullopt, u'竜'},
        {u'・', std::nullopt, u'・'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::TurnedOver(c.glyph), c.turned) << QString(c.glyph).toStdString();
        EXPECT_EQ(kv::UnpromotedOf(c.glyph), c.unpromoted) << QString(c.glyph).toStdString();
    }
}

int At(int column, int row) { return kv::CellNumber(Cell{column, row}, 9); }

BoardFields Start(const QString& top = QString(), const QString& bottom = QString())
{
    return BoardFields{QString(), Hand(top), Hand(bottom), kv::ShogiStartPosition()};
}

TEST(ShogiBoardPress, LeftDragsPiecesOtherButtonsTurnThemOver)
{
    const BoardFields f{QString(), Hand(""), Hand(""),
                        Placed(kv::ShogiStartPosition(), 9,
                               {{Cell{5, 5}, "Aと"}, {Cell{4, 5}, "_歩"}, {Cell{3, 5}, "A竜"}})};
    struct Case {
        Cell cell;
        MouseButton button;
        bool drags;
        QString turnedTo;  // empty: the position does not change
    };
    const Case cases[] = {
        {{7, 7}, MouseButton::Left, true, ""},
        {{5, 5}, MouseButton::Left, true, ""},
        {{5, 4}, MouseButton::Left, false, ""},  // empty cell
        {{4, 5}, MouseButton::Left, false, ""},  // no side letter
        {{3, 5}, MouseButton::Left, false, ""},  // glyph outside the lists
        {{7, 7}, MouseButton::Other, false, "Aと"},
        {{5, 5}, MouseButton::Other, false, "A歩"},
        {{8, 2}, MouseButton::Other, false, "V馬"},
        {{4, 5}, MouseButton::Other, false, "_と"},  // the side letter stays as it is
        {{4, 9}, MouseButton::Other, false, ""},     // gold
        {{5, 1}, MouseButton::Other, false, ""},     // king
        {{5, 9}, MouseButton::Other, false, ""},     // king
    };
    for (const Case& c : cases) {
        const kv::BoardPress press = kv::ShogiBoardPress(f, kv::CellNumber(c.cell, 9), c.button);
        EXPECT_EQ(press.drag.has_value(), c.drags) << c.cell.column << c.cell.row;
        if (press.drag) {
            EXPECT_EQ(*press.drag, (Drag{DragSource::Board, kv::CellNumber(c.cell, 9)}));
        }
        ASSERT_EQ(press.changed.has_value(), !c.turnedTo.isEmpty()) << c.cell.column << c.cell.row;
        if (press.changed) {
            EXPECT_EQ(press.changed->position, Placed(f.position, 9, {{c.cell, c.turnedTo}}));
        }
    }
    EXPECT_EQ(kv::ShogiBoardPress(f, 0, MouseButton::Left), kv::BoardPress{});
    EXPECT_EQ(kv::ShogiBoardPress(f, 82, MouseButton::Other), kv::BoardPress{});
    const BoardFields shortBoard{QString(), QString(), QString(), QStringLiteral("A歩A")};
    EXPECT_TRUE(kv::ShogiBoardPress(shortBoard, 1, MouseButton::Left).drag);
    EXPECT_EQ(kv::ShogiBoardPress(shortBoard, 2, MouseButton::Other), kv::BoardPress{});
}

TEST(ShogiHandPress, DragsOnlySlotsHoldingAPiece)
{
    const BoardFields f = Start(QStringLiteral("歩・□"), QStringLiteral("x"));
    EXPECT_EQ(kv::ShogiHandPress(f, Side::Top, 1), (Drag{DragSource::TopHand, 1}));
    EXPECT_FALSE(kv::ShogiHandPress(f, Side::Top, 2));
    EXPECT_FALSE(kv::ShogiHandPress(f, Side::Top, 3));
    EXPECT_FALSE(kv::ShogiHandPress(f, Side::Top, 19));
    EXPECT_FALSE(kv::ShogiHandPress(f, Side::Bottom, 1));
    EXPECT_FALSE(kv::ShogiHandPress(BoardFields{}, Side::Bottom, 1));
}

TEST(ShogiDropOnBoard, CaptureGoesIntoTheMoversFirstFreeSlot)
{
    // A歩 from (5,7) onto V角 standing on (5,6); slot 1 of the bottom hand is taken.
    BoardFields f = Start(QString(), QStringLiteral("金"));
    f.position = Placed(f.position, 9, {{Cell{5, 6}, "V角"}});
    const std::optional<kv::BoardEdit> edit =
        kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(5, 7)}, At(5, 6));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fields.bottomHand, Hand(QStringLiteral("金角")));
    EXPECT_EQ(edit->fields.topHand, f.topHand);
    EXPECT_EQ(edit->fields.position,
              Placed(f.position, 9, {{Cell{5, 6}, "A歩"}, {Cell{5, 7}, "_・"}}));
    EXPECT_EQ(edit->entry, QStringLiteral("A歩5657"));
}

TEST(ShogiDropOnBoard, CapturedPromotedPieceIsDemoted)
{
    BoardFields f = Start();
    f.position = Placed(f.position, 9, {{Cell{5, 6}, "V龍"}});
    const auto edit = kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(5, 7)}, At(5, 6));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fields.bottomHand, Hand(QStringLiteral("飛")));
}

TEST(ShogiDropOnBoard, FullHandRefusesACaptureButNotAMove)
{
    const BoardFields f = Start(QString(), QStringLiteral("歩").repeated(18));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(2, 8)}, At(8, 2)));
    EXPECT_TRUE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(2, 8)}, At(5, 5)));
    // An empty hand field has no free slot either.
    BoardFields unfilled = f;
    unfilled.bottomHand.clear();
    EXPECT_FALSE(kv::ShogiDropOnBoard(unfilled, Drag{DragSource::Board, At(2, 8)}, At(8, 2)));
}

TEST(ShogiDropOnBoard, FromHandOnlyOntoEmptyCells)
{
    const BoardFields f = Start(QStringLiteral("金角"));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::TopHand, 2}, At(7, 7)));
    const auto edit = kv::ShogiDropOnBoard(f, Drag{DragSource::TopHand, 2}, At(5, 5));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fields.topHand, Hand(QStringLiteral("金・")));
    EXPECT_EQ(CellAt(edit->fields.position, 9, Cell{5, 5}), QStringLiteral("V角"));
    EXPECT_EQ(edit->entry, QStringLiteral("V角5500"));
    // A free or missing slot gives nothing to drop.
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::TopHand, 3}, At(5, 5)));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::BottomHand, 1}, At(5, 5)));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::TopHand, 40}, At(5, 5)));
}

TEST(ShogiDropOnBoard, OntoItsOwnCellChangesNothingButIsRecorded)
{
    const BoardFields f = Start();
    const auto edit = kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(8, 2)}, At(8, 2));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->fields, f);
    EXPECT_EQ(edit->entry, QStringLiteral("V角8282"));
}

TEST(ShogiDropOnBoard, BadDragsAndTargetsAreRefused)
{
    const BoardFields f = Start();
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(5, 5)}, At(5, 4)));  // empty
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(7, 7)}, 0));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, At(7, 7)}, 82));
    EXPECT_FALSE(kv::ShogiDropOnBoard(f, Drag{DragSource::Board, -3}, At(7, 6)));
    const BoardFields shortBoard{QString(), Hand(""), Hand(""), kv::ShogiStartPosition().left(161)};
    EXPECT_FALSE(kv::ShogiDropOnBoard(shortBoard, Drag{DragSource::Board, At(1, 1)}, 81));
}

TEST(ShogiDropOnHand, PieceFromTheBoardIsDemotedAndTheCellEmptied)
{
    BoardFields f = Start(QStringLiteral("歩"));
    f.position = Placed(f.position, 9, {{Cell{5, 5}, "Aと"}});
    const BoardFields put = kv::ShogiDropOnHand(f, Side::Top, Drag{DragSource::Board, At(5, 5)});
    EXPECT_EQ(put.topHand, Hand(QStringLiteral("歩歩")));
    EXPECT_EQ(CellAt(put.position, 9, Cell{5, 5}), QStringLiteral("_・"));

    // Hand to hand, and back into the same hand's first free slot.
    const BoardFields hands = Start(QStringLiteral("・角"), QStringLiteral("金"));
    EXPECT_EQ(kv::PutInHand(hands, Side::Bottom, DragSource::TopHand, 2).bottomHand,
              Hand(QStringLiteral("金角")));
    EXPECT_EQ(kv::PutInHand(hands, Side::Top, DragSource::TopHand, 2).topHand,
              Hand(QStringLiteral("角")));
}

TEST(PutInHand, NothingMovesIntoAFullHandOrFromNothing)
{
    const BoardFields full = Start(QStringLiteral("歩").repeated(18));
    EXPECT_EQ(kv::PutInHand(full, Side::Top, DragSource::Board, At(7, 7)), full);
    // A full hand refuses even its own pieces.
    EXPECT_EQ(kv::PutInHand(full, Side::Top, DragSource::TopHand, 3), full);
    const BoardFields f = Start();
    EXPECT_EQ(kv::PutInHand(f, Side::Top, DragSource::Board, At(5, 5)), f);
    EXPECT_EQ(kv::PutInHand(f, Side::Top, DragSource::Board, 200), f);
    EXPECT_EQ(kv::PutInHand(f, Side::Top, DragSource::BottomHand, 1), f);
}

// Every edit recorded from the start position and then replayed gives the position
// and hands the edit showed.
TEST(ShogiRecording, ReplayReproducesTheEditedBoard)
{
    BoardFields f = Start();
    const struct Step {
        Drag drag;
        int target;
    } steps[] = {
        {{DragSource::Board, At(7, 7)}, At(7, 6)}, {{DragSource::Board, At(3, 3)}, At(3, 4)},
        {{DragSource::Board, At(2, 8)}, At(8, 2)},  // A takes the bishop
        {{DragSource::Board, At(7, 1)}, At(8, 2)},  // V takes it back
        {{DragSource::Board, At(5, 9)}, At(5, 9)},  // put back where it was
        {{DragSource::BottomHand, 1}, At(5, 5)},    // A drops its bishop
        {{DragSource::TopHand, 1}, At(4, 5)},       // V drops its bishop
    };
    for (const Step& step : steps) {
        const std::optional<kv::BoardEdit> edit = kv::ShogiDropOnBoard(f, step.drag, step.target);
        ASSERT_TRUE(edit);
        const int n = kv::EntryCount(f.moves, 6);
        const std::optional<kv::StoredEntry> stored = kv::StoreEntry(f.moves, edit->entry, 6, n);
        ASSERT_TRUE(stored);
        f = edit->fields;
        f.moves = stored->moves;
        EXPECT_EQ(kv::ReplayShogiMoves(f, stored->slider.value), f) << f.moves.toStdString();
    }
    EXPECT_EQ(f.bottomHand, Hand(QString()));
    EXPECT_EQ(f.topHand, Hand(QString()));
}

}  // namespace
