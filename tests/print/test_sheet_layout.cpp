// The paper of a print run: refill outlines, punch holes, several refills on one A4
// sheet, and the print run that fills the sheets.

#include "print/print_card.h"
#include "print/sheet_layout.h"

#include "support/print_defaults.h"
#include "surface_ops_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

TEST(PaperOutlineTest, OrganiserSizesAsConfiguredStandardSheetsTheirRealSize)
{
    const struct {
        int paperSize;
        QSizeF outline;
    } cases[] = {
        {0, QSizeF(96, 170)},        // bible: WIDTH 88 + LEFT 8
        {1, QSizeF(78, 125)},        // pocket
        {3, QSizeF(82, 170)},        // narrow, not rounded to whole points
        {13, QSizeF(55, 85)},        // card
        {5, QSizeF(148, 210)},       // A5, not WIDTH + LEFT by HEIGHT (152 x 190)
        {7, QSizeF(182, 257)},       // B5
        {9, QSizeF(210, 297)},       // A4
        {10, QSizeF(297, 420)},      // A3
        {11, QSizeF(215.9, 279.4)},  // Letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperSize);
        EXPECT_EQ(PaperOutline(test::DefaultPrintSettings(c.paperSize)), c.outline);
    }
    EXPECT_EQ(PrintableOrigin(test::BibleRefillSettings()), QPointF(3, 3));
}

// Centre-to-centre distances of the holes along the binding edge.
QList<double> Pitches(const QList<QPointF>& holes)
{
    QList<double> out;
    for (qsizetype k = 1; k < holes.size(); ++k) out << holes[k].y() - holes[k - 1].y();
    return out;
}

TEST(PunchHoleTest, RowsOfTheStandardSymmetricOnTheBindingEdge)
{
    const struct {
        int paperSize;
        QList<double> pitches;
        double edge;
    } cases[] = {
        {0, {19, 19, 51, 19, 19}, 6.5},  // bible
        {1, {19, 19, 24, 19, 19}, 6.5},  // pocket
        {2, {19, 19, 19, 19}, 6.5},      // mini: five holes
        {5, {19, 19, 70, 19, 19}, 6.5},  // A5
        {9, {80}, 12},                   // A4: two holes
        {11, {80}, 12},                  // Letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperSize);
        const QSizeF outline = PaperOutline(test::DefaultPrintSettings(c.paperSize));
        const QList<QPointF> holes = PunchHoleCentres(c.paperSize, outline);
        EXPECT_EQ(Pitches(holes), c.pitches);
        ASSERT_FALSE(holes.isEmpty());
        EXPECT_DOUBLE_EQ(holes.front().y() + holes.back().y(), outline.height());
        for (const QPointF& hole : holes) EXPECT_EQ(hole.x(), c.edge);
        // The back's holes are on the right edge, at the same heights.
        const QList<QPointF> back = PunchHoleCentresOfSide(c.paperSize, outline, 1);
        ASSERT_EQ(back.size(), holes.size());
        EXPECT_DOUBLE_EQ(back.front().x(), outline.width() - c.edge);
        EXPECT_EQ(back.front().y(), holes.front().y());
    }
    EXPECT_EQ(PunchHoleCentres(4, QSizeF(89, 140)).size(), 8);    // the diary
    EXPECT_EQ(PunchHoleCentres(7, QSizeF(182, 257)).size(), 26);  // B5
    for (const int none : {6, 8, 10, 12, 13})
        EXPECT_TRUE(PunchHoleCentres(none, QSizeF(100, 150)).isEmpty()) << none;
}

TEST(ImposeOnSheetTest, AsManyAsFitTheBlockCentred)
{
    const struct {
        int paperSize;
        int columns;
        int rows;
    } cases[] = {
        {0, 2, 1},   // bible 96 x 170
        {1, 2, 2},   // pocket 78 x 125
        {2, 3, 2},   // mini 63 x 105
        {13, 3, 3},  // card 55 x 85
        {6, 2, 2},   // A6: four fill the sheet exactly
        {5, 1, 1},   // A5
        {9, 1, 1},   // A4 itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperSize);
        const QSizeF card = PaperOutline(test::DefaultPrintSettings(c.paperSize));
        const std::optional<Imposition> plan = ImposeOnSheet(card, kA4SheetMm);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->columns, c.columns);
        EXPECT_EQ(plan->rows, c.rows);
        const QRectF last = plan->Outline(plan->Slots() - 1, 0);
        EXPECT_NEAR(plan->Outline(0, 0).left(), kA4SheetMm.width() - last.right(), 1e-9);
        EXPECT_NEAR(plan->Outline(0, 0).top(), kA4SheetMm.height() - last.bottom(), 1e-9);
    }
    EXPECT_FALSE(ImposeOnSheet(QSizeF(297, 420), kA4SheetMm));      // A3
    EXPECT_FALSE(ImposeOnSheet(QSizeF(215.9, 279.4), kA4SheetMm));  // Letter is wider
}

