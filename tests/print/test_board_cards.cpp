#include "print/board_cards.h"
#include "print/print_settings.h"

#include "card_layout_fixture.h"

namespace kv {
namespace {

const qint64 kRed = Rgb(255, 0, 0);

QString ShogiPosition()
{
    QString position;
    for (int cell = 0; cell < 81; ++cell) position += QStringLiteral("_・");
    position.replace(0, 2, QStringLiteral("V歩"));    // row 1, column 1 (９一)
    position.replace(160, 2, QStringLiteral("A歩"));  // row 9, column 9 (１九)
    position.replace(22, 2, QStringLiteral("_・"));   // an explicit empty cell
    return position;
}

CardControls ShogiCard()
{
    CardControls card;
    card.title = QStringLiteral("  第1局 ");
    card.date = QStringLiteral("2024/05/06");
    card.biko[1] = QStringLiteral(" 羽生 ");
    card.biko[2] = QStringLiteral("藤井");
    card.biko[6] = QStringLiteral("飛") + QString(17, u'・');
    card.biko[7] = QStringLiteral("金銀") + QString(16, u'・');
    card.biko[8] = ShogiPosition();
    card.yobi[0] = QStringLiteral("一行目\r\n二行目\r\n\r\n");
    return card;
}

// Lines of the grid (line colour) and of piece outlines (black), apart.
QList<SurfaceOp> LinesIn(const QList<SurfaceOp>& lines, qint64 rgb)
{
    QList<SurfaceOp> out;
    for (const SurfaceOp& op : lines)
        if (op.rgb == rgb) out.append(op);
    return out;
}

class ShogiBoardCardTest : public CardLayoutTest {};

// Front side of the bible: the area 8..88 mm holds the grid 16..80 mm across and
// 72 mm down, nine cells of 64/9 by 8 mm.
TEST_F(ShogiBoardCardTest, GridFrameAndLabels)
{
    PrintShogiBoardCard(surface_, settings_, ShogiCard(), 8, 88);
    const double top = BoardTop(settings_);

    const QList<SurfaceOp> boxes = surface_.Ops(OpKind::DrawBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].style, 3);
    EXPECT_EQ(boxes[0].rgb, kRed);
    EXPECT_DOUBLE_EQ(boxes[0].from.x(), 16);
    EXPECT_DOUBLE_EQ(boxes[0].from.y(), top);
    EXPECT_DOUBLE_EQ(boxes[0].to.x(), 80);
    EXPECT_DOUBLE_EQ(boxes[0].to.y(), top + 72);

    // Nine lines each way; the tenth of each is the frame's. The title underline is
    // the first red line.
    const QList<SurfaceOp> grid = LinesIn(surface_.Ops(OpKind::DrawLine), kRed).mid(1, 18);
    ASSERT_EQ(grid.size(), 18);
    EXPECT_DOUBLE_EQ(grid[8].from.y(), top + 64);
    EXPECT_DOUBLE_EQ(grid[8].to.x(), 80);
    EXPECT_DOUBLE_EQ(grid[17].from.x(), 16 + 8 * 64.0 / 9);
    EXPECT_DOUBLE_EQ(grid[17].to.y(), top + 72);

