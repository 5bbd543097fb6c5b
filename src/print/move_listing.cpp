#include "print/move_listing.h"

#include "boards/moves.h"
#include "boards/shogi.h"
#include "print/listing_flow.h"
#include "print/page_layout.h"
#include "records/card_board.h"

namespace kv {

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
    const std::optional<QChar> column = NameOfDigit(shogi ? kShogiColumns : kChessColumns, entry[2]);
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