// Four pocket refills: slot 0 top left on the front, top right on the back, so that
// each card's back lies behind its front when the sheet is turned over.
TEST(ImposeOnSheetTest, TheBackMirrorsTheColumns)
{
    const Imposition plan = *ImposeOnSheet(QSizeF(78, 125), kA4SheetMm);
    EXPECT_EQ(plan.Outline(0, 0), QRectF(27, 23.5, 78, 125));
    EXPECT_EQ(plan.Outline(1, 0), QRectF(105, 23.5, 78, 125));
    EXPECT_EQ(plan.Outline(2, 0), QRectF(27, 148.5, 78, 125));
    for (int slot = 0; slot < 4; ++slot) {
        const QRectF front = plan.Outline(slot, 0);
        const QRectF back = plan.Outline(slot, 1);
        EXPECT_DOUBLE_EQ(back.left(), kA4SheetMm.width() - front.right()) << slot;
        EXPECT_EQ(back.top(), front.top()) << slot;
    }
}

// The page operations and the origin of the drawing while slots are set.
TEST(SheetSlotsTest, OneSheetForAllItsSlots)
{
    ColourTable colours;
    RecordingSurface surface(colours);
    int decorated = 0;
    surface.SetSheetSlots({{QPointF(10, 20), QPointF(110, 20)}, [&](DrawingSurface& s, int slot) {
                               ++decorated;
                               EXPECT_EQ(s.Origin(), QPointF());
                               EXPECT_EQ(s.SlotIndex(), slot);
                           }});
    for (int page = 0; page < 3; ++page) {
        surface.StartPage();
        surface.DrawLine(1, 1, 2, 3, 4, 0);
        surface.EndPage();
    }
    surface.EndRun();
    EXPECT_EQ(decorated, 3);
    EXPECT_EQ(KindsOf(surface.Ops(), IsPageKind),
              QStringLiteral("StartPage EndPage StartPage EndPage EndJob StartPage EndPage "
                             "EndRun EndJob"));
    const QList<SurfaceOp> lines = surface.Ops(OpKind::DrawLine);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].from, QPointF(11, 22));
    EXPECT_EQ(lines[1].to, QPointF(113, 24));
    EXPECT_EQ(lines[2].from, QPointF(11, 22));
    // The current position stays in page coordinates.
    EXPECT_EQ(surface.GetCurrentX(), 3);
    EXPECT_EQ(surface.SlotIndex(), -1);
}

TEST(SheetSlotsTest, PageOriginShiftsEveryDrawingOutsideSlots)
{
    ColourTable colours;
    RecordingSurface surface(colours);
    surface.SetPageOrigin(QPointF(3, 3));
    surface.StartPage();
    surface.SetCurrentX(8);
    surface.SetCurrentY(9);
    surface.PrintText(QStringLiteral("a"));
    surface.DrawCircle(5, 5, 1, 0);
    EXPECT_EQ(surface.TextOps().at(0).from, QPointF(11, 12));
    EXPECT_EQ(surface.Ops(OpKind::DrawCircle).at(0).from, QPointF(8, 8));
}

