#include "print/move_listing.h"

#include "boards/moves.h"
#include "boards/shogi.h"
#include "print/page_layout.h"
#include "records/card_board.h"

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
    full_ = settings_.footerLine < surface_.GetCurrentY() + kFooterClearance;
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

QString PieceText(BoardKind kind, QChar glyph)
{
    if (kind == BoardKind::Shogi && IsPromotedGlyph(glyph))
        return QString(UnpromotedOf(glyph)) + u'成';
    return QString(glyph);
}

}  // namespace

std::optional<QString> MoveListingLine(BoardKind kind, int number, QStringView entry)
{
    if (entry.size() < 4) return std::nullopt;
    const bool shogi = kind == BoardKind::Shogi;
    const std::optional<QChar> column =
        NameOfDigit(shogi ? kShogiColumns : kChessColumns, entry[2]);
    const std::optional<QChar> row = NameOfDigit(shogi ? kShogiRows : kChessRows, entry[3]);
    if (!column || !row) return std::nullopt;
    const QString mark = entry[0] == kBottomLetter ? QStringLiteral("▲ ") : QStringLiteral("▽ ");
    return (QStringLiteral("    ") + QString::number(number)).right(3) + u' ' + mark + *column +
           *row + u' ' + PieceText(kind, entry[1]);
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
    surface.PrintText(card.biko[0].trimmed());
    surface.SetCurrentX(x1 + w * 2 / 5);
    surface.PrintLine(QStringLiteral("上手:") + card.biko[1].trimmed());
    surface.SetCurrentX(x1);
    surface.PrintText(card.date);
    surface.SetCurrentX(x1 + w * 2 / 5);
    surface.PrintLine(QStringLiteral("下手:") + card.biko[2].trimmed());
    surface.PrintLine();
    surface.PrintLine();

    // Every entry counts as a move, so the numbers stay those of the record window
    // even where an unreadable entry is left out.
    ListingFlow flow(surface, settings, title, x1, x2);
    const int count = EntryCount(moves, kPieceEntryWidth);
    for (int k = 1; k <= count; ++k) {
        const std::optional<QString> line =
            MoveListingLine(kind, k, EntryAt(moves, kPieceEntryWidth, k));
        if (line) flow.PrintLine(*line);
    }
    DrawFooter(surface, settings, QString(), x1, x2);
    return QString();
}

}  // namespace kv
