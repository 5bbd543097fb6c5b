#include "boards/sgf.h"

#include "boards/go.h"
#include "boards/setup.h"
#include "platform/code_page.h"

#include <QByteArray>

#include <algorithm>

#include <vector>

namespace kv {

QString SgfValueText(QStringView value)
{
    QString text;
    text.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = value[i];
        if (c == u'\\') {
            if (++i >= n) break;
            c = value[i];
            if (c == u'\r' || c == u'\n') {
                // A soft line break: "\" and the break (CR LF or LF CR as one) vanish.
                if (i + 1 < n && (value[i + 1] == u'\r' || value[i + 1] == u'\n') &&
                    value[i + 1] != c) {
                    ++i;
                }
                continue;
            }
        } else if (c == u'\r' || c == u'\n') {
            continue;
        }
        text += c;
    }
    return text;
}

// --- Game tree -----------------------------------------------------------------------

namespace {

// One open tree: where its own moves begin in the path, and whether a sub-tree has
// been closed since its last move.
struct Frame {
    std::size_t start = 0;
    bool subtreeRead = false;
};

bool IsLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

class TreeReader {
public:
    TreeReader(ImportedGoGame& game, qsizetype keepLeaves) : game_(game), keep_(keepLeaves)
    {
        frames_.push_back(Frame{});  // the text outside every tree
    }

    bool Open()
    {
        frames_.push_back(Frame{path_.size(), false});
        return true;
    }

    bool Close()
    {
        if (frames_.size() == 1) return false;  // the ")" closes no "("
        const Frame frame = frames_.back();
        frames_.pop_back();
        if (!frame.subtreeRead) {
            ++reading_.leafCount;
            if (reading_.leaves.size() < keep_)
                reading_.leaves.append(QString(path_.data(), qsizetype(path_.size())));
        }
        path_.resize(frame.start);
        if (frames_.size() == 1) return false;  // the first game tree is complete
        frames_.back().subtreeRead = true;
        return true;
    }

    bool Property(std::string_view name, QStringView value, int index)
    {
        if (frames_.size() == 1) return true;  // outside every tree
        if (reading_.leafCount == 0 && IsSetUp(name)) {
            // On the main line: until the first leaf closes, every node read is on it.
            if (path_.empty()) {
                SetUp(name, value);
                return true;
            }
            // Later, PL and HA tell nothing of the start (writers put PL on any node).
            if (name == "PL" || name == "HA") return true;
            // Stones put or taken off in the middle of the game: the main line ends
            // before them, and the reading says at which move.
            reading_.setUpAfter = int(path_.size() / 3);
            ++reading_.leafCount;
            reading_.leaves.append(QString(path_.data(), qsizetype(path_.size())));
            return false;
        }
        if (name == "B" || name == "W") {
            if (index == 0) AddMove(QChar(char16_t(name[0])), value);
        } else if (index == 0) {
            SetField(name, value);
        }
        return true;
    }

    // Closes the trees the end of the text left open.
    void Finish()
    {
        while (frames_.size() > 1 && Close()) {}
    }

    SgfReading Take() { return std::move(reading_); }

    // The start field of the set-up read: the stones of AB, AW and AE before the first
    // move, White first as PL says or, without PL, when a handicap (HA 2 or more) or
    // the first move is White's. Empty for an empty board with Black first.
    QString StartField() const
    {
        bool whiteFirst = false;
        if (!playerToMove_.isEmpty()) {
            whiteFirst = playerToMove_ == u"W";
        } else if (!reading_.leaves.isEmpty() && !reading_.leaves.first().isEmpty()) {
            whiteFirst = reading_.leaves.first().front() == u'W';
        } else {
            whiteFirst = handicap_ >= 2;
        }
        return SetUpText(BoardKind::Go, SetUpPosition{board_, {}, {}, whiteFirst});
    }

private:
    static bool IsSetUp(std::string_view name)
    {
        return name == "AB" || name == "AW" || name == "AE" || name == "PL" || name == "HA";
    }

