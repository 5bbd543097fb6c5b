#include "print/drawing_surface.h"
#include "print/move_listing.h"
#include "print/page_layout.h"
#include "print/print_settings.h"

#include "support/print_defaults.h"
#include "surface_ops_print.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr qint64 kRed = 4;
constexpr qint64 kBlue = 1;
constexpr qint64 kShading = 0xEEEEEE;

// The bible refill with its default layout, front side 8..88 mm.
PrintSettings Bible(int titleStyle)
{
    PrintSettings p = test::BibleRefillSettings();
    p.titleStyle = titleStyle;
    p.lineColor = kRed;
    p.headColor = kBlue;
    p.shadingColor = kShading;
    return p;
}

struct Shape {
    OpKind kind;
    int style;
    QPointF from, to;
    qint64 rgb;
};

bool operator==(const Shape& a, const SurfaceOp& b)
{
    return a.kind == b.kind && a.style == b.style && a.from == b.from && a.to == b.to &&
           a.rgb == b.rgb;
}

class PageLayoutTest : public ::testing::Test {
protected:
    ColourTable table_;
    RecordingSurface surface_{table_};
};

TEST_F(PageLayoutTest, EachTitleStyleDecorationAndPlace)
{
    const qint64 red = Rgb(255, 0, 0);
    const Shape underline{OpKind::DrawLine, 3, {8, 9}, {88, 9}, red};
    const Shape frame{OpKind::DrawBox, 1, {8, 3.5}, {88, 8.5}, red};
    const Shape shade{OpKind::FillBox, 1, {8, 3}, {88, 8}, kShading};
    const Shape shadeLine{OpKind::DrawLine, 3, {8, 8}, {88, 8}, red};
    const QList<Shape> none;
    const struct {
        int style;
        QList<Shape> decoration;
        bool centred;
    } cases[] = {
        {0, none, false},    {1, {underline}, false},
        {2, {frame}, false}, {3, {shade, shadeLine}, false},
        {4, none, true},     {5, {underline}, true},
        {6, {frame}, true},  {7, {shade, shadeLine}, true},
    };
    const QString title = QStringLiteral("第1局");  // 5 CP932 bytes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        surface_.ClearOps();
        DrawTitle(surface_, Bible(c.style), title, 8, 88);

        const QList<SurfaceOp>& ops = surface_.Ops();
        ASSERT_EQ(ops.size(), c.decoration.size() + 1);
        for (int i = 0; i < c.decoration.size(); ++i) EXPECT_EQ(c.decoration.at(i), ops.at(i));
        const SurfaceOp& text = ops.last();
        EXPECT_EQ(text.kind, OpKind::PrintText);
        EXPECT_EQ(text.font.name, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(text.font.size, 12);
        EXPECT_EQ(text.rgb, Rgb(0, 0, 255));
        EXPECT_EQ(text.from.y(), 4);
        if (c.centred) {
            EXPECT_EQ(text.text, title);
            EXPECT_DOUBLE_EQ(text.from.x(), 8 + (80 - HalfCharWidth(12) * 5) / 2);
        } else {
            EXPECT_EQ(text.text, u' ' + title);
            EXPECT_EQ(text.from.x(), 8);
        }
    }
}

// 80 mm at 12 pt holds n + 1 half-width characters up to n = 36; the printed size
// steps down with the CP932 length (a full-width character counts two).
TEST_F(PageLayoutTest, LongTitlesShrinkByCp932Length)
{
    const QString full18 = QString(18, QChar(0x3042));  // "あ" x 18: 36 bytes
    const struct {
        QString title;
        double size;
    } cases[] = {
        {full18, 12},
        {full18 + u'1', 11},                      // 37
        {QString(20, QChar(0x3042)), 11},         // 40
        {QString(20, QChar(0x3042)) + u'1', 10},  // 41
        {QString(22, QChar(0x3042)), 10},         // 44
        {QString(22, QChar(0x3042)) + u'1', 8},   // 45
        {QString(40, QChar(0x3042)), 8},          // 80: no smaller than s - 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        surface_.ClearOps();
        DrawTitle(surface_, Bible(1), c.title, 8, 88);
        EXPECT_EQ(surface_.TextOps().at(0).font.size, c.size);
    }
}

