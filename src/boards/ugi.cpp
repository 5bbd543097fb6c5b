#include "boards/ugi.h"

#include <QList>

namespace kv {

namespace {

int LetterIndex(QChar c)
{
    if (c >= u'A' && c <= u'Z') return c.unicode() - u'A' + 1;
    if (c >= u'a' && c <= u'z') return c.unicode() - u'a' + 1;
    return 0;
}

bool IsNumber(QStringView text)
{
    if (text.isEmpty()) return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// The text after key when the line starts with it.
std::optional<QStringView> HeaderValue(QStringView line, QStringView key)
{
    if (!line.startsWith(key)) return std::nullopt;
    return line.sliced(key.size());
}

// "kaziwami,7d,,panda@.jp" -> "kaziwami 7d".
QString PlayerText(QStringView value)
{
    const QList<QStringView> fields = value.split(u',');
    QString text = fields.value(0).trimmed().toString();
    const QStringView rank = fields.value(1).trimmed();
    if (!rank.isEmpty()) text += u' ' + rank.toString();
    return text;
}

// The Lang= value of the header, read as ASCII before the text is decoded.
QString DeclaredLanguage(QByteArrayView bytes)
{
    constexpr QByteArrayView kKey("Lang=");
    const qsizetype head = std::min<qsizetype>(bytes.size(), 4096);
    const QByteArrayView start = bytes.first(head);
    qsizetype at = start.indexOf(kKey);
    if (at < 0 || (at > 0 && start[at - 1] != '\n' && start[at - 1] != '\r')) return QString();
    at += kKey.size();
    qsizetype end = at;
    while (end < head && start[end] != '\r' && start[end] != '\n') ++end;
    return QString::fromLatin1(start.sliced(at, end - at)).trimmed();
}

// A line ends at CR LF, LF or CR; calls visit for each.
template <typename Visit>
void ForEachLine(QStringView all, Visit visit)
{
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        visit(all.sliced(start, end - start));
        start = end + 1;
        if (end < all.size() && all[end] == u'\r' && start < all.size() && all[start] == u'\n')
            ++start;
    }
}

}  // namespace

std::optional<UgiDataLine> ReadUgiDataLine(QStringView line, int boardSize)
{
    const QList<QStringView> fields = line.trimmed().split(u',');
    if (fields.size() < 3) return std::nullopt;
    const QStringView point = fields[0].trimmed();
    const QStringView colour = fields[1].trimmed();
    const QStringView number = fields[2].trimmed();
    if (point.size() != 2 || LetterIndex(point[0]) == 0 || LetterIndex(point[1]) == 0)
        return std::nullopt;
    if (colour.isEmpty() || !IsNumber(number)) return std::nullopt;
    const QChar side = colour[0].toUpper();
    if (side != u'B' && side != u'W') return std::nullopt;

    const int column = LetterIndex(point[0]);
    const int row = boardSize + 1 - LetterIndex(point[1]);
    QChar columnLetter = u't';
    QChar rowLetter = u't';
    if (column >= 1 && column <= 19 && row >= 1 && row <= 19) {
        columnLetter = QChar(char16_t(u'a' + column - 1));
        rowLetter = QChar(char16_t(u'a' + row - 1));
    }
    UgiDataLine read;
    read.entry = QString(side) + columnLetter + rowLetter;
    read.handicapStone = number.toInt() == 0;
    return read;
}

ImportedGoGame ReadUgi(QByteArrayView bytes, const QString& title)
{
    ImportedGoGame game;
    game.title = title;
    game.reading.format = QStringLiteral("UGF");
    const GameText text = DecodeGameText(bytes, DeclaredLanguage(bytes));
    game.reading.encoding = text.encoding;
    if (text.problem) {
        game.problems.append(*text.problem);
        return game;
    }
    enum class Section { Header, Data, Other } section = Section::Header;
    int boardSize = 19;
    int handicapStones = 0;
    ForEachLine(text.text, [&](QStringView line) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            if (trimmed == u"[Data]")
                section = Section::Data;
            else if (trimmed == u"[Header]")
                section = Section::Header;
            else
                section = Section::Other;
            return;
        }
        if (section == Section::Data) {
            if (const std::optional<UgiDataLine> read = ReadUgiDataLine(trimmed, boardSize)) {
                if (read->handicapStone)
                    ++handicapStones;
                else
                    game.moves += read->entry;
            }
        } else if (section == Section::Header) {
            if (auto name = HeaderValue(line, u"Title=")) {
                game.title = name->toString();
            } else if (auto date = HeaderValue(line, u"Date=")) {
                game.date = date->toString();
            } else if (auto black = HeaderValue(line, u"PlayerB=")) {
                game.player1 = PlayerText(*black);
            } else if (auto white = HeaderValue(line, u"PlayerW=")) {
                game.player2 = PlayerText(*white);
            } else if (auto size = HeaderValue(line, u"Size=")) {
                bool ok = false;
                const int n = size->trimmed().toInt(&ok);
                if (ok && n >= 2 && n <= 52) boardSize = n;
            }
        }
    });
    if (handicapStones > 0)
        game.reading.skipped.append(QStringLiteral("置石 %1").arg(handicapStones));
    if (game.moves.isEmpty()) {
        game.problems.append(GameFileProblem::NoMoves);
    } else {
        game.showMoves = true;
    }
    return game;
}

}  // namespace kv
