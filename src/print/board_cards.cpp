#include "print/board_cards.h"

#include "boards/go.h"
#include "boards/positions.h"
#include "boards/shogi.h"
#include "print/page_layout.h"
#include "print/print_settings.h"
#include "records/card_board.h"

#include <algorithm>

namespace kv {

using namespace Qt::Literals::StringLiterals;

namespace {

// Proportions of the printed boards, as fractions of the line spacing or cell size,
// so that a diagram keeps its look on every paper size.
constexpr double kStoneRadius = 0.47;  // a stone nearly touches its neighbours
constexpr double kStarRadius = 0.12;   // star points well inside a stone
constexpr double kLabelGap = 0.05;     // Go labels from the edge stones
constexpr double kPieceRoom = 0.7;     // a piece glyph within its cell
constexpr double kLabelRoom = 0.8;     // a row label within its row
constexpr double kNumeralGap = 0.14;   // Shogi row numerals from the grid and the hand
constexpr double kNumeralShare = 0.4;  // of the strip right of a Shogi grid
constexpr double kColumnNumberGap = 0.07;
constexpr double kHandGap = 0.1;  // the top side's hand from the grid
constexpr double kRankGap = 0.3;  // Chess rank numbers from the grid
constexpr double kFileLetterGap = 0.03;
constexpr double kSmallestLabelPoints = 2;
// The labels keep their sizes on boards up to the bible's (80 mm across) and grow
// with larger boards, so that an A4 diagram is a bible diagram enlarged.
constexpr double kLabelBaseWidth = 80;

// Of a grid of n lines across: how much larger than on the bible its labels may be.
double LabelScale(const BoardGrid& g, int n)
{
    const double width = (g.x2 - g.x1) * n / (n - 2);
    return std::max(1.0, width / kLabelBaseWidth);
}

}  // namespace

BoardGrid BoardGridAt(double x1, double x2, double y, int n, int steps)
{
    const double w = x2 - x1;
    BoardGrid grid;
    grid.x1 = x1 + w / n;
    grid.x2 = x1 + w * (n - 1) / n;
    grid.y1 = y;
    grid.y2 = y + w * (n - 1) / n;
    grid.steps = steps;
    return grid;
}

BoardGrid DrawBoardCardHead(DrawingSurface& surface, const PrintSettings& settings,
                            const CardControls& card, const QString& firstCaption,
                            const QString& secondCaption, int n, int steps, double x1, double x2)
{
    DrawTitle(surface, settings, card.title.trimmed(), x1, x2);
    surface.SetCurrentY(settings.dataTop);
    surface.PrintLine();
    surface.SetCurrentX(x1);
    surface.SetFontSize(settings.dataFont.size);
    surface.SetForeColor(settings.dataColor);
    surface.PrintLine(CutToWidth(surface, firstCaption + card.biko[1].trimmed(), x2 - x1));
    surface.SetCurrentX(x1);
    surface.PrintLine(CutToWidth(surface, secondCaption + card.biko[2].trimmed(), x2 - x1));
    surface.PrintLine();
    surface.PrintLine();
    return BoardGridAt(x1, x2, surface.GetCurrentY(), n, steps);
}

void SetDataFont(DrawingSurface& surface, const PrintSettings& settings)
{
    surface.SetFontName(settings.dataFont.name);
    surface.SetFontSize(settings.dataFont.size);
    surface.SetForeColor(settings.dataColor);
}

namespace {

// Sets the largest font size up to `points` at which the text fits into width by
// height millimetres (never below the smallest label size) and returns it.
double FitFontSize(DrawingSurface& surface, const QString& text, double points, double width,
                   double height)
{
    surface.SetFontSize(points);
    const double textWidth = surface.TextWidth(text);
    const double textHeight = surface.LineHeight();
    double scale = 1;
    if (textWidth > width) scale = std::min(scale, width / textWidth);
    if (textHeight > height) scale = std::min(scale, height / textHeight);
    const double size = std::max(kSmallestLabelPoints, points * scale);
    surface.SetFontSize(size);
    return size;
}

// The height of the two empty lines that end the head of a board card, where the
// labels above the grid stand.
double HeadGap(DrawingSurface& surface, const PrintSettings& settings)
{
    const double points = surface.Font().size;
    surface.SetFontSize(settings.dataFont.size);
    const double gap = 2 * surface.LineHeight();
    surface.SetFontSize(points);
    return gap;
}

}  // namespace

void DrawCommentaryAndFooter(DrawingSurface& surface, const PrintSettings& settings,
                             const CardControls& card, double x1, double x2)
{
    PrintBodyLines(surface, card.yobi[0], x1, x2, settings.footerLine);
    DrawFooter(surface, settings, card.date, x1, x2);
}

namespace {

constexpr qint64 kOutlineColour = 0;  // black

// The outline of the piece in the cell box left..right, top..bottom: a base and a
// point, the point towards the opponent.
void DrawOutline(DrawingSurface& surface, double left, double top, double right, double bottom,
                 double m, double mh, bool pointsUp)
{
    const double mid = left + (right - left) / 2;
    // Base corners, shoulders and the point, seen from the base.
    const double base = pointsUp ? bottom : top;
    const double shoulder = pointsUp ? top + mh : bottom - mh;
    const double point = pointsUp ? top : bottom;
    const QPointF corners[] = {
        {left, base},          {left + m, shoulder}, {mid, point},
        {right - m, shoulder}, {right, base},        {left, base},
    };
    for (int k = 0; k + 1 < 6; ++k)
        surface.DrawLine(1, corners[k].x(), corners[k].y(), corners[k + 1].x(), corners[k + 1].y(),
                         kOutlineColour);
}

}  // namespace

void DrawPieceCells(DrawingSurface& surface, const PrintSettings& settings, const QString& position,
                    int n, const BoardGrid& grid)
{
    const double cw = grid.CellWidth();
    const double ch = grid.CellHeight();
    const double size = FitFontSize(surface, QStringLiteral("王"), settings.defaultFont.size * 1.2,
                                    cw * kPieceRoom, ch * kPieceRoom);
    surface.SetDrawWidth(1);
    const double h = HalfCharWidth(size);
    const double m = cw * 0.1;
    const double mh = ch * 0.1;
    for (int row = 1; row <= n; ++row) {
        for (int column = 1; column <= n; ++column) {
            const std::optional<CellText> cell = CellTextAt(position, (row - 1) * n + column, n);
            if (!cell || IsBlankGlyph(cell->glyph)) continue;
            const double left = grid.x1 + (column - 1) * cw;
            const double top = grid.y1 + (row - 1) * ch;
            surface.SetCurrentX(left + (cw - 2 * h) / 2);
            surface.SetCurrentY(top + (ch - 2 * h) / 2);
            surface.PrintText(QString(cell->glyph));
            DrawOutline(surface, left + m, top + mh, left + cw - m, top + ch - mh, m, mh,
                        cell->side == kBottomLetter);
        }
    }
}

namespace {
namespace go_card {

constexpr int kSize = 19;
constexpr qint64 kBlack = 0;
constexpr qint64 kWhite = Rgb(255, 255, 255);

// The stone and star-point radii and the gap of the labels, by the line spacing.
struct GoMarks {
    double stone;
    double star;
    double gap;
};

GoMarks MarksOf(const BoardGrid& g)
{
    const double spacing = std::min(g.CellWidth(), g.CellHeight());
    return {kStoneRadius * spacing, kStarRadius * spacing, kLabelGap * spacing};
}

// Row numbers beside the grid, right-aligned to the left edge stones and left-aligned
// to the right ones; column letters centred on their lines above and below the edge
// stones. Both in the Part sizes 6 and 7 points where they fit beside the grid and in
// the two empty lines above it (and below it, before the commentary), else smaller.
void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g, double x1,
              double x2)
{
    const GoMarks marks = MarksOf(g);
    const double headRoom = HeadGap(surface, settings) - marks.stone - marks.gap;
    const double side = std::min(g.x1 - x1, x2 - g.x2) - marks.stone - marks.gap;
    const double scale = LabelScale(g, kSize);
    surface.SetDrawWidth(1);
    for (int i = 0; i < kSize; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        FitFontSize(surface, QStringLiteral("19"), 6 * scale, side, g.CellHeight());
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const double top = y - surface.LineHeight() / 2;
        surface.SetCurrentX(g.x1 - marks.stone - marks.gap - surface.TextWidth(number));
        surface.SetCurrentY(top);
        surface.PrintText(number);
        surface.SetCurrentX(g.x2 + marks.stone + marks.gap);
        surface.SetCurrentY(top);
        surface.PrintText(number);
    }
    for (int i = 0; i < kSize; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        FitFontSize(surface, QStringLiteral("M"), 7 * scale, g.CellWidth() - marks.gap, headRoom);
        const QString letter(QChar(u'A' + i));
        const double left = x - surface.TextWidth(letter) / 2;
        surface.SetCurrentX(left);
        surface.SetCurrentY(g.y1 - marks.stone - marks.gap - surface.LineHeight());
        surface.PrintText(letter);
        surface.SetCurrentX(left);
        surface.SetCurrentY(g.y2 + marks.stone + marks.gap);
        surface.PrintText(letter);
    }
}

void DrawStarPoints(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g)
{
    const qint64 fill = surface.GetFillColor();
    surface.SetFillColor(settings.lineColor);
    surface.SetFillStyle(0);
    const StarLines star = StarLinesOf(kSize);
    for (int i = star.first; i <= kSize - 1; i += star.step)
        for (int j = star.first; j <= kSize - 1; j += star.step)
            surface.DrawCircle(g.X(i), g.Y(j), MarksOf(g).star, settings.lineColor);
    surface.SetFillStyle(1);
    surface.SetFillColor(fill);
}

// Points the string holds; characters other than the two stones draw nothing.
void DrawStones(DrawingSurface& surface, const PrintSettings& settings, const QString& position,
                const BoardGrid& g)
{
    surface.SetDrawWidth(1);
    for (int column = 1; column <= kSize; ++column) {
        for (int row = 1; row <= kSize; ++row) {
            const std::optional<QChar> stone = StoneAt(position, (row - 1) * kSize + column);
            if (stone != kBlackStone && stone != kWhiteStone) continue;
            surface.SetFillStyle(0);
            surface.SetFillColor(stone == kBlackStone ? kBlack : kWhite);
            surface.DrawCircle(g.X(column - 1), g.Y(row - 1), MarksOf(g).stone, settings.lineColor);
        }
    }
}

}  // namespace go_card
}  // namespace