TEST_F(PageLayoutTest, ShrunkCentredTitleKeepsConfiguredSizePlaceButNotLeftOfArea)
{
    // 37 bytes: printed at 11 pt, placed as if 12 pt.
    DrawTitle(surface_, Bible(5), QString(18, QChar(0x3042)) + u'1', 8, 88);
    SurfaceOp text = surface_.TextOps().at(0);
    EXPECT_EQ(text.font.size, 11);
    EXPECT_DOUBLE_EQ(text.from.x(), 8 + (80 - HalfCharWidth(12) * 37) / 2);

    // 44 bytes on the back side (0..80): the configured-size place would be left of 0.
    surface_.ClearOps();
    DrawTitle(surface_, Bible(4), QString(22, QChar(0x3042)), 0, 80);
    text = surface_.TextOps().at(0);
    EXPECT_EQ(text.font.size, 10);
    EXPECT_EQ(text.from.x(), 0);
}

// A title too long even at 4 points less is cut with "…" so that it ends by x2, left
// (after its space) or centred.
TEST_F(PageLayoutTest, TitleThatCannotShrinkEnoughIsCutAtTheRightEdge)
{
    const QString title = QString(40, QChar(0x3042));
    for (const int style : {1, 5}) {
        SCOPED_TRACE(style);
        surface_.ClearOps();
        DrawTitle(surface_, Bible(style), title, 8, 88);
        const SurfaceOp text = surface_.TextOps().at(0);
        EXPECT_EQ(text.font.size, 8);
        EXPECT_TRUE(text.text.endsWith(u'…')) << text.text.toStdString();
        EXPECT_LE(text.to.x(), 88);
        // As much as fits: one more character would pass x2.
        EXPECT_GT(text.to.x() + RecordingSurface::ModelTextWidth(QStringLiteral("あ"), 8), 88);
    }
}

// Body lines wrap at x2 and stop before one would reach below the bottom (the footer
// line); the last line printed then ends with "…".
TEST_F(PageLayoutTest, BodyLinesWrapAndStopAboveTheFooter)
{
    surface_.SetFontSize(10);  // 3.53 mm lines, full-width characters 3.53 mm wide
    const double em = RecordingSurface::ModelLineHeight(10);
    surface_.SetCurrentY(100);
    PrintBodyLines(surface_, QString(25, QChar(0x3044)) + QStringLiteral("\r\n\r\n短い\r\n"), 8, 88,
                   200);
    QStringList lines;
    for (const SurfaceOp& op : surface_.TextOps()) lines << op.text;
    EXPECT_EQ(lines, (QStringList{QString(22, QChar(0x3044)), QString(3, QChar(0x3044)), QString(),
                                  QStringLiteral("短い")}));
    EXPECT_LE(surface_.TextOps().at(0).to.x(), 88);
    EXPECT_EQ(surface_.TextOps().at(1).from, QPointF(8, 100 + em));

    // Room for two lines of five: the second says that more followed.
    surface_.ClearOps();
    surface_.SetCurrentY(100);
    PrintBodyLines(surface_, QStringLiteral("一\r\n二\r\n三\r\n四\r\n五"), 8, 88, 100 + 2.5 * em);
    lines.clear();
    for (const SurfaceOp& op : surface_.TextOps()) lines << op.text;
    EXPECT_EQ(lines, (QStringList{QStringLiteral("一"), QStringLiteral("二…")}));
    EXPECT_LE(surface_.TextOps().last().to.y(), 100 + 2.5 * em);
}

