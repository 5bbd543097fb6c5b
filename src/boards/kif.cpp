#include "boards/kif.h"

#include "boards/moves.h"
#include "boards/shogi.h"
#include "boards/shogi_start.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QDate>
#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace kv {

// --- Piece names ---------------------------------------------------------------------

namespace {

constexpr QChar kTopKing{u'玉'};
constexpr QChar kBottomKing{u'王'};
constexpr char16_t kEitherKing = u'玉';  // the glyph listed for both king names

// KIF names and the glyphs stored for them.
constexpr char16_t kNames[] = u"飛角銀桂香歩龍馬全令重と金竜圭杏玉王";
constexpr char16_t kGlyphs[] = u"飛角銀桂香歩龍馬全令重と金龍令重玉玉";
constexpr int kNameCount = int(std::size(kNames)) - 1;
static_assert(std::size(kGlyphs) == std::size(kNames));

// A table with one bucket per name: the names on move lines follow no pattern a
// search's branches could learn, a bucket costs one look.
constexpr int kBuckets = 69;

struct Bucket {
    char16_t name = 0;
    char16_t glyph = 0;
};

constexpr std::array<Bucket, kBuckets> MakeTable()
{
    std::array<Bucket, kBuckets> table{};
    for (int i = 0; i < kNameCount; ++i) table[kNames[i] % kBuckets] = {kNames[i], kGlyphs[i]};
    return table;
}

constexpr bool EveryNameHasItsBucket()
{
    const std::array<Bucket, kBuckets> table = MakeTable();
    for (int i = 0; i < kNameCount; ++i) {
        if (table[kNames[i] % kBuckets].name != kNames[i]) return false;
    }
    return true;
}
static_assert(EveryNameHasItsBucket());

constexpr std::array<Bucket, kBuckets> kTable = MakeTable();

}  // namespace

QChar KifPieceGlyph(QChar name, Side side)
{
    const Bucket& bucket = kTable[static_cast<std::size_t>(name.unicode() % kBuckets)];
    if (bucket.glyph == 0 || bucket.name != name.unicode()) return QChar();
    if (bucket.glyph == kEitherKing) return side == Side::Top ? kTopKing : kBottomKing;
    return QChar(bucket.glyph);
}

QChar PromotedOf(QChar glyph)
{
    const qsizetype i = kShogiUnpromoted.indexOf(glyph);
    return i < 0 ? glyph : kShogiPromoted[i];
}

// --- Dates ---------------------------------------------------------------------------

namespace {

// Reads the text from the front; every step leaves it unchanged when it fails.
class DateScanner {
public:
    explicit DateScanner(QStringView text) : text_(text) {}

    // 0 .. 9 for an ASCII or full-width digit, otherwise -1.
    static int DigitValue(QChar c)
    {
        if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
        if (c >= u'０' && c <= u'９') return c.unicode() - u'０';
        return -1;
    }

    // From minDigits to maxDigits digits; -1 when there are fewer than minDigits.
    int Number(int minDigits, int maxDigits)
    {
        int value = 0;
        int count = 0;
        while (count < maxDigits && at_ + count < text_.size()) {
            const int d = DigitValue(text_[at_ + count]);
            if (d < 0) break;
            value = value * 10 + d;
            ++count;
        }
        if (count < minDigits) return -1;
        at_ += count;
        return value;
    }

    bool Take(QStringView choices)
    {
        if (at_ < text_.size() && choices.contains(text_[at_])) {
            ++at_;
            return true;
        }
        return false;
    }

    void SkipSpaces()
    {
        while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
    }

    // "(水)" or "（水）": a short bracketed word such as a weekday.
    void SkipBracketed()
    {
        constexpr qsizetype kLongest = 8;
        if (at_ >= text_.size() || (text_[at_] != u'(' && text_[at_] != u'（')) return;
        for (qsizetype i = at_ + 1; i < text_.size() && i <= at_ + kLongest; ++i) {
            if (text_[i] == u')' || text_[i] == u'）') {
                at_ = i + 1;
                return;
            }
        }
    }

