#include "print/sheet_layout.h"

#include <cmath>

namespace kv {

namespace {

// Paper-size indices of the standard sheets and their real size in millimetres.
struct StandardSheet {
    int paperSize;
    QSizeF mm;
};

constexpr StandardSheet kStandardSheets[] = {
    {5, QSizeF(148, 210)},       // A5
    {6, QSizeF(105, 148)},       // A6
    {7, QSizeF(182, 257)},       // B5 (JIS)
    {8, QSizeF(128, 182)},       // B6 (JIS)
    {9, QSizeF(210, 297)},       // A4
    {10, QSizeF(297, 420)},      // A3
    {11, QSizeF(215.9, 279.4)},  // Letter
};

// A row of holes along the binding edge, symmetric about the sheet's centre line:
// groups of holes at one pitch, the groups `gap` apart (centre to centre of the
// neighbouring holes of two groups), each hole centre `edge` from the binding edge.
struct HoleRow {
    int firstGroup;   // holes
    int secondGroup;  // holes; 0 for a single row
    double pitch;
    double gap;
    double edge;
};

// Hole figures. JIS Z 8303 (帳票設計基準) gives the organiser refills 6 mm holes at a
// 19 mm pitch in two groups of three, the gap between the groups depending on the size
// (A5: 70 mm), as summarised in "システム手帳の穴の話", slide-techo.com, 2017; the row of
// holes of a loose-leaf sheet (B5 26 holes) is 6 mm holes at 9.5 mm, centres 6.5 mm from
// the edge (JIS Z 8303 as quoted in the 大丸 index catalogue, 2024). Two holes (A4,
// Letter) are 80 mm apart, 12 mm from the edge (JIS S 6041, ISO 838). The bible gap of
// 51 mm and the mini's five holes at the common pitch are the figures of the usual
// binders; the pocket gap and the eight-hole diary row are not in those sources and
// follow the binders at hand.
constexpr double kOrganiserPitch = 19;
constexpr double kOrganiserEdge = 6.5;

std::optional<HoleRow> HoleRowOf(int paperSize)
{
    switch (paperSize) {
    case 0:  // bible
    case 3:  // narrow (bible rings)
        return HoleRow{3, 3, kOrganiserPitch, 51, kOrganiserEdge};
    case 1: return HoleRow{3, 3, kOrganiserPitch, 24, kOrganiserEdge};  // pocket
    case 2: return HoleRow{5, 0, kOrganiserPitch, 0, kOrganiserEdge};   // mini
    case 4: return HoleRow{4, 4, 14, 14, kOrganiserEdge};               // diary, 8 holes
    case 5: return HoleRow{3, 3, kOrganiserPitch, 70, kOrganiserEdge};  // A5, 6 holes
    case 7: return HoleRow{26, 0, 9.5, 0, 6.5};                         // B5, 26 holes
    case 9:                                                             // A4
    case 11:                                                            // Letter
        return HoleRow{2, 0, 80, 0, 12};
    default: return std::nullopt;
    }
}

// Offsets of the hole centres from the centre line, top to bottom.
QList<double> HoleOffsets(const HoleRow& row)
{
    QList<double> along;
    double y = 0;
    bool first = true;
    for (const int count : {row.firstGroup, row.secondGroup}) {
        for (int k = 0; k < count; ++k) {
            if (!first) y += k == 0 ? row.gap : row.pitch;
            along.append(y);
            first = false;
        }
    }
    const double middle = along.isEmpty() ? 0 : (along.front() + along.back()) / 2;
    for (double& offset : along) offset -= middle;
    return along;
}

}  // namespace

QSizeF PaperOutline(const PrintSettings& settings)
{
    for (const StandardSheet& sheet : kStandardSheets)
        if (sheet.paperSize == settings.paperSize) return sheet.mm;
    return QSizeF(settings.cardWidth + settings.bindingMargin,
                  settings.usableHeight + settings.unprintableFrame);
}

QPointF PrintableOrigin(const PrintSettings& settings)
{
    return QPointF(settings.unprintableFrame, settings.unprintableFrame);
}

QList<QPointF> PunchHoleCentres(int paperSize, QSizeF outline)
{
    QList<QPointF> centres;
    const std::optional<HoleRow> row = HoleRowOf(paperSize);
    if (!row) return centres;
    for (const double offset : HoleOffsets(*row))
        centres.append(QPointF(row->edge, outline.height() / 2 + offset));
    return centres;
}

QList<QPointF> PunchHoleCentresOfSide(int paperSize, QSizeF outline, int sideIndex)
{
    QList<QPointF> centres = PunchHoleCentres(paperSize, outline);
    if (sideIndex == 1)
        for (QPointF& c : centres) c.setX(outline.width() - c.x());
    return centres;
}

QRectF Imposition::Outline(int slot, int sideIndex) const
{
    const int column = slot % columns;
    const int row = slot / columns;
    const int placed = sideIndex == 1 ? columns - 1 - column : column;
    return QRectF(blockTopLeft + QPointF(placed * card.width(), row * card.height()), card);
}

bool Imposition::IsWholeSheet() const
{
    constexpr double kSlack = 0.01;
    return Slots() == 1 && std::abs(card.width() - sheet.width()) < kSlack &&
           std::abs(card.height() - sheet.height()) < kSlack;
}

std::optional<Imposition> ImposeOnSheet(QSizeF card, QSizeF sheet)
{
    if (card.width() <= 0 || card.height() <= 0) return std::nullopt;
    // A hundredth of a millimetre of slack, so that four A6 fill an A4 sheet.
    constexpr double kSlack = 0.01;
    Imposition out;
    out.sheet = sheet;
    out.card = card;
    out.columns = int(std::floor((sheet.width() + kSlack) / card.width()));
    out.rows = int(std::floor((sheet.height() + kSlack) / card.height()));
    if (out.columns < 1 || out.rows < 1) return std::nullopt;
    out.blockTopLeft = QPointF((sheet.width() - out.columns * card.width()) / 2,
                               (sheet.height() - out.rows * card.height()) / 2);
    return out;
}

namespace {

constexpr double kHoleCrossArm = 1;

void DrawHoleMark(DrawingSurface& surface, QPointF c, qint64 colour)
{
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(0);
    surface.SetFillStyle(1);
    surface.DrawCircle(c.x(), c.y(), kPunchHoleDiameter / 2, colour);
    surface.DrawLine(1, c.x() - kHoleCrossArm, c.y(), c.x() + kHoleCrossArm, c.y(), colour);
    surface.DrawLine(1, c.x(), c.y() - kHoleCrossArm, c.x(), c.y() + kHoleCrossArm, colour);
}

}  // namespace

std::optional<DrawingSurface::SheetSlots> A4SheetSlots(const PrintSettings& settings, int sideIndex,
                                                       QPointF deviceOrigin)
{
    const std::optional<Imposition> plan = ImposeOnSheet(PaperOutline(settings), kA4SheetMm);
    if (!plan) return std::nullopt;
    DrawingSurface::SheetSlots slots;
    for (int k = 0; k < plan->Slots(); ++k)
        slots.origins.append(plan->Outline(k, sideIndex).topLeft() + PrintableOrigin(settings) -
                             deviceOrigin);

    const bool cutLines = !plan->IsWholeSheet();
    const QList<QPointF> holes =
        settings.holeMarks == 1 ? PunchHoleCentresOfSide(settings.paperSize, plan->card, sideIndex)
                                : QList<QPointF>();
    const qint64 colour = settings.cutLineColor;
    const Imposition imposition = *plan;
    slots.decorate = [imposition, sideIndex, deviceOrigin, cutLines, holes, colour](
                         DrawingSurface& surface, int slot) {
        const QRectF outline = imposition.Outline(slot, sideIndex).translated(-deviceOrigin);
        // The state the card layouts start from is left as it was.
        const int fillStyle = surface.FillStyle();
        const int drawStyle = surface.DrawStyle();
        const int drawWidth = surface.DrawWidth();
        const QPointF position(surface.GetCurrentX(), surface.GetCurrentY());
        if (cutLines) {
            surface.SetDrawStyle(0);
            surface.DrawBox(1, outline.left(), outline.top(), outline.right(), outline.bottom(),
                            colour);
        }
        for (const QPointF& hole : holes) DrawHoleMark(surface, outline.topLeft() + hole, colour);
        surface.SetFillStyle(fillStyle);
        surface.SetDrawStyle(drawStyle);
        surface.SetDrawWidth(drawWidth);
        surface.SetCurrentX(position.x());
        surface.SetCurrentY(position.y());
    };
    return slots;
}

}  // namespace kv