    // AB, AW, AE: a point "pd" or a rectangle of points "pd:qf" (FF[4] compressed lists);
    // values of other forms put nothing. PL: the player to move. HA: the handicap.
    void SetUp(std::string_view name, QStringView value)
    {
        const QString text = SgfValueText(value).trimmed();
        if (name == "PL") {
            playerToMove_ = text.toUpper().left(1);
            return;
        }
        if (name == "HA") {
            handicap_ = text.toInt();
            return;
        }
        const QChar stone = name == "AB" ? kBlackStone : name == "AW" ? kWhiteStone : kNoStone;
        const auto coordinate = [](QChar c) {
            return c >= u'a' && c <= u's' ? c.unicode() - u'a' + 1 : 0;
        };
        if (text.size() != 2 && !(text.size() == 5 && text[2] == u':')) return;
        const QChar last1 = text.size() == 5 ? text[3] : text[0];
        const QChar last2 = text.size() == 5 ? text[4] : text[1];
        const int c1 = coordinate(text[0]), r1 = coordinate(text[1]);
        const int c2 = coordinate(last1), r2 = coordinate(last2);
        if (c1 == 0 || r1 == 0 || c2 == 0 || r2 == 0) return;
        for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r) {
            for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
                board_[(r - 1) * 19 + c - 1] = stone;
            }
        }
    }

    QString board_ = EmptyGoPosition();
    QString playerToMove_;
    int handicap_ = 0;

    void AddMove(QChar colour, QStringView value)
    {
        frames_.back().subtreeRead = false;
        QChar column = u't';
        QChar row = u't';
        const QString text = value.size() == 2 ? value.toString() : SgfValueText(value);
        if (text.size() >= 2 && IsLetter(text[0]) && IsLetter(text[1])) {
            column = text[0];
            row = text[1];
        }
        path_.push_back(colour);
        path_.push_back(column);
        path_.push_back(row);
    }

    void SetField(std::string_view name, QStringView value)
    {
        if (name == "EV") {
            game_.title = SgfValueText(value);
        } else if (name == "RO") {
            game_.title += u' ' + SgfValueText(value);
        } else if (name == "RE" || name == "GC") {
            game_.commentary += SgfValueText(value);
        } else if (name == "DT") {
            game_.date = SgfValueText(value);
        } else if (name == "PB") {
            game_.player1 = SgfValueText(value);
        } else if (name == "PW") {
            game_.player2 = SgfValueText(value);
        } else if (name == "BR") {
            game_.player1 += u' ' + SgfValueText(value);
        } else if (name == "WR") {
            game_.player2 += u' ' + SgfValueText(value);
        }
    }

    ImportedGoGame& game_;
    const qsizetype keep_;
    std::vector<Frame> frames_;
    std::vector<QChar> path_;  // the moves from the start to the current node
    SgfReading reading_;
};

}  // namespace

SgfReading ParseSgf(QStringView text, ImportedGoGame& game, qsizetype keepLeaves)
{
    TreeReader reader(game, keepLeaves);
    const bool endedInText = !ScanSgf(text, reader);
    if (!endedInText) reader.Finish();
    game.start = reader.StartField();
    SgfReading reading = reader.Take();
    reading.endedInText = endedInText;
    return reading;
}

// --- Reader --------------------------------------------------------------------------

