// Shogi set-ups from game files: handicaps by name and by CSA PI, KIF diagrams with
// both hands, CSA position lines.

#include "board_text.h"

#include "boards/positions.h"
#include "boards/setup.h"
#include "boards/shogi_setup.h"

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
        {"十枚落ち", Without({{8, 2}, {2, 2}, {1, 1}, {9, 1}, {8, 1}, {2, 1}, {3, 1}, {7, 1},
                              {4, 1}, {6, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = kv::ShogiHandicapSetUp(QString::fromUtf8(c.name) + u'　');
        ASSERT_TRUE(setUp);
        EXPECT_EQ(setUp->position, c.board);
        EXPECT_EQ(setUp->topHand, Hand(""));
        EXPECT_EQ(setUp->bottomHand, Hand(""));
    }
    for (const char* other : {"平手", "その他", "", "香"}) {
        EXPECT_FALSE(kv::ShogiHandicapSetUp(QString::fromUtf8(other))) << other;
    }
}

TEST(ShogiHandicaps, CsaPiListsTheSquaresTakenOff)
{
    EXPECT_EQ(kv::CsaHandicapSetUp(u"PI82HI22KA")->position, Without({{8, 2}, {2, 2}}));
    EXPECT_EQ(kv::CsaHandicapSetUp(u"PI")->position, kv::ShogiStartPosition());
    // A square without that piece, or a list that does not read.
    EXPECT_FALSE(kv::CsaHandicapSetUp(u"PI22HI"));
    EXPECT_FALSE(kv::CsaHandicapSetUp(u"PI82H"));
    EXPECT_FALSE(kv::CsaHandicapSetUp(u"PI0011KY"));
    EXPECT_FALSE(kv::CsaHandicapSetUp(u"P1"));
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
    kv::KifDiagram diagram;
    EXPECT_FALSE(diagram.TakeLine(u"手数----指手---------消費時間--"));
    for (const QString& line : lines) {
        // The header and frame are the reader's to skip.
        if (line.startsWith(u'+') || line.startsWith(u'９')) continue;
        EXPECT_TRUE(diagram.TakeLine(line)) << line.toStdString();
    }
    ASSERT_TRUE(diagram.HasBoard());
    EXPECT_FALSE(diagram.TopMovesFirst());
    const kv::SetUpPosition s = diagram.SetUp();
    EXPECT_EQ(s.position, Placed(kv::kEmptyCell.Text().repeated(81), 9,
                                 {{Square(2, 1), "V桂"}, {Square(1, 1), "V玉"},
                                  {Square(1, 2), "V香"}, {Square(3, 3), "A金"},
                                  {Square(1, 3), "A歩"}, {Square(1, 9), "A龍"}}));
    EXPECT_EQ(s.bottomHand, Hand("角銀"));
    // 1 + 1 + 2 + 3 + 4 + 3 = 14 pieces, then the pawns fill the four free slots.
    EXPECT_EQ(s.topHand, QStringLiteral("飛角金金銀銀銀桂桂桂桂香香香歩歩歩歩"));
    // The set-up is written whole and reads back.
    const QString text = kv::SetUpText(kv::BoardKind::Shogi, s);
    EXPECT_EQ(kv::ParseSetUp(kv::BoardKind::Shogi, text), s);

    kv::KifDiagram handicapTurn;
    EXPECT_TRUE(handicapTurn.TakeLine(u"上手番"));
    EXPECT_TRUE(handicapTurn.TakeLine(u"下手の持駒：なし"));
    EXPECT_TRUE(handicapTurn.TopMovesFirst());
    EXPECT_FALSE(handicapTurn.HasBoard());
    EXPECT_EQ(handicapTurn.SetUp(), kv::StandardSetUp(kv::BoardKind::Shogi));
}

TEST(CsaPositions, RanksPiecesInHandAndTheSideToMove)
{
    kv::CsaPosition csa;
    for (const char* line :
         {"P1 *  *  *  *  *  *  * -KE-OU", "P2 *  *  *  *  *  *  *  * -KY",
          "P3 *  *  *  *  *  * +KI * +FU", "P4 *  *  *  *  *  *  *  *  * ",
          "P5 *  *  *  *  *  *  *  *  * ", "P6 *  *  *  *  *  *  *  *  * ",
          "P7 *  *  *  *  *  *  *  *  * ", "P8 *  *  *  *  *  *  *  *  * ",
          "P9 *  *  *  *  *  *  *  * +RY", "P+00KA00GI", "P-00AL", "+"}) {
        EXPECT_TRUE(csa.TakeLine(QString::fromUtf8(line))) << line;
    }
    EXPECT_FALSE(csa.TakeLine(u"+7776FU"));
    EXPECT_FALSE(csa.TopMovesFirst());
    const auto s = csa.SetUp();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->position, Placed(kv::kEmptyCell.Text().repeated(81), 9,
                                  {{Square(2, 1), "V桂"}, {Square(1, 1), "V玉"},
                                   {Square(1, 2), "V香"}, {Square(3, 3), "A金"},
                                   {Square(1, 3), "A歩"}, {Square(1, 9), "A龍"}}));
    EXPECT_EQ(s->bottomHand, Hand("角銀"));
    EXPECT_EQ(s->topHand, QStringLiteral("飛角金金金銀銀銀桂桂桂香香香歩歩歩歩"));

    // PI with a handicap and the top side to move; the even start is no set-up.
    kv::CsaPosition handicap;
    EXPECT_TRUE(handicap.TakeLine(u"PI82HI22KA"));
    EXPECT_TRUE(handicap.TakeLine(u"-"));
    EXPECT_TRUE(handicap.TopMovesFirst());
    EXPECT_EQ(handicap.SetUp()->position, Without({{8, 2}, {2, 2}}));
    kv::CsaPosition even;
    EXPECT_TRUE(even.TakeLine(u"PI"));
    EXPECT_FALSE(even.SetUp());
    EXPECT_FALSE(kv::CsaPosition().SetUp());
}

}  // namespace