    qsizetype Mark() const { return at_; }
    void Reset(qsizetype mark) { at_ = mark; }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

struct Clock {
    int hour = 0;
    int minute = 0;
};

// "h:mm", "h:mm:ss" or "h時m分" (also "h時"); 00:00 when there is no readable time.
Clock ReadClock(DateScanner& s)
{
    const qsizetype mark = s.Mark();
    const int hour = s.Number(1, 2);
    if (hour >= 0 && hour <= 23) {
        if (s.Take(u":：")) {
            const int minute = s.Number(2, 2);
            if (minute >= 0 && minute <= 59) return Clock{hour, minute};
        } else if (s.Take(u"時")) {
            const qsizetype afterHour = s.Mark();
            const int minute = s.Number(1, 2);
            if (minute >= 0 && minute <= 59 && s.Take(u"分")) return Clock{hour, minute};
            s.Reset(afterHour);
            return Clock{hour, 0};
        }
    }
    s.Reset(mark);
    return Clock{};
}

}  // namespace

QString KifDateText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    DateScanner s(trimmed);
    const int year = s.Number(4, 4);
    if (year < 0 || !s.Take(u"/-.年／－")) return trimmed.toString();
    const int month = s.Number(1, 2);
    if (month < 0 || !s.Take(u"/-.月／－")) return trimmed.toString();
    const int day = s.Number(1, 2);
    if (day < 0 || !QDate::isValid(year, month, day)) return trimmed.toString();
    s.Take(u"日");
    s.SkipSpaces();
    s.SkipBracketed();
    s.SkipSpaces();
    const Clock clock = ReadClock(s);
    return QString::asprintf("%04d/%02d/%02d %02d:%02d", year, month, day, clock.hour,
                             clock.minute);
}

// --- Move lines ----------------------------------------------------------------------

namespace {

constexpr QChar kSame{u'同'};
constexpr QChar kPromote{u'成'};
constexpr QChar kNot{u'不'};

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'　'; }

QChar Digit(int d) { return QChar(char16_t(u'0' + d)); }

int AsciiDigit(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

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

bool AppendKifMoveEntry(QStringView line, Cell& lastTarget, QString& moves, bool topFirst)
{
    LineReader r(line);
    std::optional<Side> side = ReadMoveNumber(r);
    if (!side) return false;
    if (topFirst) side = *side == Side::Top ? Side::Bottom : Side::Top;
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

// --- Text and code pages -------------------------------------------------------------

namespace {

constexpr QByteArrayView kKifMagic("#KIF");
constexpr QByteArrayView kEncodingKey("encoding=");

}  // namespace

QString KifDeclaredEncoding(QByteArrayView bytes, QStringView fileName)
{
    if (bytes.startsWith(kUtf8ByteOrderMark)) bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    if (bytes.startsWith(kKifMagic)) {
        qsizetype end = bytes.indexOf('\n');
        if (end < 0) end = bytes.size();
        const QByteArray firstLine = bytes.first(end).toByteArray();
        const qsizetype at = firstLine.toLower().indexOf(kEncodingKey);
        if (at >= 0) {
            qsizetype stop = at + kEncodingKey.size();
            while (stop < firstLine.size() && firstLine[stop] > ' ') ++stop;
            const qsizetype begin = at + kEncodingKey.size();
            return QString::fromLatin1(firstLine.sliced(begin, stop - begin));
        }
    }
    if (fileName.endsWith(u".kifu", Qt::CaseInsensitive) ||
        fileName.endsWith(u".ki2u", Qt::CaseInsensitive)) {
        return QStringLiteral("UTF-8");
    }
    return QString();
}

QString KifTextProblem(GameFileProblem problem)
{
    return problem == GameFileProblem::Empty ? kKifEmptyProblem : kKifBinaryProblem;
}

// --- Reader --------------------------------------------------------------------------

namespace {

enum class HeaderField { Title, Handicap, BottomPlayer, TopPlayer, Date };

struct HeaderRule {
    QStringView prefix;
    HeaderField field;
};

constexpr HeaderRule kHeaderRules[] = {
    {u"ファイル名：", HeaderField::Title},  {u"戦型：", HeaderField::Title},
    {u"手合割：", HeaderField::Handicap},   {u"下手：", HeaderField::BottomPlayer},
    {u"先手：", HeaderField::BottomPlayer}, {u"上手：", HeaderField::TopPlayer},
    {u"後手：", HeaderField::TopPlayer},    {u"対局日：", HeaderField::Date},
    {u"開始日時：", HeaderField::Date},
};

constexpr QStringView kMovesStart = u"手数--";
constexpr QStringView kVariation = u"変化：";

}  // namespace

bool ApplyKifHeader(QStringView line, ImportedShogiGame& game)
{
    if (line.isEmpty()) return false;
    for (const HeaderRule& rule : kHeaderRules) {
        if (line[0] != rule.prefix[0] || !line.startsWith(rule.prefix)) continue;
        const QStringView rest = line.sliced(rule.prefix.size()).trimmed();
        switch (rule.field) {
        case HeaderField::Title: game.title = rest.toString(); break;
        case HeaderField::Handicap: game.handicap = rest.toString(); break;
        case HeaderField::BottomPlayer: game.bottomPlayer = rest.toString(); break;
        case HeaderField::TopPlayer: game.topPlayer = rest.toString(); break;
        case HeaderField::Date: game.date = KifDateText(rest); break;
        }
        return true;
    }
    return false;
}

namespace {

constexpr QStringView kTopHands[] = {u"後手の持駒：", u"上手の持駒："};
constexpr QStringView kBottomHands[] = {u"先手の持駒：", u"下手の持駒："};
constexpr QStringView kSidesToMove[] = {u"先手番", u"後手番", u"上手番", u"下手番"};

std::optional<QStringView> After(QStringView line, const QStringView (&prefixes)[2])
{
    for (QStringView p : prefixes) {
        if (line.startsWith(p)) return line.sliced(p.size()).trimmed();
    }
    return std::nullopt;
}

}  // namespace

bool CollectKifStartLine(QStringView line, ShogiStartLines& start)
{
    if (line.startsWith(u'|')) {
        start.diagram.append(line.toString());
    } else if (auto top = After(line, kTopHands)) {
        start.topHand = top->toString();
    } else if (auto bottom = After(line, kBottomHands)) {
        start.bottomHand = bottom->toString();
    } else if (std::find(std::begin(kSidesToMove), std::end(kSidesToMove), line) !=
               std::end(kSidesToMove)) {
        start.sideToMove = line.toString();
    } else {
        return false;
    }
    return true;
}

namespace {

// QStringView::trimmed, inline: it runs once per line.
QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace()) ++begin;
    while (end > begin && text[end - 1].isSpace()) --end;
    return text.sliced(begin, end - begin);
}

bool StartsWithMoveNumber(QStringView line)
{
    return !line.isEmpty() && line[0] >= u'1' && line[0] <= u'9';
}

// "1 ７六歩(77)": a line numbered 1 that gives a move.
bool IsFirstMoveLine(QStringView line)
{
    if (line.size() < 2 || line[0] != u'1' ||
        (line[1] != u' ' && line[1] != u'\t' && line[1] != u'　'))
        return false;
    Cell target;
    QString entry;
    return AppendKifMoveEntry(line, target, entry);
}

QString NameWithoutDirectory(const QString& fileName)
{
    return fileName.sliced(fileName.lastIndexOf(u'/') + 1);
}

}  // namespace