StarLines StarLinesOf(int boardSize)
{
    switch (boardSize) {
    case 9: return {2, 2};
    case 13: return {3, 3};
    default: return {3, 6};
    }
}

void PrintGoBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                      const CardControls& card, double x1, double x2)
{
    using namespace go_card;
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("黒:"),
                                          QStringLiteral("白:"), kSize, kSize - 1, x1, x2);
    DrawGrid(surface, settings, g, x1, x2);
    DrawStarPoints(surface, settings, g);
    surface.DrawBox(2, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
    DrawStones(surface, settings, card.biko[kPositionField], g);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

namespace {
namespace shogi_card {

constexpr int kLines = 10;  // the grid is 9 cells of 10 parts of the width
constexpr int kCells = 9;
const QString kRowNames = QStringLiteral("一二三四五六七八九");

// The strip right of the grid holds the row numerals and then the bottom side's hand.
struct RightStrip {
    double numeralX;
    double handX;
};

RightStrip RightStripOf(DrawingSurface& surface, const BoardGrid& g, double x2)
{
    const double gap = kNumeralGap * g.CellWidth();
    const double strip = x2 - g.x2;
    FitFontSize(surface, QStringLiteral("九"), 6 * LabelScale(g, kLines),
                kNumeralShare * strip - gap, kLabelRoom * g.CellHeight());
    const double numeralX = g.x2 + gap;
    const double handX =
        std::max(g.x2 + (g.x2 - g.x1) / 10 / 2, numeralX + surface.TextWidth(u"九"_s) + gap);
    return {numeralX, handX};
}

// Row numerals right of the grid, centred in their rows; column numbers centred above
// their columns in the empty lines of the head. 6 and 7 points where they fit.
void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g, double x2)
{
    const double ch = g.CellHeight();
    const double cw = g.CellWidth();
    for (int i = 0; i < kCells; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        const RightStrip strip = RightStripOf(surface, g, x2);
        surface.SetCurrentX(strip.numeralX);
        surface.SetCurrentY(y + (ch - surface.LineHeight()) / 2);
        surface.PrintText(kRowNames.mid(i, 1));
    }
    const double gap = kColumnNumberGap * ch;
    const double headRoom = HeadGap(surface, settings) - gap;
    for (int i = 0; i < kCells; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        FitFontSize(surface, QStringLiteral("9"), 7 * LabelScale(g, kLines), cw, headRoom);
        const QString number = QString::number(kCells - i);
        surface.SetCurrentX(x + (cw - surface.TextWidth(number)) / 2);
        surface.SetCurrentY(g.y1 - gap - surface.LineHeight());
        surface.PrintText(number);
    }
    // The last line of each direction is the frame's.
    surface.DrawBox(3, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
}

// The pieces of the hand that a column shows: free slots skipped.
QString HandGlyphs(const QString& hand)
{
    QString glyphs;
    for (int slot = 1; slot <= kHandSlots; ++slot) {
        const std::optional<QChar> glyph = SlotGlyph(hand, slot);
        if (!glyph) break;
        if (!IsBlankGlyph(*glyph)) glyphs += *glyph;
    }
    return glyphs;
}

// Sets the size of the hand's pieces: the default size where the column is wide and
// high enough for all of them, else smaller.
void FitHandSize(DrawingSurface& surface, const PrintSettings& settings, const QString& glyphs,
                 double width, double height)
{
    FitFontSize(surface, QStringLiteral("王"), settings.defaultFont.size, width,
                height / double(std::max<qsizetype>(1, glyphs.size())));
}

// The pieces one a line at x from CurrentY on.
void PrintHand(DrawingSurface& surface, const QString& glyphs, double x)
{
    for (const QChar glyph : glyphs) {
        surface.SetCurrentX(x);
        surface.PrintLine(QString(glyph));
    }
}

void DrawHands(DrawingSurface& surface, const PrintSettings& settings, const CardControls& card,
               const BoardGrid& g, double x1, double x2)
{
    const double size = settings.defaultFont.size;
    const double boardHeight = g.y2 - g.y1;
    // The bottom side's hand, right of the board and its row numerals.
    const double right = RightStripOf(surface, g, x2).handX;
    surface.SetFontName(settings.defaultFont.name);
    FitFontSize(surface, QStringLiteral("▲"), size * 1.5, x2 - right, boardHeight);
    surface.SetCurrentX(right);
    surface.SetCurrentY(g.y1);
    surface.PrintLine(QStringLiteral("▲"));
    const QString bottom = HandGlyphs(card.biko[kBottomHandField]);
    FitHandSize(surface, settings, bottom, x2 - right, g.y2 - surface.GetCurrentY());
    PrintHand(surface, bottom, right);
    // The top side's hand, left of the board, its mark at the foot.
    const double width = g.x1 - x1 - kHandGap * g.CellWidth();
    FitFontSize(surface, QStringLiteral("▽"), size * 1.5, width, boardHeight);
    const double markTop = g.y2 - surface.LineHeight();
    surface.SetCurrentX(x1);
    surface.SetCurrentY(markTop);
    surface.PrintText(QStringLiteral("▽"));
    const QString top = HandGlyphs(card.biko[kTopHandField]);
    FitHandSize(surface, settings, top, width, markTop - g.y1);
    surface.SetCurrentY(g.y1);
    PrintHand(surface, top, x1);
}

}  // namespace shogi_card
}  // namespace

void PrintShogiBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    using namespace shogi_card;
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("上手:"),
                                          QStringLiteral("下手:"), kLines, kCells, x1, x2);
    DrawGrid(surface, settings, g, x2);
    DrawPieceCells(surface, settings, card.biko[kPositionField], kCells, g);
    DrawHands(surface, settings, card, g, x1, x2);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

