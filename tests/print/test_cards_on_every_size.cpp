// Every layout on every paper size and side, with a card that fills it: nothing is
// drawn outside the text area, no two texts overlap, nothing runs below the footer,
// and the stones keep their proportion to the grid.

#include "boards/positions.h"
#include "print/print_card.h"
#include "print/sheet_layout.h"

#include "support/print_defaults.h"
#include "surface_ops_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv {
namespace {

constexpr double kSlack = 1e-6;

CardControls FullCard(GameType game)
{
    CardControls card;
    card.title = QStringLiteral("とても長い表題の対局記録カード、第一局から第九局までの総まとめ");
    card.date = QStringLiteral("2026/12/20 10:00");
    card.biko[0] = QStringLiteral("2026/12/20 10:00 東京・将棋会館 特別対局室");
    card.biko[1] = QStringLiteral("羽生善治 永世七冠 九段");
    card.biko[2] = QStringLiteral("藤井聡太 竜王名人 八冠");
    QStringList commentary;
    for (int k = 0; k < 60; ++k) commentary << QStringLiteral("%1行目の解説です。").arg(k);
    commentary.insert(3, QStringLiteral("長い一行の解説、").repeated(20));
    card.yobi[0] = commentary.join(QStringLiteral("\r\n"));
    switch (game) {
    case GameType::Go: {
        QString position;
        for (int k = 0; k < 361; ++k) position += k % 3 == 0 ? u'B' : k % 3 == 1 ? u'W' : u'_';
        card.biko[8] = position;
        break;
    }
    case GameType::Shogi:
        card.biko[6] = QStringLiteral("飛角金金銀銀桂桂香香歩歩歩歩歩歩歩歩");
        card.biko[7] = QStringLiteral("飛角金銀桂香歩歩歩") + QString(9, u'・');
        card.biko[8] = ShogiStartPosition();
        for (int k = 0; k < 400; ++k) card.biko[5] += QStringLiteral("A歩7677");
        break;
    case GameType::Chess:
        card.biko[8] = ChessStartPosition();
        for (int k = 0; k < 400; ++k) card.biko[5] += QStringLiteral("A兵5557");
        break;
    }
    return card;
}

bool Overlap(const SurfaceOp& a, const SurfaceOp& b)
{
    const double w = std::min(a.to.x(), b.to.x()) - std::max(a.from.x(), b.from.x());
    const double h = std::min(a.to.y(), b.to.y()) - std::max(a.from.y(), b.from.y());
    return w > kSlack && h > kSlack;
}

TEST(CardsOnEverySizeTest, InsideTheAreaNoOverlapsNothingBelowTheFooter)
{
    const struct {
        GameType game;
        int type;
    } layouts[] = {
        {GameType::Go, 0},    {GameType::Shogi, 0}, {GameType::Shogi, 1},
        {GameType::Chess, 0}, {GameType::Chess, 1},
    };
    for (int size = 0; size < kPaperSizeCount; ++size) {
        const PrintSettings settings = test::DefaultPrintSettings(size);
        for (const auto& layout : layouts) {
            const CardControls card = FullCard(layout.game);
            for (const int side : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "size " << size << " game " << int(layout.game)
                                                << " type " << layout.type << " side " << side);
                ColourTable colours;
                RecordingSurface surface(colours);
                ASSERT_TRUE(
                    PrintCard(surface, settings, layout.game, card, layout.type, side).printed);
                const TextArea area = TextAreaOfSide(settings, side);
                EXPECT_LE(area.x2 + settings.unprintableFrame,
                          PaperOutline(settings).width() - settings.unprintableFrame + kSlack);

                // Texts of one page at a time.
                QList<SurfaceOp> page;
                auto checkPage = [&] {
                    for (qsizetype i = 0; i < page.size(); ++i)
                        for (qsizetype j = i + 1; j < page.size(); ++j)
                            EXPECT_FALSE(Overlap(page[i], page[j]))
                                << DescribeOp(page[i]).toStdString() << " / "
                                << DescribeOp(page[j]).toStdString();
                    page.clear();
                };
                for (const SurfaceOp& op : surface.Ops()) {
                    if (op.kind == OpKind::StartPage) checkPage();
                    const bool text = op.kind == OpKind::PrintText || op.kind == OpKind::PrintLine;
                    if (text && op.text.isEmpty()) continue;
                    if (text) {
                        page << op;
                        EXPECT_GE(op.from.x(), area.x1 - kSlack) << DescribeOp(op).toStdString();
                        EXPECT_LE(op.to.x(), area.x2 + kSlack) << DescribeOp(op).toStdString();
                        EXPECT_GE(op.from.y(), 0);
                        // Only the footer's own text lies below the footer line.
                        if (op.font.size != settings.defaultFont.size * 0.7) {
                            EXPECT_LE(op.to.y(), settings.footerLine + kSlack)
                                << DescribeOp(op).toStdString();
                        }
                    } else if (op.kind == OpKind::DrawCircle) {
                        EXPECT_GE(op.from.x() - op.radius, area.x1 - kSlack);
                        EXPECT_LE(op.from.x() + op.radius, area.x2 + kSlack);
                    } else if (op.kind <= OpKind::FillBox) {
                        for (const QPointF p : {op.from, op.to}) {
                            EXPECT_GE(p.x(), area.x1 - kSlack) << DescribeOp(op).toStdString();
                            EXPECT_LE(p.x(), area.x2 + kSlack) << DescribeOp(op).toStdString();
                            EXPECT_LE(p.y(), settings.footerLine + kSlack);
                        }
                    }
                }
                checkPage();
            }
        }
    }
}

// Stones 0.47 of the line spacing and star points smaller, on every size.
TEST(CardsOnEverySizeTest, StonesScaleWithTheGrid)
{
    for (int size = 0; size < kPaperSizeCount; ++size) {
        SCOPED_TRACE(size);
        const PrintSettings settings = test::DefaultPrintSettings(size);
        ColourTable colours;
        RecordingSurface surface(colours);
        ASSERT_TRUE(
            PrintCard(surface, settings, GameType::Go, FullCard(GameType::Go), 0, 0).printed);
        const TextArea area = TextAreaOfSide(settings, 0);
        const double w = area.x2 - area.x1;
        const double spacing = w * 17 / 19 / 18;  // across; the lines down are further apart
        const QList<SurfaceOp> circles = surface.Ops(OpKind::DrawCircle);
        ASSERT_EQ(circles.size(), 9 + 241);
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(circles[k].radius, 0.12 * spacing, 1e-9);
        for (qsizetype k = 9; k < circles.size(); ++k)
            ASSERT_NEAR(circles[k].radius, 0.47 * spacing, 1e-9) << k;
        // White stones keep their outline.
        EXPECT_EQ(circles[10].fillRgb, Rgb(255, 255, 255));
        EXPECT_EQ(circles[10].rgb, Rgb(0, 0, 0));
    }
}

}  // namespace
}  // namespace kv