ImportedShogiGame ReadKif(QByteArrayView bytes, const QString& fileName)
{
    const GameText decoded = DecodeGameText(bytes, KifDeclaredEncoding(bytes, fileName));
    if (decoded.problem) return ImportedShogiGame::Refused(KifTextProblem(*decoded.problem));

    ImportedShogiGame game;
    game.reading.format = QStringLiteral("KIF");
    game.reading.encoding = decoded.encoding;
    game.title = NameWithoutDirectory(fileName);
    enum class Section { Header, Moves, Done } section = Section::Header;
    Cell lastTarget;
    int variations = 0;
    std::optional<bool> topFirst;  // known at the first move, after the start lines
    const QStringView all(decoded.text);
    // Lines end in LF or CR LF; in a file without LF (old Macintosh files) in CR.
    const QChar lineEnd = all.contains(u'\n') ? u'\n' : u'\r';
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf(lineEnd, start);
        if (end < 0) end = all.size();
        const QStringView line = Trimmed(all.sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty()) continue;

        if (StartsWithMoveNumber(line)) {
            // No header begins with a digit. Without a "手数--" line the moves begin
            // at the first line that reads as move 1.
            if (section == Section::Header && IsFirstMoveLine(line)) section = Section::Moves;
            if (section != Section::Moves) continue;
            if (!topFirst) topFirst = ShogiTopMovesFirst(game.handicap, game.start);
            AppendKifMoveEntry(line, lastTarget, game.moves, *topFirst);
        } else if (line.startsWith(kMovesStart)) {
            if (section == Section::Header) section = Section::Moves;
        } else if (line.startsWith(kVariation)) {
            section = Section::Done;
            ++variations;
        } else if (section != Section::Header || !CollectKifStartLine(line, game.start)) {
            ApplyKifHeader(line, game);
        }
    }
    if (variations > 0) game.reading.skipped.append(QStringLiteral("変化 %1").arg(variations));
    game.noMoves = game.moves.isEmpty();
    return game;
}

}  // namespace kv
