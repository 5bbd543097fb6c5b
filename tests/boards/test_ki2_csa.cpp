#include "board_text.h"

#include "boards/csa.h"
#include "boards/ki2.h"
#include "boards/positions.h"
#include "boards/shogi_start.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using kv::Cell;
using kv::Side;

QString Empty() { return QStringLiteral("_・").repeated(81); }

struct Ki2Case {
    const char* move;
    Side side;
    std::vector<std::pair<Cell, const char*>> pieces;
    const char* entry;  // nullptr: the source cannot be found
};

// Which of the pieces that can reach the square moves: the words as players use them,
// for both sides (the top side's right is the screen's left).
TEST(Ki2Move, TheWordsChooseThePiece)
{
    const Side A = Side::Bottom;
    const Side V = Side::Top;
    const Ki2Case cases[] = {
        {"５八金右", A, {{{4, 9}, "A金"}, {{5, 9}, "A金"}, {{6, 9}, "A金"}}, "A金5869"},
        {"５八金直", A, {{{4, 9}, "A金"}, {{5, 9}, "A金"}, {{6, 9}, "A金"}}, "A金5859"},
        {"５八金左", A, {{{4, 9}, "A金"}, {{5, 9}, "A金"}, {{6, 9}, "A金"}}, "A金5849"},
        {"５八金", A, {{{4, 9}, "A金"}, {{6, 9}, "A金"}}, nullptr},
        {"５八金寄", A, {{{4, 8}, "A金"}, {{5, 9}, "A金"}}, "A金5848"},
        {"５八金上", A, {{{4, 8}, "A金"}, {{5, 9}, "A金"}}, "A金5859"},
        {"５八金引", A, {{{5, 7}, "A金"}, {{4, 9}, "A金"}}, "A金5857"},
        {"５八金右上", A, {{{6, 9}, "A金"}, {{4, 9}, "A金"}, {{6, 8}, "A金"}}, "A金5869"},
        {"５二金右", V, {{{4, 1}, "V金"}, {{6, 1}, "V金"}}, "V金5241"},
        {"５二金左", V, {{{4, 1}, "V金"}, {{6, 1}, "V金"}}, "V金5261"},
        {"５二金引", V, {{{5, 3}, "V金"}, {{6, 1}, "V金"}}, "V金5253"},
        // Sliders are blocked by any piece between; a knight jumps.
        {"１一龍", A, {{{9, 9}, "A龍"}, {{1, 1}, "A龍"}, {{9, 5}, "V歩"}}, "A龍9111"},
        {"３三角成", A, {{{2, 8}, "A角"}}, "A馬7328"},
        {"３三角不成", A, {{{2, 8}, "A角"}}, "A角7328"},
        // Blocked, the bishop cannot go there: without a hand to look at, a drop.
        {"３三角", A, {{{2, 8}, "A角"}, {{5, 5}, "V歩"}}, "A角7300"},
        {"３三桂成", A, {{{6, 5}, "A桂"}, {{8, 5}, "A桂"}}, nullptr},
        {"３三桂右成", A, {{{6, 5}, "A桂"}, {{8, 5}, "A桂"}}, "A令7385"},
        {"同　成銀", A, {{{8, 8}, "A全"}}, nullptr},  // "同" needs a previous move
        // A move onto a piece of its own side, or a word that fits no piece: not found.
        {"５八金", A, {{{5, 9}, "A金"}, {{5, 8}, "A歩"}}, nullptr},
        {"５八金寄", A, {{{5, 9}, "A金"}}, nullptr},
        // Drops: 打, or no piece on the board that can go there, from the hand.
        {"５五角打", A, {}, "A角5500"},
        {"５五角", A, {{{1, 1}, "A飛"}}, "A角5500"},
        {"５五角打", A, {{{5, 5}, "V歩"}}, nullptr},
        {"５五馬", A, {}, nullptr},
        {"５五歩成", A, {}, nullptr},
    };
    for (const Ki2Case& c : cases) {
        QString position = Empty();
        for (const auto& [cell, text] : c.pieces) {
            const QString piece = QString::fromUtf8(text);
            kv::SetCellText(position, kv::CellNumber(cell, 9), 9, kv::CellText{piece[0], piece[1]});
        }
        Cell last;
        const std::optional<QString> entry =
            kv::Ki2MoveEntry(QString::fromUtf8(c.move), c.side, position, last);
        if (c.entry) {
            EXPECT_EQ(entry.value_or(QStringLiteral("(none)")), QString::fromUtf8(c.entry))
                << c.move;
        } else {
            EXPECT_EQ(entry, std::nullopt) << c.move;
        }
    }
}

TEST(Ki2Move, DropsNeedThePieceInHand)
{
    kv::ShogiHands hands;
    hands.bottom[1] = 1;  // 角
    Cell last;
    EXPECT_EQ(kv::Ki2MoveEntry(u"５五角", Side::Bottom, Empty(), last, &hands),
              QStringLiteral("A角5500"));
    EXPECT_EQ(kv::Ki2MoveEntry(u"５五飛", Side::Bottom, Empty(), last, &hands), std::nullopt);
    EXPECT_EQ(kv::Ki2MoveEntry(u"５五角", Side::Top, Empty(), last, &hands), std::nullopt);
    // 同 goes to the previous target.
    EXPECT_EQ(kv::Ki2MoveEntry(u"同　角", Side::Bottom, Empty(), last, &hands),
              QStringLiteral("A角5500"));
}

