#include "boards/setup.h"

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/shogi.h"

namespace kv {

namespace {

constexpr int kShogiBoardChars = 9 * 9 * 2;
constexpr int kChessBoardChars = 8 * 8 * 2;

int HandSlotsOf(BoardKind kind)
{
    switch (kind) {
    case BoardKind::Go: return 0;
    case BoardKind::Shogi: return kHandSlots;
    case BoardKind::Chess: return kChessCaptureSlots;
    }
    return 0;
}

bool IsGlyphOf(BoardKind kind, QChar glyph)
{
    return kind == BoardKind::Shogi ? IsShogiGlyph(glyph) : IsChessGlyph(glyph);
}

// Go: "B" and "W" stay, anything else is an empty point.
QString CleanGoBoard(QStringView text)
{
    QString board(kGoPoints, kNoStone);
    for (qsizetype i = 0; i < kGoPoints && i < text.size(); ++i) {
        if (text[i] == kBlackStone || text[i] == kWhiteStone) board[i] = text[i];
    }
    return board;
}

// Shogi and Chess: a cell stays when it holds a side letter and a glyph of the game.
QString CleanPieceBoard(BoardKind kind, QStringView text)
{
    const int n = BoardSize(kind);
    QString board = kEmptyCell.Text().repeated(n * n);
    for (qsizetype i = 0; i + 1 < text.size() && i + 1 < board.size(); i += 2) {
        if (SideOfLetter(text[i]) && IsGlyphOf(kind, text[i + 1])) {
            board[i] = text[i];
            board[i + 1] = text[i + 1];
        }
    }
    return board;
}

// A hand of `slots` slots: a glyph of the game stays (Shogi: unpromoted), anything
// else is a free slot.
QString CleanHand(BoardKind kind, QStringView text, int slots)
{
    QString hand(slots, kEmptyGlyph);
    for (qsizetype i = 0; i < slots && i < text.size(); ++i) {
        if (!IsGlyphOf(kind, text[i])) continue;
        hand[i] = kind == BoardKind::Shogi ? UnpromotedOf(text[i]) : text[i];
    }
    return hand;
}

}  // namespace

SetUpPosition StandardSetUp(BoardKind kind)
{
    const int slots = HandSlotsOf(kind);
    return SetUpPosition{StartPosition(kind), QString(slots, kEmptyGlyph),
                         QString(slots, kEmptyGlyph), false};
}

std::optional<SetUpPosition> ParseSetUp(BoardKind kind, const QString& field)
{
    const QStringView text(field);
    switch (kind) {
    case BoardKind::Go:
        if (text.size() == kGoPoints) return SetUpPosition{CleanGoBoard(text), {}, {}, false};
        if (text.size() == kGoPoints + 1 &&
            (text.back() == kWhiteStone || text.back() == kBlackStone)) {
            return SetUpPosition{CleanGoBoard(text), {}, {}, text.back() == kWhiteStone};
        }
        return std::nullopt;
    case BoardKind::Shogi:
    case BoardKind::Chess: {
        const int boardChars = kind == BoardKind::Shogi ? kShogiBoardChars : kChessBoardChars;
        const int slots = HandSlotsOf(kind);
        if (text.size() != boardChars + 2 * slots) return std::nullopt;
        return SetUpPosition{CleanPieceBoard(kind, text.first(boardChars)),
                             CleanHand(kind, text.sliced(boardChars, slots), slots),
                             CleanHand(kind, text.sliced(boardChars + slots), slots), false};
    }
    }
    return std::nullopt;
}

SetUpPosition SetUpOf(BoardKind kind, const QString& field)
{
    std::optional<SetUpPosition> setUp = ParseSetUp(kind, field);
    return setUp ? *std::move(setUp) : StandardSetUp(kind);
}

QString SetUpText(BoardKind kind, const SetUpPosition& setUp)
{
    const SetUpPosition clean = SetUpOfBoard(
        kind, BoardFields{QString(), setUp.topHand, setUp.bottomHand, setUp.position, QString()},
        kind == BoardKind::Go && setUp.whiteFirst);
    if (clean == StandardSetUp(kind)) return QString();
    if (kind == BoardKind::Go)
        return clean.whiteFirst ? clean.position + kWhiteStone : clean.position;
    return clean.position + clean.topHand + clean.bottomHand;
}

SetUpPosition SetUpOfBoard(BoardKind kind, const BoardFields& shown, bool whiteFirst)
{
    if (kind == BoardKind::Go)
        return SetUpPosition{CleanGoBoard(shown.position), {}, {}, whiteFirst};
    const int slots = HandSlotsOf(kind);
    return SetUpPosition{CleanPieceBoard(kind, shown.position),
                         CleanHand(kind, shown.topHand, slots),
                         CleanHand(kind, shown.bottomHand, slots), false};
}

bool WhiteMovesFirst(const QString& field)
{
    const std::optional<SetUpPosition> setUp = ParseSetUp(BoardKind::Go, field);
    return setUp && setUp->whiteFirst;
}

}  // namespace kv
