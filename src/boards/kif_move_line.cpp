#include "boards/kif_move_line.h"

#include "boards/kif_pieces.h"
#include "boards/piece_entry.h"
#include "boards/side.h"

#include <optional>

namespace kv {

namespace {

constexpr QChar kSame{u'同'};
constexpr QChar kPromote{u'成'};
constexpr QChar kNot{u'不'};

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'　';
}

QChar Digit(int d)
{
    return QChar(char16_t(u'0' + d));
}

int AsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

// 1 .. 9 for a half-width or full-width digit, otherwise -1.
int DigitOneToNine(QChar c)
{
    int d = AsciiDigit(c);
    if (c >= u'０' && c <= u'９') d = c.unicode() - u'０';
    return d >= 1 ? d : -1;
}

// 1 .. 9 for a kanji rank 一 .. 九 (or a digit), otherwise -1.
int RankValue(QChar c)
{
    switch (c.unicode()) {
    case u'一': return 1;
    case u'二': return 2;
    case u'三': return 3;
    case u'四': return 4;
    case u'五': return 5;
    case u'六': return 6;
    case u'七': return 7;
    case u'八': return 8;
    case u'九': return 9;
    default: return DigitOneToNine(c);
    }
}

// The line read from the front; reading past the end gives a null character.
class LineReader {
public:
    explicit LineReader(QStringView line) : line_(line) {}

    QChar Peek(qsizetype ahead = 0) const
    {
        return at_ + ahead < line_.size() ? line_[at_ + ahead] : QChar();
    }
    QChar Next() { return at_ < line_.size() ? line_[at_++] : QChar(); }
    void Skip(qsizetype n) { at_ += n; }
    void SkipBlanks()
    {
        while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
    }

private:
    QStringView line_;
    qsizetype at_ = 0;
};

constexpr Cell kNoCell{0, 0};

// The move number's side; nullopt for a number 0 or a line without one.
std::optional<Side> ReadMoveNumber(LineReader& r)
{
    bool nonZero = false;
    int last = -1;
    while (AsciiDigit(r.Peek()) >= 0) {
        last = AsciiDigit(r.Next());
        nonZero = nonZero || last != 0;
    }
    if (last < 0 || !nonZero || !IsBlank(r.Peek())) return std::nullopt;
    r.SkipBlanks();
    return last % 2 == 1 ? Side::Bottom : Side::Top;
}

// The target square; kNoCell when there is none.
Cell ReadTarget(LineReader& r, Cell& lastTarget)
{
    if (r.Peek() == kSame) {
        r.Skip(1);
        r.SkipBlanks();
        return lastTarget;
    }
    const int file = DigitOneToNine(r.Peek());
    if (file < 0) return kNoCell;
    r.Skip(1);
    const int rank = RankValue(r.Peek());
    if (rank < 0) return kNoCell;
    r.Skip(1);
    lastTarget = Cell{10 - file, rank};
    // Some writers add "同" after a written square ("２四同　歩").
    if (r.Peek() == kSame) {
        r.Skip(1);
        r.SkipBlanks();
    }
    return lastTarget;
}

// The glyph as the entry stores it, promoted when the move promotes; a null character
// when there is no piece.
QChar ReadGlyph(LineReader& r, Side side)
{
    QChar name = r.Next();
    const bool written = name == kPromote;  // "成銀": a promoted piece in two characters
    if (written) name = r.Next();
    QChar glyph = KifPieceGlyph(name, side);
    if (glyph.isNull()) return glyph;
    if (written) glyph = PromotedOf(glyph);
    if (r.Peek() == kPromote) {
        r.Skip(1);
        glyph = PromotedOf(glyph);
    } else if (r.Peek() == kNot && r.Peek(1) == kPromote) {
        r.Skip(2);
    }
    return glyph;
}

}  // namespace

bool AppendKifMoveEntry(QStringView line, Cell& lastTarget, QString& moves)
{
    LineReader r(line);
    const std::optional<Side> side = ReadMoveNumber(r);
    if (!side) return false;
    const Cell target = ReadTarget(r, lastTarget);
    if (!IsOnBoard(target, 9)) return false;
    const QChar glyph = ReadGlyph(r, *side);
    if (glyph.isNull()) return false;

    Cell source{0, 0};  // a drop
    const QChar open = r.Next();
    if (open == u'(' || open == u'（') {
        const int file = DigitOneToNine(r.Next());
        const int rank = DigitOneToNine(r.Next());
        if (file < 0 || rank < 0) return false;
        source = Cell{10 - file, rank};
    }
    const QChar entry[kPieceEntryWidth] = {LetterOf(*side),      glyph,
                                           Digit(target.column), Digit(target.row),
                                           Digit(source.column), Digit(source.row)};
    moves.append(entry, kPieceEntryWidth);
    return true;
}

}  // namespace kv