    // Row numerals 0.14 of a cell right of the grid, centred in their rows; column
    // numbers centred over their columns, 0.07 of a cell above the grid. On the bible
    // both keep their 6 and 7 points.
    const double cw = 64.0 / 9;
    const double rowHeight = RecordingSurface::ModelLineHeight(6);
    const SurfaceOp rowOne = TextsOf(QStringLiteral("一")).at(0);
    EXPECT_DOUBLE_EQ(rowOne.from.x(), 80 + 0.14 * cw);
    EXPECT_DOUBLE_EQ(rowOne.from.y(), top + (8 - rowHeight) / 2);
    EXPECT_EQ(rowOne.font.size, 6);
    EXPECT_DOUBLE_EQ(TextsOf(QStringLiteral("九")).at(0).from.y(), top + 64 + (8 - rowHeight) / 2);
    const SurfaceOp nine = TextsOf(QStringLiteral("9")).at(0);
    const double digit = RecordingSurface::ModelTextWidth(QStringLiteral("9"), 7);
    EXPECT_DOUBLE_EQ(nine.from.x(), 16 + (cw - digit) / 2);
    EXPECT_DOUBLE_EQ(nine.to.y(), top - 0.07 * 8);
    EXPECT_EQ(nine.font.size, 7);
    EXPECT_DOUBLE_EQ(TextsOf(QStringLiteral("1")).at(0).from.x(), 16 + 8 * cw + (cw - digit) / 2);
}

// "V歩" in the top-left cell points down, "A歩" in the bottom-right cell up; the empty
// cells print nothing.
TEST_F(ShogiBoardCardTest, PiecesCentredInOutlinesPointingToTheOpponent)
{
    PrintShogiBoardCard(surface_, settings_, ShogiCard(), 8, 88);
    const double top = BoardTop(settings_);
    const double cw = 64.0 / 9;
    const double h = HalfCharWidth(12);

    const QList<SurfaceOp> pawns = TextsOf(QStringLiteral("歩"));
    ASSERT_EQ(pawns.size(), 2);
    EXPECT_DOUBLE_EQ(pawns[0].from.x(), 16 + (cw - 2 * h) / 2);
    EXPECT_DOUBLE_EQ(pawns[0].from.y(), top + (8 - 2 * h) / 2);
    EXPECT_EQ(pawns[0].font.size, 12);
    EXPECT_EQ(pawns[0].font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_DOUBLE_EQ(pawns[1].from.x(), 16 + 8 * cw + (cw - 2 * h) / 2);

    const QList<SurfaceOp> outline = LinesIn(surface_.Ops(OpKind::DrawLine), Rgb(0, 0, 0));
    ASSERT_EQ(outline.size(), 10);
    const double m = cw * 0.1;
    // Top-left cell: from the base at the top edge to its point at the bottom.
    EXPECT_DOUBLE_EQ(outline[0].from.x(), 16 + m);
    EXPECT_DOUBLE_EQ(outline[0].from.y(), top + 0.8);
    EXPECT_DOUBLE_EQ(outline[1].to.x(), 16 + cw / 2);
    EXPECT_DOUBLE_EQ(outline[1].to.y(), top + 8 - 0.8);
    EXPECT_EQ(outline[4].to, outline[0].from);
    // Bottom-right cell: base at the bottom, point at the top.
    EXPECT_DOUBLE_EQ(outline[5].from.y(), top + 72 - 0.8);
    EXPECT_DOUBLE_EQ(outline[6].to.x(), 16 + 8.5 * cw);
    EXPECT_DOUBLE_EQ(outline[6].to.y(), top + 64 + 0.8);
}

TEST_F(ShogiBoardCardTest, HandsBesideTheBoardSkipFreeSlots)
{
    PrintShogiBoardCard(surface_, settings_, ShogiCard(), 8, 88);
    const double top = BoardTop(settings_);
    // Right of the row numerals, 0.14 of a cell apart; the mark shrinks from 15 points
    // to the width left up to x2.
    const double gap = 0.14 * 64.0 / 9;
    const double right = 80 + gap + RecordingSurface::ModelTextWidth(QStringLiteral("九"), 6) + gap;

    const SurfaceOp up = TextsOf(QStringLiteral("▲")).at(0);
    EXPECT_EQ(up.from, QPointF(right, top));
    EXPECT_DOUBLE_EQ(up.to.x(), 88);
    EXPECT_LT(up.font.size, 15);
    EXPECT_EQ(up.font.name, QStringLiteral("ＭＳ Ｐゴシック"));
    const SurfaceOp gold = TextsOf(QStringLiteral("金")).at(0);
    const SurfaceOp silver = TextsOf(QStringLiteral("銀")).at(0);
    EXPECT_EQ(gold.from, QPointF(right, up.to.y()));
    EXPECT_EQ(silver.from, QPointF(right, gold.to.y()));
    EXPECT_EQ(gold.font.size, 10);

    const SurfaceOp down = TextsOf(QStringLiteral("▽")).at(0);
    EXPECT_DOUBLE_EQ(down.from.x(), 8);
    EXPECT_DOUBLE_EQ(down.to.y(), top + 72);  // its foot on the board's
    EXPECT_EQ(down.font.size, 15);
    EXPECT_EQ(TextsOf(QStringLiteral("飛")).at(0).from, QPointF(8, top));
    EXPECT_TRUE(TextsOf(QStringLiteral("・")).isEmpty());
}

// Head, then after the board one empty line, the commentary without its trailing
// empty lines and the footer with the date, all in the data font.
TEST_F(ShogiBoardCardTest, HeadCommentaryAndFooter)
{
    PrintShogiBoardCard(surface_, settings_, ShogiCard(), 8, 88);
    const double top = BoardTop(settings_);
    const QList<SurfaceOp> texts = surface_.TextOps();
    EXPECT_EQ(texts.at(0).text, QStringLiteral(" 第1局"));
    const SurfaceOp upper = TextsOf(QStringLiteral("上手:羽生")).at(0);
    EXPECT_EQ(upper.from.x(), 8);
    EXPECT_EQ(upper.font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(upper.rgb, Rgb(0, 0, 255));
    EXPECT_EQ(TextsOf(QStringLiteral("下手:藤井")).size(), 1);

    const SurfaceOp first = TextsOf(QStringLiteral("一行目")).at(0);
    EXPECT_EQ(first.from.x(), 8);
    EXPECT_DOUBLE_EQ(first.from.y(), top + 72 + RecordingSurface::ModelLineHeight(9));
    EXPECT_EQ(first.font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(texts.at(texts.size() - 2).text, QStringLiteral("二行目"));
    EXPECT_EQ(texts.last().text, QStringLiteral("2024/05/06"));
    const SurfaceOp footer = surface_.Ops(OpKind::DrawLine).last();
    EXPECT_EQ(footer.from, QPointF(8, 156));
}

// Short and broken strings print what they hold: a position cut after the first
// row, hands of other lengths.
TEST_F(ShogiBoardCardTest, ShortStringsPrintWhatTheyHold)
{
    CardControls card = ShogiCard();
    card.biko[8] = ShogiPosition().left(18 + 1);  // nine cells and half a tenth
    card.biko[6] = QStringLiteral("歩");
    card.biko[7] = QString(30, u'香');  // only 18 slots
    PrintShogiBoardCard(surface_, settings_, card, 8, 88);
    EXPECT_EQ(TextsOf(QStringLiteral("歩")).size(), 2);  // one on the board, one in hand
    EXPECT_EQ(TextsOf(QStringLiteral("香")).size(), 18);
}

class GoBoardCardTest : public CardLayoutTest {
protected:
    // The area 8..88: grid lines 80/19 mm in from both edges, 80 * 18/19 mm down.
    double Left() const { return 8 + 80.0 / 19; }
    double Right() const { return 8 + 80.0 * 18 / 19; }
    double Step() const { return (Right() - Left()) / 18; }
};

TEST_F(GoBoardCardTest, GridLabelsAndFrame)
{
    PrintGoBoardCard(surface_, settings_, CardControls{}, 8, 88);
    const double top = BoardTop(settings_);
    const double bottom = top + 80.0 * 18 / 19;

    const QList<SurfaceOp> box = surface_.Ops(OpKind::DrawBox);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].style, 2);
    EXPECT_DOUBLE_EQ(box[0].from.x(), Left());
    EXPECT_DOUBLE_EQ(box[0].to.x(), Right());
    EXPECT_DOUBLE_EQ(box[0].to.y(), bottom);
    // All 19 lines each way, after the title underline.
    const QList<SurfaceOp> grid = surface_.Ops(OpKind::DrawLine).mid(1, 38);
    EXPECT_DOUBLE_EQ(grid[18].from.y(), bottom);
    EXPECT_DOUBLE_EQ(grid[37].from.x(), Right());

    // Letters centred on their lines just clear of the edge stones, numbers beside
    // them; on the bible in 7 and 6 points.
    const double clear = 0.47 * Step() + 0.05 * Step();
    QString above;
    for (const SurfaceOp& op : surface_.TextOps())
        if (op.font.size == 7 && qFuzzyCompare(op.to.y(), top - clear)) above += op.text;
    EXPECT_EQ(above, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    const QList<SurfaceOp> s = TextsOf(QStringLiteral("S"));
    ASSERT_EQ(s.size(), 2);
    EXPECT_DOUBLE_EQ((s[1].from.x() + s[1].to.x()) / 2, Right());
    EXPECT_DOUBLE_EQ(s[1].from.y(), bottom + clear);
    const QList<SurfaceOp> last = TextsOf(QStringLiteral("19"));
    ASSERT_EQ(last.size(), 2);
    EXPECT_EQ(last[0].font.size, 6);
    EXPECT_DOUBLE_EQ(last[0].to.x(), Left() - clear);
    EXPECT_DOUBLE_EQ((last[0].from.y() + last[0].to.y()) / 2, bottom);
    EXPECT_DOUBLE_EQ(last[1].from.x(), Right() + clear);
    EXPECT_EQ(TextsOf(QStringLiteral("01")).size(), 2);
}

// Nine star points on lines 3, 9 and 15; the first and last points take the stones
// of characters 1 and 361; other characters draw nothing.
TEST_F(GoBoardCardTest, StarPointsAndStones)
{
    CardControls card;
    card.biko[8] = QString(361, u'_');
    card.biko[8][0] = u'B';
    card.biko[8][360] = u'W';
    card.biko[8][100] = u'x';
    PrintGoBoardCard(surface_, settings_, card, 8, 88);
    const double top = BoardTop(settings_);

    const QList<SurfaceOp> circles = surface_.Ops(OpKind::DrawCircle);
    ASSERT_EQ(circles.size(), 11);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(circles[k].radius, 0.12 * Step());
        EXPECT_TRUE(circles[k].filled);
        EXPECT_EQ(circles[k].fillRgb, kRed);
        EXPECT_DOUBLE_EQ(circles[k].from.x(), Left() + (3 + k / 3 * 6) * Step());
        EXPECT_DOUBLE_EQ(circles[k].from.y(), top + (3 + k % 3 * 6) * (80.0 * 18 / 19) / 18);
    }
    // Stones nearly touch: 0.47 of the line spacing.
    EXPECT_DOUBLE_EQ(circles[9].radius, 0.47 * Step());
    EXPECT_EQ(circles[9].fillRgb, Rgb(0, 0, 0));
    EXPECT_EQ(circles[9].from, QPointF(Left(), top));
    EXPECT_EQ(circles[10].fillRgb, Rgb(255, 255, 255));
    EXPECT_EQ(circles[10].rgb, kRed);
    EXPECT_EQ(circles[10].from, QPointF(Right(), top + 80.0 * 18 / 19));
}

TEST(StarLinesTest, BySize)
{
    EXPECT_EQ(StarLinesOf(9).first, 2);
    EXPECT_EQ(StarLinesOf(9).step, 2);
    EXPECT_EQ(StarLinesOf(13).step, 3);
    EXPECT_EQ(StarLinesOf(19).first, 3);
    EXPECT_EQ(StarLinesOf(19).step, 6);
}

class ChessBoardCardTest : public CardLayoutTest {};

// The area 8..88 holds the grid from 80/9 mm in at the left to 80/9 mm in at the
// right, 80 * 8/9 mm high: 8 cells of 80 * 7/72 by 80/9 mm.
TEST_F(ChessBoardCardTest, GridLabelsAndPieces)
{
    CardControls card;
    QString position;
    for (int cell = 0; cell < 64; ++cell) position += QStringLiteral("_・");
    position.replace(0, 2, QStringLiteral("V城"));    // a8
    position.replace(126, 2, QStringLiteral("A王"));  // h1
    card.biko[8] = position;
    PrintChessBoardCard(surface_, settings_, card, 8, 88);
    const double top = BoardTop(settings_);
    const double left = 8 + 80.0 / 9;
    const double cw = 80.0 * 7 / 72;
    const double ch = 80.0 / 9;

    const QList<SurfaceOp> box = surface_.Ops(OpKind::DrawBox);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(box[0].style, 3);
    EXPECT_DOUBLE_EQ(box[0].from.x(), left);
    EXPECT_DOUBLE_EQ(box[0].to.x(), 8 + 80.0 * 8 / 9);
    EXPECT_DOUBLE_EQ(box[0].to.y(), top + 8 * ch);

    // Rank numbers 0.3 of a cell left of the grid, centred in their rows; file
    // letters centred over their columns; 8 points.
    const double rowHeight = RecordingSurface::ModelLineHeight(8);
    const SurfaceOp eight = TextsOf(QStringLiteral("8")).at(0);
    EXPECT_DOUBLE_EQ(eight.to.x(), left - 0.3 * cw);
    EXPECT_DOUBLE_EQ(eight.from.y(), top + (ch - rowHeight) / 2);
    EXPECT_EQ(eight.font.size, 8);
    EXPECT_DOUBLE_EQ(TextsOf(QStringLiteral("1")).at(0).from.y(),
                     top + 7 * ch + (ch - rowHeight) / 2);
    const SurfaceOp h = TextsOf(QStringLiteral("h")).at(0);
    EXPECT_DOUBLE_EQ((h.from.x() + h.to.x()) / 2, left + 7.5 * cw);
    EXPECT_DOUBLE_EQ(h.to.y(), top - 0.03 * ch);

    const double side = 2 * HalfCharWidth(12);
    EXPECT_EQ(TextsOf(QStringLiteral("城")).at(0).from,
              QPointF(left + (cw - side) / 2, top + (ch - side) / 2));
    EXPECT_EQ(TextsOf(QStringLiteral("王")).at(0).from,
              QPointF(left + 7 * cw + (cw - side) / 2, top + 7 * ch + (ch - side) / 2));
    const QList<SurfaceOp> outline = LinesIn(surface_.Ops(OpKind::DrawLine), Rgb(0, 0, 0));
    ASSERT_EQ(outline.size(), 10);
    EXPECT_DOUBLE_EQ(outline[1].to.y(), top + ch - 0.1 * ch);      // a8 points down
    EXPECT_DOUBLE_EQ(outline[6].to.y(), top + 7 * ch + 0.1 * ch);  // h1 points up
}

}  // namespace
}  // namespace kv
