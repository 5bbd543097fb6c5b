#include "boards/moves.h"

#include "boards/chess.h"
#include "boards/go.h"
#include "boards/setup.h"
#include "boards/shogi.h"

#include <algorithm>
#include <limits>

namespace kv {

// --- Move lists ----------------------------------------------------------------------

int EntryCount(const QString& moves, int width)
{
    if (width < 1) return 0;
    const qsizetype count = moves.size() / width;
    return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count);
}

QStringView EntryAt(const QString& moves, int width, int i)
{
    if (i < 1 || i > EntryCount(moves, width)) return {};
    return QStringView(moves).sliced(qsizetype(i - 1) * width, width);
}

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

// --- Piece move entries (Shogi and Chess) --------------------------------------------

namespace {

QChar Digit(int d) { return QChar(char16_t(u'0' + d)); }

// 0 .. 9 for an ASCII digit, otherwise -1 (full-width digits are not digits here).
int DigitValue(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

std::optional<Cell> DigitCell(QChar column, QChar row, int n)
{
    const Cell cell{DigitValue(column), DigitValue(row)};
    if (!IsOnBoard(cell, n)) return std::nullopt;
    return cell;
}

std::optional<PieceMove> ParseEntry(QStringView entry, int n, bool (*isGlyph)(QChar),
                                    bool dropsAllowed)
{
    if (entry.size() != kPieceEntryWidth) return std::nullopt;
    const CellText piece{entry[0], entry[1]};
    if (!SideOfLetter(piece.side) || !isGlyph(piece.glyph)) return std::nullopt;
    const std::optional<Cell> target = DigitCell(entry[2], entry[3], n);
    if (!target) return std::nullopt;
    if (dropsAllowed && entry[4] == u'0' && entry[5] == u'0') {
        return PieceMove{piece, *target, std::nullopt};
    }
    const std::optional<Cell> source = DigitCell(entry[4], entry[5], n);
    if (!source) return std::nullopt;
    return PieceMove{piece, *target, source};
}

}  // namespace

QString MakePieceEntry(CellText piece, Cell target, std::optional<Cell> source)
{
    QString entry = kPieceEntryTemplate;
    entry[0] = piece.side;
    entry[1] = piece.glyph;
    entry[2] = Digit(target.column);
    entry[3] = Digit(target.row);
    if (source) {
        entry[4] = Digit(source->column);
        entry[5] = Digit(source->row);
    }
    return entry;
}

std::optional<PieceMove> ParseShogiEntry(QStringView entry)
{
    return ParseEntry(entry, 9, IsShogiGlyph, true);
}

std::optional<PieceMove> ParseChessEntry(QStringView entry)
{
    return ParseEntry(entry, 8, IsChessGlyph, false);
}

// --- Storing an entry ----------------------------------------------------------------

std::optional<StoredEntry> StoreEntry(const QString& moves, const QString& entry, int width,
                                      int sliderValue)
{
    if (width < 1 || entry.size() != width) return std::nullopt;
    const int last = std::min(EntryCount(moves, width), std::numeric_limits<int>::max() - 1);
    const int n = std::clamp(sliderValue, 0, last);
    // Everything after the new entry goes: later entries, a trailing partial entry.
    QString stored = moves.left(qsizetype(n) * width) + entry;
    stored = TrimSpaces(stored);
    return StoredEntry{stored, SliderState{n + 1, n + 1}};
}

// --- Replay: Go ----------------------------------------------------------------------

BoardFields ReplayGoMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    BoardFields replayed = fields;
    QString board = SetUpOf(BoardKind::Go, fields.start).position;
    PlayGoEntries(board, fields.moves, std::clamp(n, 0, EntryCount(fields.moves, kGoEntryWidth)));
    replayed.position = board;
    return replayed;
}

// --- Replay: Shogi -------------------------------------------------------------------

