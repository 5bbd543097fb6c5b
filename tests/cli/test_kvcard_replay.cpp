// kvcard replay on cards of the three games.

#include "kvcard_runner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

namespace {

// A board of rows given as their cells' text, row by row from the top.
QString Rows(std::initializer_list<const char*> rows)
{
    QString position;
    for (const char* row : rows) position += QString::fromUtf8(row);
    return position;
}

QString Hand(const QString& glyphs) { return glyphs + QString(18 - glyphs.size(), u'・'); }

// The stones (column, row, colour) on an empty Go board.
QString GoBoard(std::initializer_list<std::tuple<int, int, char>> stones)
{
    QString board(361, u'_');
    for (const auto& [c, r, colour] : stones) board[(r - 1) * 19 + c - 1] = QChar(colour);
    return board;
}

class KvcardReplay : public ::testing::Test {
protected:
    QTemporaryDir dir;

    KvcardRun Run(const QString& game, const QStringList& arguments)
    {
        return RunKvcard(QStringList{"--home", dir.path(), "--game", game} + arguments);
    }
    // A card with the move list (field 15) and the position (field 18); its number.
    int Add(const QString& game, const QString& title, const QString& moves,
            const QString& position = {})
    {
        const KvcardRun run = Run(
            game, {"add", "--title", title, "--field", "15=" + moves, "--field", "18=" + position});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed().toInt();
    }
    // The lines replay prints; empty when it fails.
    QStringList Replay(const QString& game, QStringList arguments)
    {
        const KvcardRun run = Run(game, QStringList{"replay"} + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        QStringList lines = run.out.split(u'\n');
        if (lines.value(lines.size() - 1).isEmpty()) lines.removeLast();
        return lines;
    }
};

TEST_F(KvcardReplay, ShogiPositionAndBothHands)
{
    // 76歩, 34歩, the bishop takes the bishop, the silver takes it back, and the bottom
    // side drops its captured bishop on 55.
    const int card = Add("SYOGI", "s", "A歩3637V歩7473A角8228V銀8271A角5500");

    EXPECT_EQ(Replay("SYOGI", {QString::number(card)}),
              (QStringList{Rows({"V香V桂V銀V金V玉V金_・V桂V香", "_・V飛_・_・_・_・_・V銀_・",
                                 "V歩V歩V歩V歩V歩V歩_・V歩V歩", "_・_・_・_・_・_・V歩_・_・",
                                 "_・_・_・_・A角_・_・_・_・", "_・_・A歩_・_・_・_・_・_・",
                                 "A歩A歩_・A歩A歩A歩A歩A歩A歩", "_・_・_・_・_・_・_・A飛_・",
                                 "A香A桂A銀A金A王A金A銀A桂A香"}),
                           Hand("角"), Hand("")}));
    // After the third move the bottom side holds the top side's bishop.
    EXPECT_EQ(Replay("SYOGI", {QString::number(card), "--moves", "3"}),
              (QStringList{Rows({"V香V桂V銀V金V玉V金V銀V桂V香", "_・V飛_・_・_・_・_・A角_・",
                                 "V歩V歩V歩V歩V歩V歩_・V歩V歩", "_・_・_・_・_・_・V歩_・_・",
                                 "_・_・_・_・_・_・_・_・_・", "_・_・A歩_・_・_・_・_・_・",
                                 "A歩A歩_・A歩A歩A歩A歩A歩A歩", "_・_・_・_・_・_・_・A飛_・",
                                 "A香A桂A銀A金A王A金A銀A桂A香"}),
                           Hand(""), Hand("角")}));
    // Move 0, and a card without moves or position: the start position, free hands.
    const QStringList start = Replay("SYOGI", {QString::number(card), "--moves", "0"});
    ASSERT_EQ(start.size(), 3);
    EXPECT_TRUE(start.at(0).startsWith(
        Rows({"V香V桂V銀V金V玉V金V銀V桂V香", "_・V飛_・_・_・_・_・V角_・"})));
    EXPECT_EQ(start.at(1), Hand(""));
    EXPECT_EQ(start.at(2), Hand(""));
    EXPECT_EQ(Replay("SYOGI", {QString::number(Add("SYOGI", "e", ""))}), start);
}

TEST_F(KvcardReplay, GoAndChessPrintOnlyThePosition)
{
    // The stored position is the one before the last stone, replaced by the replay.
    const int go = Add("IGO", "g", "BddWppBdp", GoBoard({{4, 4, 'B'}, {16, 16, 'W'}}));
    EXPECT_EQ(Replay("IGO", {QString::number(go)}),
              QStringList{GoBoard({{4, 4, 'B'}, {16, 16, 'W'}, {4, 16, 'B'}})});
    EXPECT_EQ(Replay("IGO", {"--moves", "1", QString::number(go)}),
              QStringList{GoBoard({{4, 4, 'B'}})});
    // A position made by hand, without moves, is shown as stored.
    const int handMade = Add("IGO", "h", "", GoBoard({{10, 10, 'W'}}));
    EXPECT_EQ(Replay("IGO", {QString::number(handMade)}), QStringList{GoBoard({{10, 10, 'W'}})});

    const int chess = Add("CHESS", "c", "A兵5557V兵4244");
    const QStringList lines = Replay("CHESS", {QString::number(chess), "--moves", "1"});
    EXPECT_EQ(lines, QStringList{Rows({"V城V馬V僧V王V妃V僧V馬V城", "V兵V兵V兵V兵V兵V兵V兵V兵",
                                       "_・_・_・_・_・_・_・_・", "_・_・_・_・_・_・_・_・",
                                       "_・_・_・_・A兵_・_・_・", "_・_・_・_・_・_・_・_・",
                                       "A兵A兵A兵A兵_・A兵A兵A兵", "A城A馬A僧A王A妃A僧A馬A城"})});
}

TEST_F(KvcardReplay, CardsStartFromTheirStartField)
{
    // Go: two white set-up stones in the corner; Black's b1 and a2 capture a1's stone.
    const QString goStart = GoBoard({{1, 1, 'W'}, {3, 3, 'W'}});
    const KvcardRun added =
        Run("IGO", {"add", "--title", "t", "--field", "14=" + goStart, "--field", "15=BbaWddBab"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const QString go = added.out.trimmed();
    EXPECT_EQ(Replay("IGO", {go, "--moves", "0"}), QStringList{goStart});
    EXPECT_EQ(Replay("IGO", {go}),
              QStringList{GoBoard({{3, 3, 'W'}, {2, 1, 'B'}, {4, 4, 'W'}, {1, 2, 'B'}})});
    const KvcardRun shown = Run("IGO", {"show", go});
    EXPECT_TRUE(shown.out.split(u'\n').contains("14\t" + goStart)) << shown.out.toStdString();

    // Shogi: the top side without its bishop moves first, the bottom side holds a gold.
    QString board = Rows({"V香V桂V銀V金V玉V金V銀V桂V香", "_・V飛_・_・_・_・_・_・_・",
                          "V歩V歩V歩V歩V歩V歩V歩V歩V歩", "_・_・_・_・_・_・_・_・_・",
                          "_・_・_・_・_・_・_・_・_・", "_・_・_・_・_・_・_・_・_・",
                          "A歩A歩A歩A歩A歩A歩A歩A歩A歩", "_・A角_・_・_・_・_・A飛_・",
                          "A香A桂A銀A金A王A金A銀A桂A香"});
    const KvcardRun shogiAdded =
        Run("SYOGI", {"add", "--title", "s", "--field", "14=" + board + Hand("") + Hand("金"),
                      "--field", "15=V歩7473A金5500"});
    ASSERT_EQ(shogiAdded.exitCode, 0) << shogiAdded.err.toStdString();
    const QStringList shogi = Replay("SYOGI", {shogiAdded.out.trimmed()});
    board.replace(2 * (2 * 9 + 6), 2, "_・");
    board.replace(2 * (3 * 9 + 6), 2, "V歩");
    board.replace(2 * (4 * 9 + 4), 2, "A金");
    EXPECT_EQ(shogi, (QStringList{board, Hand(""), Hand("")}));
}

TEST_F(KvcardReplay, MissingCardsAndBadMoveCountsAreRefused)
{
    const int card = Add("IGO", "g", "BddWpp");
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"3"}, 1},
        {{"1"}, 1},  // the header line is no card
        {{QString::number(card), "--moves", "3"}, 2},
        {{QString::number(card), "--moves", "-1"}, 2},
        {{QString::number(card), "--moves", "x"}, 2},
        {{QString::number(card), "--moves"}, 2},
        {{}, 2},
        {{"x"}, 2},
    };
    for (const auto& c : cases) {
        const KvcardRun run = Run("IGO", QStringList{"replay"} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.arguments.join(u' ').toStdString();
    }
    EXPECT_EQ(Run("IGO", {"replay", "3"}).err.trimmed(),
              QStringLiteral("カード番号3のカードはありません"));
}

}  // namespace