TEST(ReadKi2, AMoveWithoutASourceNamesItsNumber)
{
    const kv::ImportedShogiGame game =
        kv::ReadKi2("▲７六歩 △３四歩\n▲２二角成 △同　銀\n▲５五金\n", QStringLiteral("g.ki2u"));
    EXPECT_EQ(game.problem, QStringLiteral("5手目「▲５五金」の動かす駒が見つかりません"));
    EXPECT_TRUE(game.moves.isEmpty());
    const kv::ImportedShogiGame handicap =
        kv::ReadKi2("手合割：九枚落ち\n△５二玉\n", QStringLiteral("g.ki2u"));
    EXPECT_EQ(handicap.problem, QStringLiteral("開始局面 (手合割「九枚落ち」) を読めません"));
}

TEST(CsaMove, StatementsAsEntries)
{
    const std::pair<const char*, const char*> cases[] = {
        {"+7776FU", "A歩3637"}, {"-3334FU", "V歩7473"}, {"+8822UM", "A馬8228"},
        {"-0055KA", "V角5500"}, {"+5958OU", "A王5859"}, {"-5152OU", "V玉5251"},
        {"+2324NG", "A全8483"}, {"+7776XX", ""},        {"+1076FU", ""},
        {"+7706FU", ""},        {"+777FU", ""},         {"%TORYO", ""},
    };
    for (const auto& [statement, entry] : cases) {
        EXPECT_EQ(kv::CsaMoveEntry(QString::fromUtf8(statement)), QString::fromUtf8(entry))
            << statement;
    }
}

TEST(ReadCsa, FieldsMovesAndStartLines)
{
    const kv::ImportedShogiGame game = kv::ReadCsa(
        "'encoding=UTF-8\nV2.2\nN+羽生善治\nN-谷川浩司\n$EVENT:第54期名人戦\n"
        "$START_TIME:1996/02/13 09:00:00\nPI82HI22KA\n-\n-3334FU,T3\n+7776FU\nT1\n%TORYO\n/\n"
        "+2726FU\n",
        QStringLiteral("/d/g.csa"));
    EXPECT_EQ(game.problem, QString());
    EXPECT_EQ(game.title, QStringLiteral("第54期名人戦"));
    EXPECT_EQ(game.bottomPlayer, QStringLiteral("羽生善治"));
    EXPECT_EQ(game.topPlayer, QStringLiteral("谷川浩司"));
    EXPECT_EQ(game.date, QStringLiteral("1996/02/13 09:00"));
    EXPECT_EQ(game.moves, QStringLiteral("V歩7473A歩3637"));  // the second game is not read
    EXPECT_EQ(game.start.csa, QStringList{QStringLiteral("PI82HI22KA")});
    EXPECT_EQ(game.start.sideToMove, QStringLiteral("-"));
    EXPECT_EQ(game.reading.encoding, QStringLiteral("UTF-8"));
}

TEST(ShogiStart, HandicapsDiagramsAndCsaPositions)
{
    const QString start = kv::ShogiStartPosition();
    // 八枚落ち: only the top side's king, golds and pawns stay.
    const std::optional<QString> eight = kv::ShogiStartBoard(QStringLiteral("八枚落ち"), {});
    ASSERT_TRUE(eight.has_value());
    EXPECT_EQ(eight->left(18), QStringLiteral("_・_・_・V金V玉V金_・_・_・"));
    EXPECT_EQ(eight->mid(18, 18), QStringLiteral("_・").repeated(9));
    EXPECT_EQ(eight->mid(54), start.mid(54));
    EXPECT_EQ(kv::ShogiStartBoard(QStringLiteral("平手　　"), {}), start);
    EXPECT_EQ(kv::ShogiStartBoard(QStringLiteral("九枚落ち"), {}), std::nullopt);

    kv::ShogiStartLines pi;
    pi.csa = QStringList{QStringLiteral("PI82HI22KA")};
    EXPECT_EQ(kv::ShogiStartBoard(QString(), pi),
              kv::ShogiStartBoard(QStringLiteral("二枚落ち"), {}));

    kv::ShogiStartLines rows;
    rows.csa =
        QStringList{QStringLiteral("P1 *  *  *  *  *  *  * -FU-OU"), QStringLiteral("P9+OU")};
    rows.csa.append(QStringLiteral("P+00HI00HI00KY"));
    const std::optional<QString> board = kv::ShogiStartBoard(QString(), rows);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->left(18), QStringLiteral("_・").repeated(7) + QStringLiteral("V歩V玉"));
    EXPECT_EQ(board->mid(144, 2), QStringLiteral("A王"));
    const kv::ShogiHands hands = kv::ShogiStartHands(rows);
    EXPECT_TRUE(hands.known);
    EXPECT_EQ(hands.bottom[0], 2);  // 飛
    EXPECT_EQ(hands.bottom[5], 1);  // 香

    kv::ShogiStartLines diagram;
    for (int r = 0; r < 9; ++r) {
        diagram.diagram.append(r == 0 ? QStringLiteral("| ・ ・ ・ ・ ・ ・ ・v歩v玉|一")
                                      : QStringLiteral("| ・ ・ ・ ・ ・ ・ ・ ・ ・|"));
    }
    diagram.topHand = QStringLiteral("銀四　桂十二");
    diagram.bottomHand = QStringLiteral("なし");
    EXPECT_EQ(kv::ShogiStartBoard(QString(), diagram)->left(18),
              QStringLiteral("_・").repeated(7) + QStringLiteral("V歩V玉"));
    const kv::ShogiHands diagramHands = kv::ShogiStartHands(diagram);
    EXPECT_EQ(diagramHands.top[3], 4);   // 銀
    EXPECT_EQ(diagramHands.top[4], 12);  // 桂
    diagram.diagram.removeLast();
    EXPECT_EQ(kv::ShogiStartBoard(QString(), diagram), std::nullopt);
}

}  // namespace