BoardFields ReplayShogiMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    constexpr int kSize = 9;
    BoardFields replayed = fields;
    SetUpPosition setUp = SetUpOf(BoardKind::Shogi, fields.start);
    replayed.topHand = setUp.topHand;
    replayed.bottomHand = setUp.bottomHand;
    QString board = setUp.position;
    const int count = std::clamp(n, 0, EntryCount(fields.moves, kPieceEntryWidth));
    for (int i = 1; i <= count; ++i) {
        const std::optional<PieceMove> move =
            ParseShogiEntry(EntryAt(fields.moves, kPieceEntryWidth, i));
        if (!move) continue;
        // Put down where it was picked up: nothing moved.
        if (move->source == move->target) continue;
        QString& hand = HandOf(replayed, *SideOfLetter(move->piece.side));

        const int target = CellNumber(move->target, kSize);
        const QChar taken = CellTextAt(board, target, kSize)->glyph;
        if (!IsBlankGlyph(taken)) {
            if (const std::optional<int> slot = FirstFreeSlot(hand)) {
                SetSlotGlyph(hand, *slot, UnpromotedOf(taken));
            }
        }
        SetCellText(board, target, kSize, move->piece);

        if (move->source) {
            SetCellText(board, CellNumber(*move->source, kSize), kSize, kEmptyCell);
        } else if (const std::optional<int> slot =
                       FirstSlotHolding(hand, UnpromotedOf(move->piece.glyph))) {
            SetSlotGlyph(hand, *slot, kEmptyGlyph);
        }
    }
    replayed.position = board;
    return replayed;
}

// --- Replay: Chess -------------------------------------------------------------------

namespace {

// Captured Chess pieces are kept only in the first 16 characters of a hand field.
constexpr qsizetype kChessHandSlots = 16;

void KeepCaptured(QString& hand, QChar glyph)
{
    const qsizetype count = std::min(hand.size(), kChessHandSlots);
    for (qsizetype i = 0; i < count; ++i) {
        if (hand[i] == kEmptyGlyph) {
            hand[i] = glyph;
            return;
        }
    }
}

}  // namespace

BoardFields ReplayChessMoves(const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    constexpr int kSize = 8;
    BoardFields replayed = fields;
    QString board = ChessStartPosition();
    // A set-up brings its capture fields; without one the hands are taken as they are.
    if (std::optional<SetUpPosition> setUp = ParseSetUp(BoardKind::Chess, fields.start)) {
        board = setUp->position;
        replayed.topHand = setUp->topHand;
        replayed.bottomHand = setUp->bottomHand;
    }
    const int count = std::clamp(n, 0, EntryCount(fields.moves, kPieceEntryWidth));
    for (int i = 1; i <= count; ++i) {
        const std::optional<PieceMove> move =
            ParseChessEntry(EntryAt(fields.moves, kPieceEntryWidth, i));
        if (!move) continue;
        // Put down where it was picked up: nothing moved.
        if (move->source == move->target) continue;
        QString& hand = HandOf(replayed, *SideOfLetter(move->piece.side));

        const int target = CellNumber(move->target, kSize);
        const QChar taken = CellTextAt(board, target, kSize)->glyph;
        if (taken != kEmptyGlyph) KeepCaptured(hand, taken);
        SetCellText(board, target, kSize, move->piece);
        SetCellText(board, CellNumber(*move->source, kSize), kSize, kEmptyCell);
    }
    replayed.position = board;
    return replayed;
}

// --- Replay of any board -------------------------------------------------------------

BoardFields ReplayMoves(BoardKind kind, const BoardFields& fields, int n)
{
    switch (kind) {
    case BoardKind::Go: return ReplayGoMoves(fields, n);
    case BoardKind::Shogi: return ReplayShogiMoves(fields, n);
    case BoardKind::Chess: return ReplayChessMoves(fields, n);
    }
    return fields;
}

// --- Move slider ---------------------------------------------------------------------

BoardFields ShowMoveNumber(BoardKind kind, const BoardFields& fields, int n)
{
    if (fields.moves.isEmpty()) return fields;
    BoardFields restarted = fields;
    restarted.position = StartPosition(kind);
    if (kind != BoardKind::Go) {
        restarted.topHand.clear();
        restarted.bottomHand.clear();
    }
    return ReplayMoves(kind, restarted, n);
}

// --- Final position ------------------------------------------------------------------

FinalPosition FinalPositionOf(BoardKind kind, const BoardFields& fields)
{
    const int count = EntryCount(fields.moves, EntryWidth(kind));
    return FinalPosition{ReplayMoves(kind, fields, count), SliderState{count, count}};
}

}  // namespace kv