// Two bible cards of a run imposed on A4, front and back: one sheet, each card inside
// the unprintable frame of its outline, light cut lines around each outline and six
// hole marks on its binding edge.
TEST(ImposedRunTest, TwoBibleCardsOnOneSheet)
{
    PrintSettings settings = test::BibleRefillSettings();
    ASSERT_EQ(settings.holeMarks, 1);
    CardControls card;
    card.title = QStringLiteral("第1局");
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        ColourTable colours;
        RecordingSurface surface(colours);
        PrintRunOptions run;
        run.imposeOnA4 = true;
        const PrintOutcome outcome =
            PrintCards(surface, settings, GameType::Go, {card, card}, 0, side, run);
        ASSERT_TRUE(outcome.printed) << outcome.message.toStdString();
        EXPECT_EQ(KindsOf(surface.Ops(), [](OpKind k) { return k == OpKind::EndJob; }),
                  QStringLiteral("EndJob"));

        const QList<SurfaceOp> boxes = surface.Ops(OpKind::DrawBox);
        QList<SurfaceOp> cuts;
        for (const SurfaceOp& op : boxes)
            if (op.rgb == settings.cutLineColor) cuts << op;
        ASSERT_EQ(cuts.size(), 2);
        EXPECT_EQ(cuts[0].from, side == 0 ? QPointF(9, 63.5) : QPointF(105, 63.5));
        EXPECT_EQ(cuts[0].to, side == 0 ? QPointF(105, 233.5) : QPointF(201, 233.5));
        EXPECT_EQ(cuts[0].drawWidth, 1);

        QList<SurfaceOp> holes;
        for (const SurfaceOp& op : surface.Ops(OpKind::DrawCircle))
            if (op.rgb == settings.cutLineColor && op.radius == 3) holes << op;
        ASSERT_EQ(holes.size(), 12);
        EXPECT_FALSE(holes[0].filled);
        // Front: 6.5 mm in from the left edge of each card; back: from the right edge,
        // so that turned over about the long edge (x -> 210 - x) they meet.
        const double x = side == 0 ? 9 + 6.5 : 201 - 6.5;
        EXPECT_DOUBLE_EQ(holes[0].from.x(), x);
        EXPECT_DOUBLE_EQ(holes[0].from.y(), 63.5 + 85 - 25.5 - 38);
        EXPECT_DOUBLE_EQ(holes[6].from.x(), side == 0 ? x + 96 : x - 96);

        // The title of the first card on its sheet: its frame, then the text area.
        const SurfaceOp title = surface.TextOps().at(0);
        const double cardLeft = side == 0 ? 9 : 105;
        EXPECT_DOUBLE_EQ(title.from.x(), cardLeft + 3 + (side == 0 ? settings.bindingMargin : 0));
        EXPECT_DOUBLE_EQ(title.from.y(), 63.5 + 3 + settings.titleTop);
    }
}

// Without hole marks only the cut lines; an A4 card on A4 is the whole sheet and gets
// its two holes but no cut lines; a size larger than A4 cannot be imposed and draws
// nothing.
TEST(ImposedRunTest, HoleMarksCutLinesAndSizesThatDoNotFit)
{
    auto run = [](const PrintSettings& settings, PrintOutcome& outcome) {
        ColourTable colours;
        RecordingSurface surface(colours);
        PrintRunOptions options;
        options.imposeOnA4 = true;
        outcome = PrintCards(surface, settings, GameType::Chess, {CardControls{}}, 0, 0, options);
        return surface.Ops();
    };
    auto count = [](const QList<SurfaceOp>& ops, OpKind kind, qint64 rgb) {
        return std::count_if(ops.begin(), ops.end(),
                             [&](const SurfaceOp& op) { return op.kind == kind && op.rgb == rgb; });
    };
    PrintOutcome outcome;
    PrintSettings noHoles = test::DefaultPrintSettings(1);
    noHoles.holeMarks = 0;
    QList<SurfaceOp> ops = run(noHoles, outcome);
    EXPECT_EQ(count(ops, OpKind::DrawBox, noHoles.cutLineColor), 1);
    EXPECT_EQ(count(ops, OpKind::DrawCircle, noHoles.cutLineColor), 0);

    const PrintSettings a4 = test::DefaultPrintSettings(9);
    ops = run(a4, outcome);
    EXPECT_EQ(count(ops, OpKind::DrawBox, a4.cutLineColor), 0);
    EXPECT_EQ(count(ops, OpKind::DrawCircle, a4.cutLineColor), 2);

    ops = run(test::DefaultPrintSettings(10), outcome);
    EXPECT_EQ(outcome.message, kNotOnA4Message);
    EXPECT_FALSE(outcome.printed);
    EXPECT_EQ(KindsOf(ops, [](OpKind) { return true; }), QStringLiteral("EndRun"));
}

// A listing longer than a page continues in the next slot of the sheet.
TEST(ImposedRunTest, ListingPagesFillTheSlots)
{
    CardControls card;
    for (int k = 0; k < 200; ++k) card.biko[5] += QStringLiteral("A歩7677");
    ColourTable colours;
    RecordingSurface surface(colours);
    PrintRunOptions options;
    options.imposeOnA4 = true;
    const PrintSettings pocket = test::DefaultPrintSettings(1);
    ASSERT_TRUE(PrintCards(surface, pocket, GameType::Shogi, {card}, 1, 0, options).printed);
    const int pages = int(surface.Ops(OpKind::StartPage).size());
    EXPECT_GT(pages, 1);
    EXPECT_EQ(surface.Ops(OpKind::EndJob).size(), qsizetype((pages + 3) / 4));
}

}  // namespace
}  // namespace kv
