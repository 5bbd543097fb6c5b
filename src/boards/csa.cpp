#include "boards/csa.h"

#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/positions.h"
#include "platform/code_page.h"

#include <array>
#include <iterator>

namespace kv {

namespace {

constexpr std::array<QStringView, 14> kCodes = {u"FU", u"KY", u"KE", u"GI", u"KI", u"KA", u"HI",
                                                u"OU", u"TO", u"NY", u"NK", u"NG", u"UM", u"RY"};
constexpr char16_t kGlyphs[] = u"歩香桂銀金角飛玉と重令全馬龍";
static_assert(std::size(kGlyphs) - 1 == kCodes.size());

int Digit(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

QChar EntryDigit(int d) { return QChar(char16_t(u'0' + d)); }

}  // namespace

QChar CsaPieceGlyph(QStringView code, Side side)
{
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (code != kCodes[i]) continue;
        if (kGlyphs[i] == u'玉') return side == Side::Top ? QChar(u'玉') : QChar(u'王');
        return QChar(kGlyphs[i]);
    }
    return QChar();
}

QString CsaMoveEntry(QStringView statement)
{
    if (statement.size() < 7 || (statement[0] != u'+' && statement[0] != u'-')) return QString();
    const Side side = statement[0] == u'+' ? Side::Bottom : Side::Top;
    const int fromFile = Digit(statement[1]);
    const int fromRank = Digit(statement[2]);
    const int toFile = Digit(statement[3]);
    const int toRank = Digit(statement[4]);
    if (toFile < 1 || toRank < 1 || fromFile < 0 || fromRank < 0) return QString();
    const bool drop = fromFile == 0 && fromRank == 0;
    if (!drop && (fromFile < 1 || fromRank < 1)) return QString();
    const QChar glyph = CsaPieceGlyph(statement.sliced(5, 2), side);
    if (glyph.isNull()) return QString();
    const int fromColumn = drop ? 0 : 10 - fromFile;
    const QChar entry[kPieceEntryWidth] = {
        LetterOf(side),          glyph,
        EntryDigit(10 - toFile), EntryDigit(toRank),
        EntryDigit(fromColumn),  EntryDigit(drop ? 0 : fromRank)};
    return QString(entry, kPieceEntryWidth);
}

bool IsCsaPositionLine(QStringView line)
{
    if (line.size() < 2 || line[0] != u'P') return false;
    const QChar kind = line[1];
    if (kind == u'I') return line.size() == 2 || Digit(line[2]) >= 0;
    if (kind == u'+' || kind == u'-') return line.size() >= 6 && Digit(line[2]) >= 0;
    return Digit(kind) >= 1 && line.size() >= 5 &&
           (line[2] == u' ' || line[2] == u'+' || line[2] == u'-');
}

namespace {

// "'encoding=UTF-8" on one of the first lines.
QString CsaDeclaredEncoding(QByteArrayView bytes)
{
    constexpr QByteArrayView kKey("'encoding=");
    if (bytes.startsWith(kUtf8ByteOrderMark)) bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 1024));
    const qsizetype at = head.indexOf(kKey);
    if (at < 0 || (at > 0 && head[at - 1] != '\n')) return QString();
    qsizetype end = at + kKey.size();
    while (end < head.size() && head[end] > ' ') ++end;
    return QString::fromLatin1(head.sliced(at + kKey.size(), end - at - kKey.size()));
}

QString NameWithoutDirectory(const QString& fileName)
{
    return fileName.sliced(fileName.lastIndexOf(u'/') + 1);
}

}  // namespace

ImportedShogiGame ReadCsa(QByteArrayView bytes, const QString& fileName)
{
    const GameText decoded = DecodeGameText(bytes, CsaDeclaredEncoding(bytes));
    if (decoded.problem) {
        ImportedShogiGame refused;
        refused.problem = KifTextProblem(*decoded.problem);
        return refused;
    }
    ImportedShogiGame game;
    game.reading.format = QStringLiteral("CSA");
    game.reading.encoding = decoded.encoding;
    game.title = NameWithoutDirectory(fileName);
    int unread = 0;
    bool ended = false;
    const QStringView all(decoded.text);
    qsizetype start = 0;
    while (start < all.size() && !ended) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u'\'')) continue;
        // Name, position and information lines hold commas of their own.
        if (line.startsWith(u"N+")) {
            game.bottomPlayer = line.sliced(2).trimmed().toString();
            continue;
        }
        if (line.startsWith(u"N-")) {
            game.topPlayer = line.sliced(2).trimmed().toString();
            continue;
        }
        if (line.startsWith(u'$')) {
            if (line.startsWith(u"$EVENT:")) {
                game.title = line.sliced(7).trimmed().toString();
            } else if (line.startsWith(u"$START_TIME:")) {
                game.date = KifDateText(line.sliced(12));
            }
            continue;
        }
        if (IsCsaPositionLine(line)) {
            if (game.moves.isEmpty()) game.start.csa.append(line.toString());
            continue;
        }
        for (QStringView statement : line.split(u',')) {
            statement = statement.trimmed();
            if (statement == u"/") {
                ended = true;  // a second game follows
                break;
            }
            if (statement == u"+" || statement == u"-") {
                if (game.moves.isEmpty()) game.start.sideToMove = statement.toString();
            } else if (statement.startsWith(u'+') || statement.startsWith(u'-')) {
                const QString entry = CsaMoveEntry(statement);
                if (entry.isEmpty())
                    ++unread;
                else
                    game.moves += entry;
            } else if (!statement.startsWith(u'T') && !statement.startsWith(u'%') &&
                       !statement.startsWith(u'V') && !statement.startsWith(u'\'')) {
                ++unread;
            }
        }
    }
    if (unread > 0) game.reading.skipped.append(QStringLiteral("読めない行 %1").arg(unread));
    game.noMoves = game.moves.isEmpty();
    return game;
}

}  // namespace kv
