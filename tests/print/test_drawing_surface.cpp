#include "print/drawing_surface.h"
#include "print/print_settings.h"

#include "surface_ops_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

TEST(ColourTableTest, NumbersTableEntriesAndRgb)
{
    ColourTable table;
    EXPECT_EQ(table.ColourOf(0), Rgb(0, 0, 0));
    EXPECT_EQ(table.ColourOf(4), Rgb(255, 0, 0));
    EXPECT_EQ(table.ColourOf(4), 0x0000FF);  // red in the low byte
    EXPECT_EQ(table.ColourOf(10), Rgb(255, 191, 213));
    EXPECT_EQ(table.ColourOf(17), Rgb(102, 102, 102));
    EXPECT_EQ(table.ColourOf(-3), Rgb(80, 240, 80));  // rainbow entry 3, no cycling
    EXPECT_EQ(table.ColourOf(0xEEEEEE), 0xEEEEEE);
    EXPECT_EQ(table.ColourOf(20), 20);
    EXPECT_EQ(table.RainbowCounter(), 0);
}

TEST(ColourTableTest, CyclesWrapAndAreIndependent)
{
    ColourTable table;
    QList<qint64> rainbow;
    for (int i = 0; i < 7; ++i) rainbow << table.ColourOf(kRainbowColour);
    EXPECT_EQ(rainbow.first(), Rgb(240, 80, 80));
    EXPECT_EQ(rainbow.at(5), Rgb(167, 80, 254));
    EXPECT_EQ(rainbow.at(6), rainbow.first());

    QList<qint64> pastel;
    for (int i = 0; i < 10; ++i) pastel << table.ColourOf(kPastelColour);
    EXPECT_EQ(pastel.first(), Rgb(255, 204, 153));
    EXPECT_EQ(pastel.at(8), Rgb(255, 153, 255));
    EXPECT_EQ(pastel.at(9), pastel.first());
    EXPECT_EQ(table.RainbowCounter(), 1);
}

TEST(DrawingSurfaceTest, RainbowLinesWidenAndContinueAcrossPagesAndSurfaces)
{
    ColourTable table;
    RecordingSurface printer(table);
    printer.StartPage();
    printer.DrawLine(1, 0, 0, 10, 0, kRainbowColour);
    printer.DrawLine(3, 0, 1, 10, 1, kRainbowColour);
    printer.DrawBox(1, 0, 0, 10, 10, kRainbowColour);
    printer.DrawLine(1, 0, 2, 10, 2, 4);
    printer.EndPage();
    printer.StartPage();
    printer.DrawLine(1, 0, 0, 10, 0, kRainbowColour);
    printer.EndPage();
    // The next card, previewed: the preview shares the run's colour table.
    RecordingSurface preview(table, OutputTarget::Preview);
    preview.StartPage();
    preview.DrawLine(2, 0, 0, 10, 0, kRainbowColour);

    QList<SurfaceOp> lines = printer.Ops(OpKind::DrawLine) + printer.Ops(OpKind::DrawBox);
    lines += preview.Ops(OpKind::DrawLine);
    ASSERT_EQ(lines.size(), 6);
    // The printer's lines (page 1, then page 2), its box, the preview's line.
    const SurfaceOp& widened = lines.at(0);
    EXPECT_EQ(widened.style, 1);
    EXPECT_EQ(widened.drawWidth, 2);
    EXPECT_EQ(widened.rgb, table.ColourOf(-1));
    EXPECT_EQ(lines.at(1).drawWidth, 3);
    EXPECT_EQ(lines.at(1).rgb, table.ColourOf(-2));
    EXPECT_EQ(lines.at(2).drawWidth, 1);  // not rainbow: as asked
    EXPECT_EQ(lines.at(2).rgb, Rgb(255, 0, 0));
    EXPECT_EQ(lines.at(3).rgb, table.ColourOf(-4));  // page 2 goes on from the box
    EXPECT_EQ(lines.at(4).drawWidth, 2);             // the box
    EXPECT_EQ(lines.at(4).rgb, table.ColourOf(-3));
    EXPECT_EQ(lines.at(5).rgb, table.ColourOf(-5));
    EXPECT_EQ(table.RainbowCounter(), 5);
}

