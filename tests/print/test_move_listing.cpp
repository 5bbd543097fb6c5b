#include "print/move_listing.h"
#include "print/print_card.h"

#include "card_layout_fixture.h"

namespace kv {
namespace {

TEST(MoveListingLineTest, NumberMarkTargetAndPiece)
{
    const struct {
        BoardKind kind;
        int number;
        QString entry;
        bool promotedBefore;
        int width;
        std::optional<QString> line;
    } cases[] = {
        {BoardKind::Shogi, 1, QStringLiteral("A歩7677"), false, 3, QStringLiteral("  1 ▲ ３六 歩")},
        {BoardKind::Shogi, 12, QStringLiteral("Vと2334"), false, 3,
         QStringLiteral(" 12 ▽ ８三 歩成")},
        // A piece promoted before the move keeps its promoted glyph.
        {BoardKind::Shogi, 13, QStringLiteral("Vと2223"), true, 3, QStringLiteral(" 13 ▽ ８二 と")},
        {BoardKind::Shogi, 40, QStringLiteral("A馬3355"), true, 3, QStringLiteral(" 40 ▲ ７三 馬")},
        // Numbers keep all their digits; a long listing widens its column.
        {BoardKind::Shogi, 1234, QStringLiteral("A龍1100"), false, 3,
         QStringLiteral("1234 ▲ ９一 飛成")},
        {BoardKind::Shogi, 7, QStringLiteral("A金9900"), false, 4,
         QStringLiteral("   7 ▲ １九 金")},
        {BoardKind::Chess, 1, QStringLiteral("A兵5557"), false, 3, QStringLiteral("  1 ▲ ｅ４ 兵")},
        {BoardKind::Chess, 2, QStringLiteral("V馬3618"), true, 3, QStringLiteral("  2 ▽ ｃ３ 馬")},
        {BoardKind::Chess, 3, QStringLiteral("V馬3618"), false, 3, QStringLiteral("  3 ▽ ｃ３ 馬")},
        // Targets that are no cell of the board.
        {BoardKind::Shogi, 1, QStringLiteral("A歩0077"), false, 3, std::nullopt},
        {BoardKind::Chess, 1, QStringLiteral("A兵5958"), false, 3, std::nullopt},
        {BoardKind::Shogi, 1, QStringLiteral("A歩x"), false, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        EXPECT_EQ(MoveListingLine(c.kind, c.number, c.entry, c.promotedBefore, c.width), c.line);
    }
}

TEST(MoveListingLineTest, NumberWidthGrowsWithTheListing)
{
    EXPECT_EQ(MoveNumberWidth(1), 3);
    EXPECT_EQ(MoveNumberWidth(999), 3);
    EXPECT_EQ(MoveNumberWidth(1000), 4);
    EXPECT_EQ(MoveNumberWidth(12000), 5);
}

// The bishop promotes on its way to ７三 (move 3) and then moves twice as a horse; a
// drop and an unreadable entry between them change nothing, and the silver's move is
// no promoted piece's.
TEST(MoveListingLineTest, PromotedBeforeReplaysTheList)
{
    const QString moves = QStringLiteral("A歩7776") + QStringLiteral("V歩3334") +
                          QStringLiteral("A馬3388") + QStringLiteral("V歩5500") +
                          QStringLiteral("xxxxxx") + QStringLiteral("A馬5533") +
                          QStringLiteral("V銀2231") + QStringLiteral("A馬1155");
    EXPECT_EQ(PromotedBeforeMoves(moves),
              (QList<bool>{false, false, false, false, false, true, false, true}));
    EXPECT_TRUE(PromotedBeforeMoves(QString()).isEmpty());
}

class MoveListingTest : public CardLayoutTest {
protected:
    CardControls Card(int moves) const
    {
        CardControls card;
        card.title = QStringLiteral(" 横歩取り ");
        card.date = QStringLiteral("2024/03/09");
        card.biko[0] = QStringLiteral(" 2024/03/09 13:30 ");
        card.biko[1] = QStringLiteral("山田");
        card.biko[2] = QStringLiteral("佐藤");
        for (int k = 0; k < moves; ++k)
            card.biko[5] += k % 2 ? QStringLiteral("V歩3334") : QStringLiteral("A歩7677");
        return card;
    }
};

// The head, then the listing from 25.93 mm (data top 9, an empty 12 pt line, four
// 9 pt lines) down in 3.175 mm lines: line 40 ends 152.93 mm, less than 5 mm above
// the footer line at 156, so line 41 starts the right column at x1 + w / 2 and line
// 81 a new page, 4 mm below the data top.
TEST_F(MoveListingTest, HeadColumnsAndPages)
{
    const PrintOutcome outcome = PrintCard(surface_, settings_, GameType::Shogi, Card(90), 1, 1);
    EXPECT_TRUE(outcome.printed);
    EXPECT_TRUE(outcome.message.isEmpty());

    EXPECT_EQ(TextsOf(QStringLiteral("2024/03/09 13:30")).at(0).from.x(), 0);
    EXPECT_EQ(TextsOf(QStringLiteral("上手:山田")).at(0).from.x(), 32);
    const SurfaceOp lower = TextsOf(QStringLiteral("下手:佐藤")).at(0);
    EXPECT_EQ(lower.from.x(), 32);
    EXPECT_EQ(TextsOf(QStringLiteral("2024/03/09")).at(0).to.y(), lower.to.y());

    const double start =
        9 + RecordingSurface::ModelLineHeight(12) + 4 * RecordingSurface::ModelLineHeight(9);
    const auto line = [&](int k) {
        return TextsOf(
                   MoveListingLine(BoardKind::Shogi, k, k % 2 ? u"A歩7677" : u"V歩3334").value())
            .at(0);
    };
    EXPECT_EQ(line(1).from, QPointF(0, start));
    EXPECT_EQ(line(1).font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(line(40).from.x(), 0);
    EXPECT_EQ(line(41).from, QPointF(40, start));
    EXPECT_EQ(line(80).from.x(), 40);
    EXPECT_EQ(line(81).from, QPointF(0, 13));

    const auto page = [](OpKind k) {
        return k == OpKind::StartPage || k == OpKind::EndPage || k == OpKind::EndRun;
    };
    EXPECT_EQ(KindsOf(surface_.Ops(), page),
              QStringLiteral("StartPage EndPage StartPage EndPage EndRun"));
    // Each page has its title and the empty footer.
    EXPECT_EQ(TextsOf(QStringLiteral(" 横歩取り")).size(), 2);
    const QList<SurfaceOp> lines = surface_.Ops(OpKind::DrawLine);
    EXPECT_EQ(lines.last().from, QPointF(0, 156));
    EXPECT_EQ(surface_.TextOps().last().text, line(90).text);
}

TEST_F(MoveListingTest, UnreadableEntriesAreLeftOutAndKeepTheirNumber)
{
    CardControls card = Card(3);
    card.biko[5].replace(8, 2, QStringLiteral("0x"));  // move 2's target
    card.biko[5] += QStringLiteral("A歩");             // half an entry
    PrintCard(surface_, settings_, GameType::Shogi, card, 1, 0);
    QStringList listed;
    for (const SurfaceOp& op : surface_.TextOps())
        if (op.text.contains(u'▲') || op.text.contains(u'▽')) listed << op.text;
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("  1 ▲ ３六 歩"), QStringLiteral("  3 ▲ ３六 歩")}));
}

TEST_F(MoveListingTest, WithoutMovesNothingIsDrawnAndTheUserIsTold)
{
    const PrintOutcome outcome = PrintCard(surface_, settings_, GameType::Chess, Card(0), 1, 0);
    EXPECT_FALSE(outcome.printed);
    EXPECT_EQ(outcome.message, QStringLiteral("棋譜の手順データが無いので、印刷できません。\r\n"
                                              "*.kifファイルをインポートすると印刷できます\r\n"));
    // Checked before the page starts: nothing at all is drawn.
    EXPECT_EQ(KindsOf(surface_.Ops(), [](OpKind) { return true; }), QStringLiteral("EndRun"));
}

// A listing of 1,200 moves numbers move 1,000 and later in full, in a column four
// digits wide from move 1 on; a horse that moves twice after promoting prints "角成"
// once and "馬" afterwards.
TEST_F(MoveListingTest, LongListingsAndPromotedPieces)
{
    CardControls card = Card(1200);
    card.biko[5].replace(12, 6, QStringLiteral("A馬4488"));
    card.biko[5].replace(24, 6, QStringLiteral("A馬5544"));
    card.biko[5].replace(36, 6, QStringLiteral("A馬4455"));
    ASSERT_TRUE(PrintCard(surface_, settings_, GameType::Shogi, card, 1, 0).printed);
    QStringList listed;
    for (const SurfaceOp& op : surface_.TextOps())
        if (op.text.contains(u'▲') || op.text.contains(u'▽')) listed << op.text;
    ASSERT_EQ(listed.size(), 1200);
    EXPECT_EQ(listed.at(0), QStringLiteral("   1 ▲ ３六 歩"));
    EXPECT_EQ(listed.at(2), QStringLiteral("   3 ▲ ６四 角成"));
    EXPECT_EQ(listed.at(4), QStringLiteral("   5 ▲ ５五 馬"));
    EXPECT_EQ(listed.at(6), QStringLiteral("   7 ▲ ６四 馬"));
    EXPECT_EQ(listed.at(999), QStringLiteral("1000 ▽ ７三 歩"));
    EXPECT_EQ(listed.at(1199), QStringLiteral("1200 ▽ ７三 歩"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A column closes when a line ends less than 5 mm above the footer line; at 5 mm or
// more the next line stays in the column.
TEST(ListingFlowTest, AColumnClosesWhenALineEndsLessThanFiveMillimetresAboveTheFooter)
{
    const struct {
        double gap;  // from the end of the first line to the footer line, mm
        bool closes;
    } cases[] = {{5.05, false}, {6.0, false}, {4.95, true}, {0.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        ColourTable table;
        RecordingSurface surface(table);
        const PrintSettings settings = BibleCardSettings();
        const double height = RecordingSurface::ModelLineHeight(settings.dataFont.size);
        surface.SetCurrentY(settings.footerLine - c.gap - height);
        ListingFlow flow(surface, settings, QStringLiteral("題"), 0, 80);
        flow.PrintLine(QStringLiteral("1"));
        EXPECT_FALSE(flow.InRightColumn());
        flow.PrintLine(QStringLiteral("2"));
        EXPECT_EQ(flow.InRightColumn(), c.closes);
    }
}

}  // namespace
}  // namespace kv