TEST_F(PageLayoutTest, FooterLineAndDate)
{
    const QString date = QStringLiteral("2001/01/02 13:45");
    DrawFooter(surface_, Bible(0), date, 8, 88);
    EXPECT_TRUE(surface_.Ops().isEmpty());

    PrintSettings p = Bible(4);
    p.footerLine = 160;  // footer-down on
    DrawFooter(surface_, p, date, 8, 88);
    ASSERT_EQ(surface_.Ops().size(), 2);
    EXPECT_EQ((Shape{OpKind::DrawLine, 3, {8, 160}, {88, 160}, Rgb(255, 0, 0)}),
              surface_.Ops().at(0));
    const SurfaceOp text = surface_.Ops().at(1);
    EXPECT_EQ(text.text, date);
    EXPECT_EQ(text.from, QPointF(8, 160));
    EXPECT_EQ(text.font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_NEAR(text.font.size, 6.3, 1e-9);
    EXPECT_EQ(text.rgb, Rgb(0, 0, 255));

    surface_.ClearOps();
    DrawFooter(surface_, p, QString(), 8, 88);
    EXPECT_EQ(KindsOf(surface_.Ops(), [](OpKind) { return true; }), QStringLiteral("DrawLine"));
}

TEST(SplitLinesTest, TrailingBreaksDroppedInnerEmptyLinesKept)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("a\r\nb\r\n\r\n\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("一行"), {QStringLiteral("一行")}},
        {QString(), {QString()}},
        {QStringLiteral("\r\n\r\n"), {QString()}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text.toStdString();
}

// A listing starting at y 30 with 9 pt lines (3.175 mm): a line ending above
// 156 - 5 mm keeps the column, so a column holds 39 lines on the first page and 44 on
// a continued page, which starts 4 mm below the data top.
class ListingFlowTest : public PageLayoutTest {
protected:
    void PrintListing(int lines)
    {
        surface_.StartPage();
        DrawTitle(surface_, settings_, QStringLiteral("棋譜"), 8, 88);
        surface_.SetCurrentY(30);
        ListingFlow flow(surface_, settings_, QStringLiteral("棋譜"), 8, 88);
        for (int i = 1; i <= lines; ++i) flow.PrintLine(QStringLiteral("L%1").arg(i));
        DrawFooter(surface_, settings_, QString(), 8, 88);
        surface_.EndPage();
        pages_ = flow.Page();
    }

    // Index in the log of the body line "L<k>".
    qsizetype IndexOf(int k) const
    {
        const QString text = QStringLiteral("L%1").arg(k);
        for (qsizetype i = 0; i < surface_.Ops().size(); ++i)
            if (surface_.Ops().at(i).text == text) return i;
        return -1;
    }
    QPointF At(int k) const { return surface_.Ops().at(IndexOf(k)).from; }

    PrintSettings settings_ = Bible(1);
    int pages_ = 0;
};

TEST_F(ListingFlowTest, FillsLeftColumnThenRightThenNextPageWithTitle)
{
    const double line = PointsToMm(9);
    PrintListing(123);
    EXPECT_EQ(pages_, 2);

    EXPECT_EQ(At(1), QPointF(8, 30));
    EXPECT_DOUBLE_EQ(At(39).y(), 30 + 38 * line);
    EXPECT_EQ(At(40), QPointF(48, 30));  // right column from the listing's first line
    EXPECT_DOUBLE_EQ(At(78).y(), 30 + 38 * line);
    EXPECT_EQ(At(79), QPointF(8, 13));
    EXPECT_DOUBLE_EQ(At(122).y(), 13 + 43 * line);
    EXPECT_EQ(At(123), QPointF(48, 13));

    // Between the pages: footer, page change, the title again, in the body font.
    const QList<SurfaceOp> between =
        surface_.Ops().mid(IndexOf(78) + 1, IndexOf(79) - IndexOf(78) - 1);
    EXPECT_EQ(KindsOf(between, [](OpKind) { return true; }),
              QStringLiteral("DrawLine EndPage EndJob StartPage DrawLine PrintText"));
    EXPECT_EQ(between.at(0).from, QPointF(8, 156));
    EXPECT_EQ(between.last().text, QStringLiteral(" 棋譜"));
    const SurfaceOp continued = surface_.Ops().at(IndexOf(79));
    EXPECT_EQ(continued.font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(continued.font.size, 9);
}

TEST_F(ListingFlowTest, FullPageEndsWithoutTitleOnlyPage)
{
    PrintListing(78);  // both columns of the first page exactly
    EXPECT_EQ(pages_, 1);
    EXPECT_EQ(surface_.Ops(OpKind::StartPage).size(), 1);
    EXPECT_EQ(surface_.Ops().last().kind, OpKind::EndJob);
    EXPECT_EQ(surface_.Ops(OpKind::DrawLine).last().from, QPointF(8, 156));
}

}  // namespace
}  // namespace kv
