#include "boards/ki2.h"

#include "boards/kif.h"
#include "boards/moves.h"
#include "boards/shogi.h"
#include "boards/shogi_start.h"

#include <QList>

#include <algorithm>

namespace kv {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'　'; }

bool IsSideMark(QChar c) { return c == u'▲' || c == u'△' || c == u'☗' || c == u'☖'; }

Side SideOfMark(QChar c) { return c == u'▲' || c == u'☗' ? Side::Bottom : Side::Top; }

// 1 .. 9 for a half-width or full-width digit, otherwise -1.
int FileValue(QChar c)
{
    if (c >= u'1' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'１' && c <= u'９') return c.unicode() - u'０';
    return -1;
}

int RankValue(QChar c)
{
    constexpr QStringView kRanks = u"一二三四五六七八九";
    const qsizetype i = kRanks.indexOf(c);
    return i >= 0 ? int(i) + 1 : FileValue(c);
}

QChar Digit(int d) { return QChar(char16_t(u'0' + d)); }

// Keeps the sources `keep` accepts: each word narrows the choice, and a word that fits
// none leaves no source, so the move is not found.
template <typename Keep>
void Narrow(QList<Cell>& sources, Keep keep)
{
    sources.removeIf([&](const Cell& c) { return !keep(c); });
}

}  // namespace

std::optional<QString> Ki2MoveEntry(QStringView move, Side side, const QString& position,
                                    Cell& lastTarget, const ShogiHands* hands)
{
    const auto inHand = [&](QChar glyph) {
        const qsizetype piece = kShogiHandPieces.indexOf(glyph);
        if (piece < 0) return false;
        if (!hands || !hands->known) return true;
        const std::array<int, 7>& hand = side == Side::Top ? hands->top : hands->bottom;
        return hand[std::size_t(piece)] > 0;
    };
    QString text = move.toString();
    text.removeIf([](QChar c) { return IsBlank(c); });
    qsizetype at = 0;
    const auto peek = [&](qsizetype ahead = 0) {
        return at + ahead < text.size() ? text[at + ahead] : QChar();
    };

    Cell target;
    if (peek() == u'同') {
        if (!IsOnBoard(lastTarget, 9)) return std::nullopt;
        target = lastTarget;
        ++at;
    } else {
        const int file = FileValue(peek());
        const int rank = RankValue(peek(1));
        if (file < 0 || rank < 0) return std::nullopt;
        target = Cell{10 - file, rank};
        at += 2;
        if (peek() == u'同') ++at;  // "２四同歩"
    }

    const bool writtenPromoted = peek() == u'成' && !KifPieceGlyph(peek(1), side).isNull();
    if (writtenPromoted) ++at;
    QChar glyph = KifPieceGlyph(peek(), side);
    if (glyph.isNull()) return std::nullopt;
    ++at;
    if (writtenPromoted) {
        if (!kShogiUnpromoted.contains(glyph)) return std::nullopt;
        glyph = PromotedOf(glyph);
    }

    QString words;
    while (QStringView(u"右左直上引寄行入").contains(peek())) words += text[at++];
    bool promotes = false;
    bool drop = false;
    if (peek() == u'成') {
        promotes = true;
        ++at;
    } else if (peek() == u'不' && peek(1) == u'成') {
        at += 2;
    } else if (peek() == u'生') {
        ++at;
    } else if (peek() == u'打') {
        drop = true;
        ++at;
    }
    if (at != text.size()) return std::nullopt;

    // No move lands on a piece of its own side, and no drop on any piece.
    const std::optional<CellText> onTarget = CellTextAt(position, CellNumber(target, 9), 9);
    if (!onTarget) return std::nullopt;
    const std::optional<Side> targetSide = SideOfLetter(onTarget->side);
    if (targetSide == side || (drop && targetSide)) return std::nullopt;

    std::optional<Cell> source;
    if (!drop) {
        QList<Cell> sources = ShogiSourcesOf(position, side, glyph, target);
        const int forward = side == Side::Bottom ? -1 : 1;
        // Rows towards the other side from the source to the target.
        const auto ahead = [&](const Cell& c) { return (target.row - c.row) * forward; };
        for (QChar word : words) {
            switch (word.unicode()) {
            case u'上':
            case u'行':
            case u'入': Narrow(sources, [&](const Cell& c) { return ahead(c) > 0; }); break;
            case u'引': Narrow(sources, [&](const Cell& c) { return ahead(c) < 0; }); break;
            case u'寄': Narrow(sources, [&](const Cell& c) { return ahead(c) == 0; }); break;
            case u'直':
                Narrow(sources,
                       [&](const Cell& c) { return c.column == target.column && ahead(c) > 0; });
                break;
            default: break;
            }
        }
        // Right and left as the mover sees the board: the bottom side's right is the
        // screen's right, the top side's its left.
        const bool right = words.contains(u'右');
        const bool left = words.contains(u'左');
        if ((right || left) && !sources.isEmpty()) {
            const bool screenRight = right == (side == Side::Bottom);
            int extreme = sources.first().column;
            for (const Cell& c : sources)
                extreme = screenRight ? std::max(extreme, c.column) : std::min(extreme, c.column);
            Narrow(sources, [&](const Cell& c) { return c.column == extreme; });
        }
        if (sources.size() == 1) {
            source = sources.first();
        } else if (!sources.isEmpty() || !words.isEmpty() || promotes || targetSide ||
                   !inHand(glyph)) {
            return std::nullopt;
        }
        // No piece can go there: the piece comes from the hand.
    } else if (!inHand(glyph)) {
        return std::nullopt;
    }
    if (promotes) {
        if (!kShogiUnpromoted.contains(glyph)) return std::nullopt;
        glyph = PromotedOf(glyph);
    }
    lastTarget = target;
    const QChar entry[kPieceEntryWidth] = {LetterOf(side),
                                           glyph,
                                           Digit(target.column),
                                           Digit(target.row),
                                           Digit(source ? source->column : 0),
                                           Digit(source ? source->row : 0)};
    return QString(entry, kPieceEntryWidth);
}

