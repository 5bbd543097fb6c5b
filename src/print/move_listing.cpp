#include "print/move_listing.h"

#include "boards/moves.h"
#include "boards/shogi.h"
#include "print/page_layout.h"
#include "records/card_board.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// A column ends when its last line comes closer than this to the footer line.
constexpr double kFooterClearance = 5;
// Where a listing continues below the data top of a new page.
constexpr double kContinuedGap = 4;

}  // namespace

ListingFlow::ListingFlow(DrawingSurface& surface, const PrintSettings& settings, QString title,
                         double x1, double x2)
    : surface_(surface),
      settings_(settings),
      title_(std::move(title)),
      x1_(x1),
      x2_(x2),
      columnX_(x1),
      startY_(surface.GetCurrentY())
{
    SetBodyFont();
}

void ListingFlow::SetBodyFont()
{
    surface_.SetFontSize(settings_.dataFont.size);
    surface_.SetFontName(settings_.dataFont.name);
}

void ListingFlow::PrintLine(const QString& line)
{
    if (full_) MoveOn();
    surface_.SetCurrentX(columnX_);
    surface_.PrintLine(line);
    // Large fonts have lines taller than the clearance: a column also ends where the
    // next line would run over the footer line.
    const double y = surface_.GetCurrentY();
    full_ = settings_.footerLine < y + std::max(kFooterClearance, surface_.LineHeight());
}

void ListingFlow::MoveOn()
{
    full_ = false;
    if (!right_) {
        right_ = true;
        columnX_ = x1_ + (x2_ - x1_) / 2;
        surface_.SetCurrentY(startY_);
        return;
    }
    DrawFooter(surface_, settings_, QString(), x1_, x2_);
    surface_.EndPage();
    surface_.StartPage();
    DrawTitle(surface_, settings_, title_, x1_, x2_);
    right_ = false;
    columnX_ = x1_;
    SetBodyFont();
    startY_ = settings_.dataTop + kContinuedGap;
    surface_.SetCurrentY(startY_);
    ++page_;
}

namespace {

const QString kShogiColumns = QStringLiteral("９８７６５４３２１");
const QString kShogiRows = QStringLiteral("一二三四五六七八九");
const QString kChessColumns = QStringLiteral("ａｂｃｄｅｆｇｈ");
const QString kChessRows = QStringLiteral("８７６５４３２１");

// The name of digit d (1 ..) in names; nullopt for any other character.
std::optional<QChar> NameOfDigit(const QString& names, QChar digit)
{
    const int d = digit.digitValue();
    if (d < 1 || d > names.size()) return std::nullopt;
    return names.at(d - 1);
}

QString PieceText(BoardKind kind, QChar glyph, bool promotedBefore)
{
    if (kind == BoardKind::Shogi && IsPromotedGlyph(glyph) && !promotedBefore)
        return QString(UnpromotedOf(glyph)) + u'成';
    return QString(glyph);
}

}  // namespace

std::optional<QString> MoveListingLine(BoardKind kind, int number, QStringView entry,
                                       bool promotedBefore, int numberWidth)
{
    if (entry.size() < 4) return std::nullopt;
    const bool shogi = kind == BoardKind::Shogi;
    const std::optional<QChar> column =
        NameOfDigit(shogi ? kShogiColumns : kChessColumns, entry[2]);
    const std::optional<QChar> row = NameOfDigit(shogi ? kShogiRows : kChessRows, entry[3]);
    if (!column || !row) return std::nullopt;
    const QString mark = entry[0] == kBottomLetter ? QStringLiteral("▲ ") : QStringLiteral("▽ ");
    return QString::number(number).rightJustified(numberWidth, u' ') + u' ' + mark + *column +
           *row + u' ' + PieceText(kind, entry[1], promotedBefore);
}

int MoveNumberWidth(int count) { return std::max(3, int(QString::number(count).size())); }

QList<bool> PromotedBeforeMoves(const QString& moves)
{
    constexpr int kSize = 9;
    QString board = ShogiStartPosition();
    const int count = EntryCount(moves, kPieceEntryWidth);
    QList<bool> promoted(count, false);
    for (int i = 1; i <= count; ++i) {
        const std::optional<PieceMove> move = ParseShogiEntry(EntryAt(moves, kPieceEntryWidth, i));
        if (!move || move->source == move->target) continue;
        if (move->source) {
            const int source = CellNumber(*move->source, kSize);
            promoted[i - 1] = IsPromotedGlyph(CellTextAt(board, source, kSize)->glyph);
            SetCellText(board, source, kSize, kEmptyCell);
        }
        SetCellText(board, CellNumber(move->target, kSize), kSize, move->piece);
    }
    return promoted;
}

QString PrintMoveListing(DrawingSurface& surface, const PrintSettings& settings, BoardKind kind,
                         const CardControls& card, double x1, double x2)
{
    const QString& moves = card.biko[kMovesField];
    if (TrimSpaces(moves).isEmpty()) return kNoMovesMessage;

    const QString title = card.title.trimmed();
    const double w = x2 - x1;
    DrawTitle(surface, settings, title, x1, x2);
    surface.SetCurrentY(settings.dataTop);
    surface.PrintLine();
    surface.SetCurrentX(x1);
    surface.SetFontSize(settings.dataFont.size);
    surface.SetForeColor(settings.dataColor);
    // The head's two columns are cut where the next one starts, and at x2.
    const double playersX = x1 + w * 2 / 5;
    const double firstWidth = playersX - x1 - HalfCharWidth(settings.dataFont.size);
    surface.PrintText(CutToWidth(surface, card.biko[0].trimmed(), firstWidth));
    surface.SetCurrentX(playersX);
    surface.PrintLine(
        CutToWidth(surface, QStringLiteral("上手:") + card.biko[1].trimmed(), x2 - playersX));
    surface.SetCurrentX(x1);
    surface.PrintText(CutToWidth(surface, card.date, firstWidth));
    surface.SetCurrentX(playersX);
    surface.PrintLine(
        CutToWidth(surface, QStringLiteral("下手:") + card.biko[2].trimmed(), x2 - playersX));
    surface.PrintLine();
    surface.PrintLine();

    // Every entry counts as a move, so the numbers stay those of the record window
    // even where an unreadable entry is left out.
    ListingFlow flow(surface, settings, title, x1, x2);
    const int count = EntryCount(moves, kPieceEntryWidth);
    const int numberWidth = MoveNumberWidth(count);
    const QList<bool> promoted =
        kind == BoardKind::Shogi ? PromotedBeforeMoves(moves) : QList<bool>(count, false);
    for (int k = 1; k <= count; ++k) {
        const std::optional<QString> line = MoveListingLine(
            kind, k, EntryAt(moves, kPieceEntryWidth, k), promoted.value(k - 1), numberWidth);
        if (line) flow.PrintLine(*line);
    }
    DrawFooter(surface, settings, QString(), x1, x2);
    return QString();
}

}  // namespace kv