namespace {

// Finds a CA property before the first move.
class CharsetScan {
public:
    bool Open() { return true; }
    bool Close() { return true; }
    bool Property(std::string_view name, QStringView value, int)
    {
        if (name == "B" || name == "W") return false;
        if (name != "CA") return true;
        charset_ = SgfValueText(value).trimmed();
        return false;
    }
    const QString& charset() const { return charset_; }

private:
    QString charset_;
};

bool IsLetterByte(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the reading of the first game tree ends, found on the bytes as ScanSgf finds it
// on the text: just after the ")" that closes the first tree or closes no "(", or the
// size when there is none. "(" and ")" are never the second byte of a CP932 character,
// but "[", "\", "]" and letters are: with cp932, a lead byte and the byte after it are
// one character. (A lead byte that CP932 does not pair with the byte after it decodes
// alone; the reading of the decoded head tells whether the end found held.)
qsizetype SgfFirstTreeEnd(QByteArrayView bytes, bool cp932)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const auto width = [&](qsizetype i) -> qsizetype {
        return cp932 && IsCp932LeadByte(p[i]) && i + 1 < n ? 2 : 1;
    };
    const auto skipSpace = [&](qsizetype i) {
        while (i < n && p[i] <= 0x20) ++i;
        return i;
    };
    qsizetype depth = 0;
    qsizetype pos = 0;
    while (pos < n) {
        const unsigned char c = p[pos];
        if (c == '(') {
            ++depth;
            ++pos;
            continue;
        }
        if (c == ')') {
            ++pos;
            if (depth == 0 || --depth == 0) return pos;
            continue;
        }
        if (!IsLetterByte(c)) {
            pos += width(pos);
            continue;
        }
        while (pos < n && IsLetterByte(p[pos])) ++pos;
        for (qsizetype open = skipSpace(pos); open < n && p[open] == '['; open = skipSpace(pos)) {
            qsizetype close = open + 1;
            while (close < n && p[close] != ']') {
                if (p[close] == '\\' && ++close >= n) break;
                close += width(close);
            }
            if (close >= n) return n;  // the value is cut short by the end
            pos = close + 1;
        }
    }
    return n;
}

}  // namespace

QString SgfDeclaredCharset(QByteArrayView bytes)
{
    // Only the head of the file: the root node, where CA stands, comes first.
    constexpr qsizetype kHead = 64 * 1024;
    CharsetScan scan;
    ScanSgf(QString::fromLatin1(bytes.first(std::min(bytes.size(), kHead))), scan);
    return scan.charset();
}

namespace {

// What the imported game keeps of the reading of its first tree.
ImportedGoGame Finish(ImportedGoGame game, const SgfReading& reading)
{
    if (!reading.leaves.isEmpty()) game.moves = reading.leaves.first();
    game.setUpAfter = reading.setUpAfter;
    if (reading.setUpAfter >= 0) {
        game.reading.skipped.append(
            QStringLiteral("%1手目の後の石の配置替えから先").arg(reading.setUpAfter));
    }
    if (reading.leafCount > 1) {
        game.reading.skipped.append(QStringLiteral("変化 %1").arg(reading.leafCount - 1));
    }
    if (game.moves.isEmpty()) game.problems.append(GameFileProblem::NoMoves);
    return game;
}

ImportedGoGame EmptyGame(const QString& title)
{
    ImportedGoGame game;
    game.title = title;
    game.reading.format = QStringLiteral("SGF");
    return game;
}

}  // namespace

ImportedGoGame ReadSgf(QByteArrayView bytes, const QString& title)
{
    ImportedGoGame game = EmptyGame(title);
    const GameTextCoding coding = ChooseGameTextCoding(bytes, SgfDeclaredCharset(bytes));
    game.reading.encoding = coding.encoding;
    if (!coding.problem && coding.units != GameTextUnits::Decoded) {
        const qsizetype end =
            coding.bodyStart +
            SgfFirstTreeEnd(bytes.sliced(coding.bodyStart), coding.units == GameTextUnits::Cp932);
        if (end < bytes.size()) {
            // The head ends with ")", a character of its own: its text is the beginning of
            // the whole text, and a reading that ends within it is the reading of the whole.
            const SgfReading reading = ParseSgf(DecodeGameTextHead(bytes, coding, end), game, 1);
            if (reading.endedInText) return Finish(std::move(game), reading);
        }
    }
    return ReadSgfWholeText(bytes, title);
}

ImportedGoGame ReadSgfWholeText(QByteArrayView bytes, const QString& title)
{
    ImportedGoGame game = EmptyGame(title);
    const GameText text = DecodeGameText(bytes, SgfDeclaredCharset(bytes));
    game.reading.encoding = text.encoding;
    if (text.problem) {
        game.problems.append(*text.problem);
        return game;
    }
    const SgfReading reading = ParseSgf(text.text, game, 1);
    return Finish(std::move(game), reading);
}

}  // namespace kv