namespace {

QString NameWithoutDirectory(const QString& fileName)
{
    return fileName.sliced(fileName.lastIndexOf(u'/') + 1);
}

// The hand of the mover before the entry is applied: a captured piece comes in, a
// dropped one goes out.
void TakeInHand(ShogiHands& hands, Side side, const QString& position, const QString& entry)
{
    const std::optional<PieceMove> move = ParseShogiEntry(entry);
    if (!move) return;
    std::array<int, 7>& hand = hands.Of(side);
    if (!move->source) {
        const qsizetype piece = kShogiHandPieces.indexOf(move->piece.glyph);
        if (piece >= 0 && hand[std::size_t(piece)] > 0) --hand[std::size_t(piece)];
        return;
    }
    const std::optional<CellText> taken = CellTextAt(position, CellNumber(move->target, 9), 9);
    if (!taken || !SideOfLetter(taken->side)) return;
    const qsizetype piece = kShogiHandPieces.indexOf(UnpromotedOf(taken->glyph));
    if (piece >= 0) ++hand[std::size_t(piece)];
}

}  // namespace

ImportedShogiGame ReadKi2(QByteArrayView bytes, const QString& fileName)
{
    const GameText decoded = DecodeGameText(bytes, KifDeclaredEncoding(bytes, fileName));
    if (decoded.problem) return ImportedShogiGame::Refused(KifTextProblem(*decoded.problem));

    ImportedShogiGame game;
    game.reading.format = QStringLiteral("KI2");
    game.reading.encoding = decoded.encoding;
    game.title = NameWithoutDirectory(fileName);
    std::optional<QString> position;  // the board reached, from the first move on
    ShogiHands hands;
    Cell lastTarget;
    int moveNumber = 0;
    bool variation = false;
    const QStringView all(decoded.text);
    qsizetype start = 0;
    while (start < all.size() && !variation) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u'*') || line.startsWith(u'#') ||
            line.startsWith(u'&')) {
            continue;
        }
        if (line.startsWith(u"変化：")) {
            variation = true;
            game.reading.skipped.append(QStringLiteral("変化"));
            continue;
        }
        if (!IsSideMark(line[0])) {
            if (!game.moves.isEmpty()) continue;  // "まで77手で先手の勝ち" and the like
            if (!CollectKifStartLine(line, game.start)) ApplyKifHeader(line, game);
            continue;
        }
        if (!position) {
            position = ShogiStartBoard(game.handicap, game.start);
            if (!position) {
                return ImportedShogiGame::Refused(
                    QStringLiteral("開始局面 (手合割「%1」) を読めません")
                        .arg(game.handicap.trimmed()));
            }
            hands = ShogiStartHands(game.start);
        }
        // The moves of the line, each from its side mark to the next one.
        qsizetype i = 0;
        while (i < line.size()) {
            if (!IsSideMark(line[i])) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < line.size() && !IsSideMark(line[j])) ++j;
            const QStringView move = line.sliced(i + 1, j - i - 1);
            ++moveNumber;
            const Side side = SideOfMark(line[i]);
            const std::optional<QString> entry =
                Ki2MoveEntry(move, side, *position, lastTarget, &hands);
            if (!entry) {
                return ImportedShogiGame::Refused(
                    QStringLiteral("%1手目「%2」の動かす駒が見つかりません")
                        .arg(moveNumber)
                        .arg(line.sliced(i, j - i).trimmed()));
            }
            game.moves += *entry;
            TakeInHand(hands, side, *position, *entry);
            ApplyShogiEntry(*position, *entry);
            i = j;
        }
    }
    game.noMoves = game.moves.isEmpty();
    return game;
}

}  // namespace kv
