#include "platform/user_dialogs.h"
#include "print/print_card.h"

#include "card_layout_fixture.h"

namespace kv {
namespace {

QString PageKinds(const RecordingSurface& surface)
{
    return KindsOf(surface.Ops(), [](OpKind kind) {
        return kind == OpKind::StartPage || kind == OpKind::EndPage || kind == OpKind::EndRun;
    });
}

// What shows on the page: shapes and texts that are not empty.
QList<SurfaceOp> Drawn(const QList<SurfaceOp>& ops)
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : ops) {
        const bool text = op.kind == OpKind::PrintText || op.kind == OpKind::PrintLine;
        if (!IsPageKind(op.kind) && !(text && op.text.isEmpty())) out.append(op);
    }
    return out;
}

CardControls AnyCard()
{
    CardControls card;
    card.title = QStringLiteral("第1局");
    return card;
}

TEST(TextAreaTest, BindingMarginOnTheHoleEdge)
{
    const PrintSettings bible = BibleCardSettings();
    EXPECT_EQ(TextAreaOfSide(bible, 0).x1, 8);
    EXPECT_EQ(TextAreaOfSide(bible, 0).x2, 88);
    EXPECT_EQ(TextAreaOfSide(bible, 1).x1, 0);
    EXPECT_EQ(TextAreaOfSide(bible, 1).x2, 80);
}

class PrintCardTest : public CardLayoutTest {};

// Each side prints one page; the drawing moves with the text area and nothing else.
TEST_F(PrintCardTest, BoardCardOnEitherSideIsOnePageShiftedByTheMargin)
{
    const CardControls card = AnyCard();
    for (GameType game : {GameType::Go, GameType::Shogi, GameType::Chess}) {
        SCOPED_TRACE(int(game));
        surface_.ClearOps();
        const PrintOutcome front = PrintCard(surface_, settings_, game, card, 0, 0);
        EXPECT_TRUE(front.printed);
        EXPECT_TRUE(front.message.isEmpty());
        EXPECT_EQ(PageKinds(surface_), QStringLiteral("StartPage EndPage EndRun"));
        const QList<SurfaceOp> frontOps = Drawn(surface_.Ops());

        surface_.ClearOps();
        PrintCard(surface_, settings_, game, card, 0, 1);
        const QList<SurfaceOp> backOps = Drawn(surface_.Ops());
        ASSERT_EQ(backOps.size(), frontOps.size());
        for (qsizetype i = 0; i < frontOps.size(); ++i) {
            SCOPED_TRACE(DescribeOp(frontOps[i]).toStdString());
            EXPECT_EQ(backOps[i].kind, frontOps[i].kind);
            EXPECT_EQ(backOps[i].text, frontOps[i].text);
            EXPECT_NEAR(backOps[i].from.x(), frontOps[i].from.x() - 8, 1e-9);
            EXPECT_NEAR(backOps[i].from.y(), frontOps[i].from.y(), 1e-9);
        }
    }
}

// Codes without a layout print nothing, say so with the exclamation icon and still
// end the run; a type that is not in the list does nothing at all.
TEST_F(PrintCardTest, CodesWithoutLayout)
{
    const struct {
        GameType game;
        int type;
        int side;
    } cases[] = {
        {GameType::Go, 0, -1},
        {GameType::Shogi, 0, 2},
        {GameType::Chess, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PrintCode(c.type, c.side));
        surface_.ClearOps();
        const PrintOutcome outcome =
            PrintCard(surface_, settings_, c.game, AnyCard(), c.type, c.side);
        EXPECT_FALSE(outcome.printed);
        EXPECT_EQ(outcome.message,
                  QStringLiteral("まだ印刷できません、要望があったら作ります(^^;"));
        EXPECT_EQ(outcome.style, kStyleExclamation);
        EXPECT_EQ(PageKinds(surface_), QStringLiteral("EndRun"));
        EXPECT_TRUE(surface_.TextOps().isEmpty());
    }

    for (const auto& [game, type] : {std::pair{GameType::Go, 1}, std::pair{GameType::Shogi, -1}}) {
        surface_.ClearOps();
        const PrintOutcome outcome = PrintCard(surface_, settings_, game, AnyCard(), type, 0);
        EXPECT_FALSE(outcome.printed);
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_TRUE(surface_.Ops().isEmpty());
    }
}

}  // namespace
}  // namespace kv