TEST(DrawingSurfaceTest, LineAndBoxStateRules)
{
    ColourTable table;
    RecordingSurface s(table);
    s.SetDrawStyle(2);
    s.SetDrawWidth(4);
    s.DrawBox(0, 1, 2, 3, 4, 0);                // style 0 keeps the current width and draw style
    s.DrawLine(0, 5, 6, 7, 8, kRainbowColour);  // draws nothing, but resets and cycles
    s.DrawBox(0, 1, 2, 9, 9, 0);

    const QList<SurfaceOp> boxes = s.Ops(OpKind::DrawBox);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.at(0).drawWidth, 4);
    EXPECT_EQ(boxes.at(0).drawStyle, 2);
    EXPECT_EQ(boxes.at(1).drawWidth, 1);
    EXPECT_EQ(boxes.at(1).drawStyle, 0);
    EXPECT_TRUE(s.Ops(OpKind::DrawLine).isEmpty());
    EXPECT_EQ(table.RainbowCounter(), 1);
    EXPECT_EQ(s.GetCurrentX(), 9);  // the last drawn corner
    EXPECT_EQ(s.GetCurrentY(), 9);

    s.SetFillStyle(0);
    s.SetFillColor(7);
    s.DrawCircle(20, 30, 1, 0);
    const SurfaceOp circle = s.Ops(OpKind::DrawCircle).at(0);
    EXPECT_TRUE(circle.filled);
    EXPECT_EQ(circle.fillRgb, Rgb(140, 140, 140));
    EXPECT_EQ(circle.rgb, 0);
    EXPECT_EQ(s.GetFillColor(), Rgb(140, 140, 140));
}

TEST(DrawingSurfaceTest, TextTopAtCurrentYAndPositionAfterwards)
{
    ColourTable table;
    RecordingSurface s(table);
    s.SetFontName(QStringLiteral("ＭＳ 明朝"));
    s.SetFontSize(9);
    s.SetForeColor(1);
    s.SetCurrentX(8);
    s.SetCurrentY(20);
    s.PrintText(QStringLiteral("黒:"));  // 3 CP932 bytes: 1.5 em
    const double em = PointsToMm(9);
    EXPECT_DOUBLE_EQ(s.GetCurrentX(), 8 + 1.5 * em);
    EXPECT_DOUBLE_EQ(s.GetCurrentY(), 20);
    s.PrintLine(QStringLiteral("ab"));
    EXPECT_EQ(s.GetCurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.GetCurrentY(), 20 + em);

    const QList<SurfaceOp> text = s.TextOps();
    ASSERT_EQ(text.size(), 2);
    EXPECT_EQ(text.at(0).from, QPointF(8, 20));
    EXPECT_EQ(text.at(1).kind, OpKind::PrintLine);
    EXPECT_DOUBLE_EQ(text.at(1).from.x(), 8 + 1.5 * em);
    EXPECT_EQ(text.at(1).font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(text.at(1).rgb, Rgb(0, 0, 255));
    EXPECT_DOUBLE_EQ(s.TextWidth(QStringLiteral("歩成")), 2 * em);
}

// Pages of a print command on each target and job mode: which sheets are ejected,
// which jobs ended, which previews shown.
TEST(DrawingSurfaceTest, PageAndJobControl)
{
    using Page = std::function<void(DrawingSurface&)>;
    const Page text = [](DrawingSurface& s) {
        s.SetCurrentX(8);
        s.SetCurrentY(20);
        s.PrintText(QStringLiteral("1 ▲ ７六 歩"));
    };
    // Ends at x 0 (PrintLine): the sheet is still in use.
    const Page lastLineAtLeftEdge = [](DrawingSurface& s) { s.PrintLine(QStringLiteral("a")); };
    const Page linesOnly = [](DrawingSurface& s) { s.DrawLine(1, 0, 5, 10, 5, 0); };
    const Page nothing = [](DrawingSurface&) {};

    struct Case {
        const char* name;
        OutputTarget target;
        int jobMode;
        QList<Page> pages;
        QString expected;
    };
    const Case cases[] = {
        {"job mode 1: a job per page, no sheet ejected",
         OutputTarget::Printer,
         1,
         {text, text},
         "StartPage EndPage EndJob StartPage EndPage EndJob EndRun"},
        {"job mode 0: one job, the next page ejects the sheet",
         OutputTarget::Printer,
         0,
         {text, text},
         "StartPage EndPage StartPage NewSheet EndPage EndRun EndJob"},
        {"job mode 0: a sheet in use is ejected though x is 0",
         OutputTarget::Printer,
         0,
         {lastLineAtLeftEdge, text},
         "StartPage EndPage StartPage NewSheet EndPage EndRun EndJob"},
        {"a page without drawing leaves no job",
         OutputTarget::Printer,
         1,
         {nothing},
         "StartPage EndPage EndRun"},
        {"preview: pages with text are shown",
         OutputTarget::Preview,
         1,
         {text, text},
         "StartPage ClearPage EndPage ShowPage StartPage ClearPage EndPage ShowPage EndRun"},
        {"preview: a page without text is not shown",
         OutputTarget::Preview,
         0,
         {linesOnly},
         "StartPage ClearPage EndPage EndRun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourTable table;
        RecordingSurface s(table, c.target);
        s.SetJobMode(c.jobMode);
        for (const Page& page : c.pages) {
            s.StartPage();
            EXPECT_FALSE(s.PageUsed());
            page(s);
            s.EndPage();
        }
        s.EndRun();
        EXPECT_EQ(KindsOf(s.Ops(), IsPageKind), c.expected);
    }
}

}  // namespace
}  // namespace kv
