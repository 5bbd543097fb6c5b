#include "boards/shogi_start.h"

#include "boards/csa.h"
#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/shogi.h"

#include <QStringView>

#include <array>
#include <cstdlib>

namespace kv {

namespace {

constexpr int kSize = 9;

QString NoPieceRow() { return kEmptyCell.Text().repeated(kSize); }

// The cell of a square written file then rank (file 9 is column 1).
Cell SquareCell(int file, int rank) { return Cell{10 - file, rank}; }

void Put(QString& position, Cell cell, CellText text)
{
    SetCellText(position, CellNumber(cell, kSize), kSize, text);
}

void Remove(QString& position, Cell cell) { Put(position, cell, kEmptyCell); }

// --- Handicaps -------------------------------------------------------------------------

struct Handicap {
    QStringView name;
    // The squares of the top side's pieces taken off, file and rank: 11 is 1一.
    std::array<int, 10> squares;
};

constexpr Handicap kHandicaps[] = {
    {u"香落ち", {11}},
    {u"右香落ち", {91}},
    {u"角落ち", {22}},
    {u"飛車落ち", {82}},
    {u"飛落ち", {82}},
    {u"飛香落ち", {82, 11}},
    {u"二枚落ち", {82, 22}},
    {u"三枚落ち", {82, 22, 11}},
    {u"四枚落ち", {82, 22, 11, 91}},
    {u"五枚落ち", {82, 22, 11, 91, 81}},
    {u"左五枚落ち", {82, 22, 11, 91, 21}},
    {u"六枚落ち", {82, 22, 11, 91, 21, 81}},
    {u"左七枚落ち", {82, 22, 11, 91, 21, 81, 31}},
    {u"右七枚落ち", {82, 22, 11, 91, 21, 81, 71}},
    {u"八枚落ち", {82, 22, 11, 91, 21, 81, 31, 71}},
    {u"十枚落ち", {82, 22, 11, 91, 21, 81, 31, 71, 41, 61}},
};

QString Normalized(const QString& name)
{
    QString text = name;
    text.remove(u' ').remove(u'　');
    return text;
}

std::optional<QString> HandicapBoard(const QString& handicap)
{
    const QString name = Normalized(handicap);
    if (name.isEmpty() || name == u"平手") return ShogiStartPosition();
    for (const Handicap& h : kHandicaps) {
        if (name != h.name) continue;
        QString position = ShogiStartPosition();
        for (int square : h.squares) {
            if (square != 0) Remove(position, SquareCell(square / 10, square % 10));
        }
        return position;
    }
    return std::nullopt;
}

// --- KIF diagrams ----------------------------------------------------------------------

// "| ・ ・ ・ ・ ・ ・ ・v歩v玉|一": nine cells of a side mark (" " bottom, "v" top) and a
// piece name ("・" none).
std::optional<QString> DiagramBoard(const QStringList& rows)
{
    if (rows.size() != kSize) return std::nullopt;
    QString position = NoPieceRow().repeated(kSize);
    for (int r = 0; r < kSize; ++r) {
        const QString& line = rows[r];
        const qsizetype open = line.indexOf(u'|');
        if (open < 0 || line.size() < open + 1 + 2 * kSize) return std::nullopt;
        for (int c = 0; c < kSize; ++c) {
            const QChar mark = line[open + 1 + 2 * c];
            const QChar name = line[open + 2 + 2 * c];
            if (name == kEmptyGlyph) continue;
            const Side side = mark == u'v' || mark == u'V' ? Side::Top : Side::Bottom;
            const QChar glyph = KifPieceGlyph(name, side);
            if (glyph.isNull()) return std::nullopt;
            Put(position, Cell{c + 1, r + 1}, CellText{LetterOf(side), glyph});
        }
    }
    return position;
}

// --- CSA positions -----------------------------------------------------------------------

int Digit(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

std::optional<QString> CsaBoard(const QStringList& lines)
{
    QString position;
    bool rowsSeen = false;
    for (const QString& line : lines) {
        if (line.startsWith(u"PI")) {
            position = ShogiStartPosition();
            // "PI82HI22KA": the pieces taken off, square and piece.
            for (qsizetype i = 2; i + 4 <= line.size(); i += 4) {
                const int file = Digit(line[i]);
                const int rank = Digit(line[i + 1]);
                if (file < 1 || rank < 1) return std::nullopt;
                Remove(position, SquareCell(file, rank));
            }
        } else if (line.size() >= 2 && line[0] == u'P' && Digit(line[1]) >= 1) {
            if (!rowsSeen) position = NoPieceRow().repeated(kSize);
            rowsSeen = true;
            const int row = Digit(line[1]);
            for (int c = 0; c < kSize; ++c) {
                const qsizetype at = 2 + 3 * c;
                if (at + 3 > line.size()) break;
                const QStringView cell = QStringView(line).sliced(at, 3);
                if (cell[0] != u'+' && cell[0] != u'-') continue;
                const Side side = cell[0] == u'+' ? Side::Bottom : Side::Top;
                const QChar glyph = CsaPieceGlyph(cell.sliced(1), side);
                if (glyph.isNull()) return std::nullopt;
                Put(position, Cell{c + 1, row}, CellText{LetterOf(side), glyph});
            }
        } else if (line.startsWith(u"P+") || line.startsWith(u"P-")) {
            if (position.isEmpty()) position = NoPieceRow().repeated(kSize);
            const Side side = line[1] == u'+' ? Side::Bottom : Side::Top;
            // "P+5527FU00KI": pieces put on squares; 00 is the hand, not kept here.
            for (qsizetype i = 2; i + 4 <= line.size(); i += 4) {
                const int file = Digit(line[i]);
                const int rank = Digit(line[i + 1]);
                if (file < 0 || rank < 0) return std::nullopt;
                if (file == 0 && rank == 0) continue;
                const QChar glyph = CsaPieceGlyph(QStringView(line).sliced(i + 2, 2), side);
                if (file < 1 || rank < 1 || glyph.isNull()) return std::nullopt;
                Put(position, SquareCell(file, rank), CellText{LetterOf(side), glyph});
            }
        }
    }
    if (position.isEmpty()) return ShogiStartPosition();
    return position;
}

// --- Moves ---------------------------------------------------------------------------------

struct Step {
    int column;
    int forward;  // towards the other side
};

constexpr Step kGoldSteps[] = {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}};
constexpr Step kSilverSteps[] = {{0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr Step kKnightSteps[] = {{1, 2}, {-1, 2}};
constexpr Step kPawnSteps[] = {{0, 1}};
constexpr Step kKingSteps[] = {{0, 1},  {1, 1},  {-1, 1}, {1, 0},
                               {-1, 0}, {0, -1}, {1, -1}, {-1, -1}};
constexpr Step kOrthogonal[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
constexpr Step kDiagonal[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr Step kForward[] = {{0, 1}};

template <std::size_t N>
bool StepsReach(const Step (&steps)[N], int dc, int df)
{
    for (const Step& s : steps) {
        if (s.column == dc && s.forward == df) return true;
    }
    return false;
}

bool IsEmpty(const QString& position, Cell cell)
{
    const std::optional<CellText> text = CellTextAt(position, CellNumber(cell, kSize), kSize);
    return !text || !SideOfLetter(text->side).has_value();
}

// A slide along one of `directions` from source to target, every cell between empty.
template <std::size_t N>
bool SlideReaches(const Step (&directions)[N], const QString& position, Cell source, Cell target,
                  int forwardRows)
{
    const int dc = target.column - source.column;
    const int dr = target.row - source.row;
    for (const Step& d : directions) {
        const int stepRows = d.forward * forwardRows;
        for (int k = 1; k < kSize; ++k) {
            const Cell at{source.column + d.column * k, source.row + stepRows * k};
            if (!IsOnBoard(at, kSize)) break;
            if (d.column * k == dc && stepRows * k == dr) return true;
            if (!IsEmpty(position, at)) break;
        }
    }
    return false;
}

bool CanReach(const QString& position, QChar glyph, Cell source, Cell target, int forwardRows)
{
    const int dc = target.column - source.column;
    const int df = (target.row - source.row) * forwardRows;
    switch (glyph.unicode()) {
    case u'金':
    case u'と':
    case u'全':
    case u'令':
    case u'重': return StepsReach(kGoldSteps, dc, df);
    case u'銀': return StepsReach(kSilverSteps, dc, df);
    case u'桂': return StepsReach(kKnightSteps, dc, df);
    case u'歩': return StepsReach(kPawnSteps, dc, df);
    case u'玉':
    case u'王': return StepsReach(kKingSteps, dc, df);
    case u'香': return SlideReaches(kForward, position, source, target, forwardRows);
    case u'飛': return SlideReaches(kOrthogonal, position, source, target, forwardRows);
    case u'角': return SlideReaches(kDiagonal, position, source, target, forwardRows);
    case u'龍':
        return StepsReach(kKingSteps, dc, df) ||
               SlideReaches(kOrthogonal, position, source, target, forwardRows);
    case u'馬':
        return StepsReach(kKingSteps, dc, df) ||
               SlideReaches(kDiagonal, position, source, target, forwardRows);
    default: return false;
    }
}

// "十七", "四", "" (one): the count after a piece name; -1 when it is none.
int KanjiCount(QStringView text)
{
    if (text.isEmpty()) return 1;
    constexpr QStringView kDigits = u"一二三四五六七八九";
    int value = 0;
    qsizetype i = 0;
    if (text[0] == u'十') {
        value = 10;
        i = 1;
    } else if (text.size() >= 2 && text[1] == u'十' && kDigits.indexOf(text[0]) >= 0) {
        value = int(kDigits.indexOf(text[0]) + 1) * 10;
        i = 2;
    }
    if (i < text.size()) {
        const qsizetype d = kDigits.indexOf(text[i]);
        if (d < 0 || i + 1 != text.size()) return -1;
        value += int(d) + 1;
    }
    return value;
}

bool ReadKifHand(const QString& text, std::array<int, 7>& hand)
{
    QString t = text;
    t.replace(u'　', u' ');
    for (const QString& word : t.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"なし") continue;
        const qsizetype piece = kShogiHandPieces.indexOf(word[0]);
        const int count = KanjiCount(QStringView(word).sliced(1));
        if (piece < 0 || count < 0) return false;
        hand[std::size_t(piece)] += count;
    }
    return true;
}

}  // namespace

bool ShogiTopMovesFirst(const QString& handicap, const ShogiStartLines& start)
{
    const QString& side = start.sideToMove;
    if (side == u"後手番" || side == u"上手番" || side == u"-") return true;
    if (!side.isEmpty()) return false;
    const QString name = Normalized(handicap);
    return !name.isEmpty() && name != u"平手" && HandicapBoard(handicap).has_value();
}

std::optional<SetUpPosition> ShogiStartSetUp(const QString& handicap, const ShogiStartLines& start)
{
    const std::optional<QString> board = ShogiStartBoard(handicap, start);
    if (!board) return std::nullopt;
    const ShogiHands counted = ShogiStartHands(start);
    SetUpPosition setUp{*board, QString(kHandSlots, kEmptyGlyph), QString(kHandSlots, kEmptyGlyph),
                        false};
    const auto fill = [](QString& hand, const std::array<int, 7>& counts) {
        int slot = 0;
        for (std::size_t piece = 0; piece < counts.size(); ++piece) {
            for (int n = 0; n < counts[piece] && slot < kHandSlots; ++n) {
                hand[slot++] = kShogiHandPieces[qsizetype(piece)];
            }
        }
    };
    fill(setUp.topHand, counted.top);
    fill(setUp.bottomHand, counted.bottom);
    // "P+00AL", "P-00AL": the rest of the pieces go to that side.
    for (const QString& line : start.csa) {
        if ((!line.startsWith(u"P+") && !line.startsWith(u"P-")) || !line.contains(u"00AL"))
            continue;
        const bool top = line[1] == u'-';
        std::array<int, 7> rest = {2, 2, 4, 4, 4, 4, 18};
        const auto count = [&](QChar glyph) {
            const qsizetype piece = kShogiHandPieces.indexOf(UnpromotedOf(glyph));
            if (piece >= 0 && rest[std::size_t(piece)] > 0) --rest[std::size_t(piece)];
        };
        for (qsizetype i = 1; i < setUp.position.size(); i += 2) count(setUp.position[i]);
        for (const std::array<int, 7>& hand : {counted.top, counted.bottom}) {
            for (std::size_t piece = 0; piece < hand.size(); ++piece) {
                for (int n = 0; n < hand[piece]; ++n) count(kShogiHandPieces[qsizetype(piece)]);
            }
        }
        std::array<int, 7> own = top ? counted.top : counted.bottom;
        for (std::size_t piece = 0; piece < own.size(); ++piece) own[piece] += rest[piece];
        fill(top ? setUp.topHand : setUp.bottomHand, own);
    }
    if (setUp == StandardSetUp(BoardKind::Shogi)) return std::nullopt;
    return setUp;
}

ShogiHands ShogiStartHands(const ShogiStartLines& start)
{
    ShogiHands hands;
    if (!ReadKifHand(start.topHand, hands.top) || !ReadKifHand(start.bottomHand, hands.bottom))
        hands.known = false;
    for (const QString& line : start.csa) {
        if (!line.startsWith(u"P+") && !line.startsWith(u"P-")) continue;
        std::array<int, 7>& hand = hands.Of(line[1] == u'+' ? Side::Bottom : Side::Top);
        for (qsizetype i = 2; i + 4 <= line.size(); i += 4) {
            if (line[i] != u'0' || line[i + 1] != u'0') continue;
            const QChar glyph = CsaPieceGlyph(QStringView(line).sliced(i + 2, 2), Side::Bottom);
            const qsizetype piece = kShogiHandPieces.indexOf(glyph);
            if (piece < 0)
                hands.known = false;  // "00AL" and the like
            else
                ++hand[std::size_t(piece)];
        }
    }
    return hands;
}

std::optional<QString> ShogiStartBoard(const QString& handicap, const ShogiStartLines& start)
{
    if (!start.csa.isEmpty()) return CsaBoard(start.csa);
    if (!start.diagram.isEmpty()) return DiagramBoard(start.diagram);
    return HandicapBoard(handicap);
}

QList<Cell> ShogiSourcesOf(const QString& position, Side side, QChar glyph, Cell target)
{
    QList<Cell> sources;
    if (!IsOnBoard(target, kSize)) return sources;
    const QChar letter = LetterOf(side);
    const int forwardRows = side == Side::Bottom ? -1 : 1;
    for (int k = 1; k <= kSize * kSize; ++k) {
        const std::optional<CellText> text = CellTextAt(position, k, kSize);
        if (!text || text->side != letter || text->glyph != glyph) continue;
        const Cell source = CellOfNumber(k, kSize);
        if (source == target) continue;
        if (CanReach(position, glyph, source, target, forwardRows)) sources.append(source);
    }
    return sources;
}

void ApplyShogiEntry(QString& position, QStringView entry)
{
    const std::optional<PieceMove> move = ParseShogiEntry(entry);
    if (!move) return;
    if (move->source) Remove(position, *move->source);
    Put(position, move->target, move->piece);
}

}  // namespace kv
