// The start field of Shogi files: handicaps by name and by CSA PI, KIF diagrams with
// both hands, CSA position lines, and who moves first.

#include "board_text.h"

#include "boards/ki2.h"
#include "boards/kif.h"
#include "boards/positions.h"
#include "boards/setup.h"
#include "boards/shogi_start.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using kv::Cell;
using kv::test::Hand;
using kv::test::Placed;

// The cell of a square written file and rank, as screen column and row.
Cell Square(int file, int rank) { return Cell{10 - file, rank}; }

QString Without(std::initializer_list<std::pair<int, int>> squares)
{
    QString board = kv::ShogiStartPosition();
    for (const auto& [file, rank] : squares) {
        board = Placed(board, 9, {{Square(file, rank), "_・"}});
    }
    return board;
}

TEST(ShogiHandicaps, EachNameTakesItsPiecesOffTheTopSide)
{
    const struct {
        const char* name;
        QString board;
    } cases[] = {
        {"香落ち", Without({{1, 1}})},
        {"右香落ち", Without({{9, 1}})},
        {"角落ち", Without({{2, 2}})},
        {"飛車落ち", Without({{8, 2}})},
        {"飛香落ち", Without({{8, 2}, {1, 1}})},
        {"二枚落ち", Without({{8, 2}, {2, 2}})},
        {"三枚落ち", Without({{8, 2}, {2, 2}, {1, 1}})},
        {"四枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}})},
        {"五枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}})},
        {"左五枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {2, 1}})},
        {"六枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}})},
        {"左七枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}, {3, 1}})},
        {"右七枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}, {7, 1}})},
        {"八枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}, {3, 1}, {7, 1}})},
        {"十枚落ち",
         Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}, {3, 1}, {7, 1}, {4, 1}, {6, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name) + u'　';
        const auto setUp = kv::ShogiStartSetUp(name, {});
        ASSERT_TRUE(setUp);
        EXPECT_TRUE(kv::ShogiTopMovesFirst(name, {}));
        EXPECT_EQ(setUp->position, c.board);
        EXPECT_EQ(setUp->topHand, Hand(""));
        EXPECT_EQ(setUp->bottomHand, Hand(""));
    }
    // The even start is no set-up; a name this program does not know gives no position.
    for (const char* other : {"平手", "", "その他", "香"}) {
        EXPECT_FALSE(kv::ShogiStartSetUp(QString::fromUtf8(other), {})) << other;
        EXPECT_FALSE(kv::ShogiTopMovesFirst(QString::fromUtf8(other), {})) << other;
    }
}

TEST(ShogiHandicaps, CsaPiListsTheSquaresTakenOff)
{
    const auto csa = [](QStringList lines) {
        kv::ShogiStartLines start;
        start.csa = lines;
        return start;
    };
    EXPECT_EQ(kv::ShogiStartSetUp({}, csa({"PI82HI22KA"}))->position, Without({{8, 2}, {2, 2}}));
    EXPECT_FALSE(kv::ShogiStartSetUp({}, csa({"PI"})));
    EXPECT_FALSE(kv::ShogiStartSetUp({}, csa({"PI0011KY"})));
}

TEST(KifDiagrams, AProblemDiagramGivesTheBoardAndBothHands)
{
    // A mate problem: the top king on 1一 with its lance, the bottom side's gold and
    // silver, the top side holding every remaining piece but one.
    const QStringList lines = {
        "後手の持駒：飛　角　金二　銀三　桂四　香三　歩十七",
        "９ ８ ７ ６ ５ ４ ３ ２ １",
        "+---------------------------+",
        "| ・ ・ ・ ・ ・ ・ ・v桂v玉|一",
        "| ・ ・ ・ ・ ・ ・ ・ ・v香|二",
        "| ・ ・ ・ ・ ・ ・ 金 ・ 歩|三",
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|四",
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|五",
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|六",
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|七",
        "| ・ ・ ・ ・ ・ ・ ・ ・ ・|八",
        "| ・ ・ ・ ・ ・ ・ ・ ・ 龍|九",
        "+---------------------------+",
        "先手の持駒：角　銀",
        "先手番",
    };
    kv::ShogiStartLines start;
    EXPECT_FALSE(kv::CollectKifStartLine(u"手数----指手---------消費時間--", start));
    for (const QString& line : lines) {
        // The header and frame are the reader's to skip.
        if (line.startsWith(u'+') || line.startsWith(u'９')) continue;
        EXPECT_TRUE(kv::CollectKifStartLine(line, start)) << line.toStdString();
    }
    EXPECT_FALSE(kv::ShogiTopMovesFirst({}, start));
    const auto s = kv::ShogiStartSetUp({}, start);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->position, Placed(kv::kEmptyCell.Text().repeated(81), 9,
                                  {{Square(2, 1), "V桂"},
                                   {Square(1, 1), "V玉"},
                                   {Square(1, 2), "V香"},
                                   {Square(3, 3), "A金"},
                                   {Square(1, 3), "A歩"},
                                   {Square(1, 9), "A龍"}}));
    EXPECT_EQ(s->bottomHand, Hand("角銀"));
    // 1 + 1 + 2 + 3 + 4 + 3 = 14 pieces, then the pawns fill the four free slots.
    EXPECT_EQ(s->topHand, QStringLiteral("飛角金金銀銀銀桂桂桂桂香香香歩歩歩歩"));
    // The set-up is written whole and reads back.
    const QString text = kv::SetUpText(kv::BoardKind::Shogi, *s);
    EXPECT_EQ(kv::ParseSetUp(kv::BoardKind::Shogi, text), s);

    // A handicap game that says who moves.
    kv::ShogiStartLines turn;
    EXPECT_TRUE(kv::CollectKifStartLine(u"下手番", turn));
    EXPECT_FALSE(kv::ShogiTopMovesFirst(QStringLiteral("香落ち"), turn));
    EXPECT_TRUE(kv::CollectKifStartLine(u"上手番", turn));
    EXPECT_TRUE(kv::ShogiTopMovesFirst({}, turn));
}

TEST(CsaPositions, RanksPiecesInHandAndTheRestOfThePieces)
{
    kv::ShogiStartLines start;
    start.csa = QStringList{"P1 *  *  *  *  *  *  * -KE-OU",
                            "P2 *  *  *  *  *  *  *  * -KY",
                            "P3 *  *  *  *  *  * +KI * +FU",
                            "P4 *  *  *  *  *  *  *  *  * ",
                            "P5 *  *  *  *  *  *  *  *  * ",
                            "P6 *  *  *  *  *  *  *  *  * ",
                            "P7 *  *  *  *  *  *  *  *  * ",
                            "P8 *  *  *  *  *  *  *  *  * ",
                            "P9 *  *  *  *  *  *  *  * +RY",
                            "P+00KA00GI",
                            "P-00AL"};
    start.sideToMove = "+";
    EXPECT_FALSE(kv::ShogiTopMovesFirst({}, start));
    const auto s = kv::ShogiStartSetUp({}, start);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->position, Placed(kv::kEmptyCell.Text().repeated(81), 9,
                                  {{Square(2, 1), "V桂"},
                                   {Square(1, 1), "V玉"},
                                   {Square(1, 2), "V香"},
                                   {Square(3, 3), "A金"},
                                   {Square(1, 3), "A歩"},
                                   {Square(1, 9), "A龍"}}));
    EXPECT_EQ(s->bottomHand, Hand("角銀"));
    EXPECT_EQ(s->topHand, QStringLiteral("飛角金金金銀銀銀桂桂桂香香香歩歩歩歩"));
    start.sideToMove = "-";
    EXPECT_TRUE(kv::ShogiTopMovesFirst({}, start));
}

}  // namespace

namespace {

TEST(Ki2Drops, APieceFromTheHandGoesOnlyOntoAnEmptySquare)
{
    // The top side holds a pawn: "７六歩打" onto the bottom pawn is no move, and neither is
    // "同歩" there, which no pawn on the board reaches.
    for (const char* second : {"△７六歩打", "△同歩"}) {
        const QByteArray text = QByteArray("後手の持駒：歩\n▲７六歩 ") + second + "\n";
        const kv::ImportedShogiGame game = kv::ReadKi2(text, QStringLiteral("t.ki2"));
        EXPECT_FALSE(game.ok()) << second;
    }
    const kv::ImportedShogiGame dropped =
        kv::ReadKi2(QByteArray("後手の持駒：歩\n▲７六歩 △５五歩打\n"), QStringLiteral("t.ki2"));
    ASSERT_TRUE(dropped.ok()) << dropped.problem.toStdString();
    EXPECT_EQ(dropped.moves, QStringLiteral("A歩3637V歩5500"));
}

}  // namespace