namespace {
namespace chess_card {

constexpr int kLines = 9;  // the grid is 8 cells of 9 parts of the width
constexpr int kCells = 8;

// Rank numbers left of the grid, centred in their rows; file letters centred above
// their columns in the empty lines of the head. 8 points where they fit.
void DrawGrid(DrawingSurface& surface, const PrintSettings& settings, const BoardGrid& g, double x1)
{
    const double ch = g.CellHeight();
    const double cw = g.CellWidth();
    const double sideGap = kRankGap * cw;
    for (int i = 0; i < kCells; ++i) {
        const double y = g.Y(i);
        surface.DrawLine(1, g.x1, y, g.x2, y, settings.lineColor);
        FitFontSize(surface, QStringLiteral("8"), 8 * LabelScale(g, kLines), g.x1 - x1 - sideGap,
                    kLabelRoom * ch);
        const QString number = QString::number(kCells - i);
        surface.SetCurrentX(std::max(x1, g.x1 - sideGap - surface.TextWidth(number)));
        surface.SetCurrentY(y + (ch - surface.LineHeight()) / 2);
        surface.PrintText(number);
    }
    const double gap = kFileLetterGap * ch;
    const double headRoom = HeadGap(surface, settings) - gap;
    for (int i = 0; i < kCells; ++i) {
        const double x = g.X(i);
        surface.DrawLine(1, x, g.y1, x, g.y2, settings.lineColor);
        FitFontSize(surface, QStringLiteral("h"), 8 * LabelScale(g, kLines), cw, headRoom);
        const QString letter(QChar(u'a' + i));
        surface.SetCurrentX(x + (cw - surface.TextWidth(letter)) / 2);
        surface.SetCurrentY(g.y1 - gap - surface.LineHeight());
        surface.PrintText(letter);
    }
    // The last line of each direction is the frame's.
    surface.DrawBox(3, g.x1, g.y1, g.x2, g.y2, settings.lineColor);
}

}  // namespace chess_card
}  // namespace

void PrintChessBoardCard(DrawingSurface& surface, const PrintSettings& settings,
                         const CardControls& card, double x1, double x2)
{
    using namespace chess_card;
    const BoardGrid g = DrawBoardCardHead(surface, settings, card, QStringLiteral("上手:"),
                                          QStringLiteral("下手:"), kLines, kCells, x1, x2);
    DrawGrid(surface, settings, g, x1);
    DrawPieceCells(surface, settings, card.biko[kPositionField], kCells, g);
    SetDataFont(surface, settings);
    surface.SetCurrentY(g.y2);
    surface.PrintLine();
    DrawCommentaryAndFooter(surface, settings, card, x1, x2);
}

}  // namespace kv
