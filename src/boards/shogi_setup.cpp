#include "boards/shogi_setup.h"

#include "boards/kif.h"
#include "boards/shogi.h"

#include <array>

namespace kv {

namespace {

constexpr int kSize = 9;

// The cell number of a square written file and rank (both 1 .. 9).
int SquareCell(int file, int rank) { return CellNumber(Cell{kSize + 1 - file, rank}, kSize); }

int Digit(QChar c) { return c >= u'1' && c <= u'9' ? c.unicode() - u'0' : 0; }

// Puts the unpromoted glyph into the first free slot; false when the hand is full.
bool PutInFirstFree(QString& hand, QChar glyph)
{
    const std::optional<int> slot = FirstFreeSlot(hand);
    return slot && SetSlotGlyph(hand, *slot, UnpromotedOf(glyph));
}

// --- Handicaps ---------------------------------------------------------------------

struct Handicap {
    const char16_t* name;
    const char* removed;  // CSA squares and pieces, as on a PI line
};

constexpr Handicap kHandicaps[] = {
    {u"香落ち", "11KY"},
    {u"右香落ち", "91KY"},
    {u"角落ち", "22KA"},
    {u"飛車落ち", "82HI"},
    {u"飛香落ち", "82HI11KY"},
    {u"二枚落ち", "82HI22KA"},
    {u"三枚落ち", "82HI22KA11KY"},
    {u"四枚落ち", "82HI22KA11KY91KY"},
    {u"五枚落ち", "82HI22KA11KY91KY81KE"},
    {u"左五枚落ち", "82HI22KA11KY91KY21KE"},
    {u"六枚落ち", "82HI22KA11KY91KY81KE21KE"},
    {u"左七枚落ち", "82HI22KA11KY91KY81KE21KE31GI"},
    {u"右七枚落ち", "82HI22KA11KY91KY81KE21KE71GI"},
    {u"八枚落ち", "82HI22KA11KY91KY81KE21KE31GI71GI"},
    {u"十枚落ち", "82HI22KA11KY91KY81KE21KE31GI71GI41KI61KI"},
};

// The even start without the listed pieces; nullopt when the list does not read or a
// square does not hold its piece.
std::optional<SetUpPosition> WithoutPieces(QStringView removed)
{
    if (removed.size() % 4 != 0) return std::nullopt;
    SetUpPosition setUp = StandardSetUp(BoardKind::Shogi);
    for (qsizetype i = 0; i < removed.size(); i += 4) {
        const int file = Digit(removed[i]);
        const int rank = Digit(removed[i + 1]);
        if (file == 0 || rank == 0) return std::nullopt;
        const int cell = SquareCell(file, rank);
        const std::optional<CellText> standing = CellTextAt(setUp.position, cell, kSize);
        const QStringView piece = removed.sliced(i + 2, 2);
        if (!standing || standing->glyph != CsaPieceGlyph(piece, standing->side == kTopLetter)) {
            return std::nullopt;
        }
        SetCellText(setUp.position, cell, kSize, kEmptyCell);
    }
    return setUp;
}

// --- Diagram hands -----------------------------------------------------------------

// 1 .. 18 for a kanji count ("三", "十二"); 0 when the text there is none.
int KanjiCount(QStringView text, qsizetype& i)
{
    static const QString kDigits = QStringLiteral("一二三四五六七八九");
    int count = 0;
    if (i < text.size() && text[i] == u'十') {
        count = 10;
        ++i;
    }
    if (i < text.size()) {
        if (const qsizetype d = kDigits.indexOf(text[i]); d >= 0) {
            count += int(d) + 1;
            ++i;
        }
    }
    return count;
}

// The hand of a "持駒：" line: pieces each followed by an optional count.
QString DiagramHand(QStringView text)
{
    QString hand(kHandSlots, kEmptyGlyph);
    for (qsizetype i = 0; i < text.size();) {
        const QChar glyph = KifPieceGlyph(text[i++], Side::Bottom);
        // Pieces in hand are never promoted, nor kings; "な" of なし and the spaces go.
        if (glyph.isNull() || !(kShogiUnpromoted.contains(glyph) || glyph == u'金')) continue;
        const int count = KanjiCount(text, i);
        for (int n = 0; n < (count == 0 ? 1 : count); ++n) PutInFirstFree(hand, glyph);
    }
    return hand;
}

}  // namespace

// --- Handicaps -----------------------------------------------------------------------

std::optional<SetUpPosition> ShogiHandicapSetUp(QStringView name)
{
    const QStringView trimmed = name.trimmed();
    for (const Handicap& h : kHandicaps) {
        if (trimmed == QStringView(h.name)) return WithoutPieces(QString::fromLatin1(h.removed));
    }
    return std::nullopt;
}

std::optional<SetUpPosition> CsaHandicapSetUp(QStringView line)
{
    if (!line.startsWith(u"PI")) return std::nullopt;
    return WithoutPieces(line.sliced(2).trimmed());
}

// --- KIF and KI2 board diagrams ------------------------------------------------------

bool KifDiagram::TakeLine(QStringView line)
{
    for (const auto& [prefix, top] : {std::pair{u"後手の持駒：", true}, {u"上手の持駒：", true},
                                      {u"先手の持駒：", false}, {u"下手の持駒：", false}}) {
        if (line.startsWith(QStringView(prefix))) {
            (top ? topHand_ : bottomHand_) = DiagramHand(line.sliced(QStringView(prefix).size()));
            return true;
        }
    }
    if (line == u"後手番" || line == u"上手番") {
        topFirst_ = true;
        return true;
    }
    if (line == u"先手番" || line == u"下手番") {
        topFirst_ = false;
        return true;
    }
    // A row: "|" and nine cells of a mark (" " or "v") and a piece, then "|" and the rank.
    if (!line.startsWith(u'|') || line.size() < 1 + 2 * kSize + 1 || line[1 + 2 * kSize] != u'|') {
        return false;
    }
    if (rows_ == 0) board_ = kEmptyCell.Text().repeated(kSize * kSize);
    if (rows_ >= kSize) return true;
    ++rows_;
    for (int column = 1; column <= kSize; ++column) {
        const QChar mark = line[2 * column - 1];
        const Side side = mark == u'v' || mark == u'V' ? Side::Top : Side::Bottom;
        const QChar glyph = KifPieceGlyph(line[2 * column], side);
        const CellText cell = glyph.isNull() ? kEmptyCell : CellText{LetterOf(side), glyph};
        SetCellText(board_, CellNumber(Cell{column, rows_}, kSize), kSize, cell);
    }
    return true;
}

SetUpPosition KifDiagram::SetUp() const
{
    return SetUpPosition{board_, topHand_, bottomHand_, false};
}

// --- CSA position lines --------------------------------------------------------------

QChar CsaPieceGlyph(QStringView piece, bool top)
{
    static constexpr std::array<std::pair<const char16_t*, char16_t>, 14> kPieces{{
        {u"FU", u'歩'}, {u"KY", u'香'}, {u"KE", u'桂'}, {u"GI", u'銀'}, {u"KI", u'金'},
        {u"KA", u'角'}, {u"HI", u'飛'}, {u"OU", u'王'}, {u"TO", u'と'}, {u"NY", u'重'},
        {u"NK", u'令'}, {u"NG", u'全'}, {u"UM", u'馬'}, {u"RY", u'龍'},
    }};
    for (const auto& [name, glyph] : kPieces) {
        if (piece == QStringView(name)) return glyph == u'王' && top ? QChar(u'玉') : QChar(glyph);
    }
    return QChar();
}

bool CsaPosition::TakeLine(QStringView line)
{
    if (line == u"+" || line == u"-") {
        topFirst_ = line == u"-";
        return true;
    }
    if (line.size() < 2 || line[0] != u'P') return false;
    const QChar kind = line[1];
    if (kind == u'I') {
        const std::optional<SetUpPosition> setUp = CsaHandicapSetUp(line);
        if (!setUp) return false;
        board_ = setUp->position;
        taken_ = true;
        return true;
    }
    if (kind == u'+' || kind == u'-') {
        taken_ = true;
        return AddPieces(line.sliced(2), kind == u'-');
    }
    const int rank = Digit(kind);
    if (rank == 0) return false;
    taken_ = true;
    // Nine fields of three characters, file 9 first.
    for (int column = 1; column <= kSize; ++column) {
        const QStringView field = line.sliced(2).mid(qsizetype(column - 1) * 3, 3);
        CellText cell = kEmptyCell;
        if (field.size() == 3 && (field[0] == u'+' || field[0] == u'-')) {
            const bool top = field[0] == u'-';
            const QChar glyph = CsaPieceGlyph(field.sliced(1), top);
            if (!glyph.isNull()) cell = CellText{top ? kTopLetter : kBottomLetter, glyph};
        }
        SetCellText(board_, CellNumber(Cell{column, rank}, kSize), kSize, cell);
    }
    return true;
}

bool CsaPosition::AddPieces(QStringView pieces, bool top)
{
    QString& hand = top ? topHand_ : bottomHand_;
    for (qsizetype i = 0; i + 4 <= pieces.size(); i += 4) {
        const QStringView square = pieces.sliced(i, 2);
        const QStringView piece = pieces.sliced(i + 2, 2);
        if (square == u"00" && piece == u"AL") {
            // Every piece not yet on the board or in a hand, kings aside.
            QString counted;
            for (qsizetype c = 1; c < board_.size(); c += 2) counted += UnpromotedOf(board_[c]);
            counted += topHand_ + bottomHand_;
            for (const auto& [glyph, total] : {std::pair{u'飛', 2}, {u'角', 2}, {u'金', 4},
                                               {u'銀', 4}, {u'桂', 4}, {u'香', 4}, {u'歩', 18}}) {
                for (qsizetype n = counted.count(QChar(glyph)); n < total; ++n) {
                    PutInFirstFree(hand, QChar(glyph));
                }
            }
            continue;
        }
        const QChar glyph = CsaPieceGlyph(piece, top);
        if (glyph.isNull()) return false;
        if (square == u"00") {
            PutInFirstFree(hand, glyph);
            continue;
        }
        const int file = Digit(square[0]);
        const int rank = Digit(square[1]);
        if (file == 0 || rank == 0) return false;
        SetCellText(board_, SquareCell(file, rank), kSize,
                    CellText{top ? kTopLetter : kBottomLetter, glyph});
    }
    return true;
}

std::optional<SetUpPosition> CsaPosition::SetUp() const
{
    if (!taken_) return std::nullopt;
    const SetUpPosition setUp{board_, topHand_, bottomHand_, false};
    if (setUp == StandardSetUp(BoardKind::Shogi)) return std::nullopt;
    return setUp;
}

}  // namespace kv
