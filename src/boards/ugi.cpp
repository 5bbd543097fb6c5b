#include "boards/ugi.h"

namespace kv {

namespace {

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Moves past one or more digits at i; false when there are none.
bool SkipDigits(QStringView line, qsizetype& i)
{
    const qsizetype start = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    return i > start;
}

bool SkipComma(QStringView line, qsizetype& i)
{
    if (i >= line.size() || line[i] != u',') return false;
    ++i;
    return true;
}

// The text after key when the line starts with it.
std::optional<QString> HeaderValue(QStringView line, QStringView key)
{
    if (!line.startsWith(key)) return std::nullopt;
    return line.sliced(key.size()).toString();
}

}  // namespace

std::optional<QString> UgiMoveEntry(QStringView line)
{
    if (line.size() < 4 || !IsAsciiLetter(line[0]) || !IsAsciiLetter(line[1]) || line[2] != u',') {
        return std::nullopt;
    }
    const QChar colour = line[3].toUpper();
    if (colour != u'B' && colour != u'W') return std::nullopt;
    qsizetype i = 4;
    if (!SkipDigits(line, i) || !SkipComma(line, i) || !SkipDigits(line, i) ||
        !SkipComma(line, i) || !SkipDigits(line, i) || i != line.size()) {
        return std::nullopt;
    }
    return QString(colour) + line[0].toLower() + line[1].toLower();
}

ImportedGoGame ReadUgi(QByteArrayView bytes, const QString& title)
{
    ImportedGoGame game;
    game.title = title;
    if (const std::optional<GameFileProblem> problem = CheckGameFileBytes(bytes)) {
        game.problems.append(*problem);
        return game;
    }
    const QString text = DecodeGameFileText(bytes, ChooseGameFileEncoding(bytes));
    const QStringView all(text);
    bool inData = false;
    qsizetype start = 0;
    while (start < all.size()) {
        // A line ends at CR LF, LF or CR.
        qsizetype end = start;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') ++end;
        const QStringView line = all.sliced(start, end - start);
        start = end + 1;
        if (end < all.size() && all[end] == u'\r' && start < all.size() && all[start] == u'\n')
            ++start;

        if (line.startsWith(u"[Data]")) {
            inData = true;
        } else if (inData) {
            if (const std::optional<QString> entry = UgiMoveEntry(line)) game.moves += *entry;
        } else if (auto name = HeaderValue(line, u"Title=")) {
            game.title = *name;
        } else if (auto date = HeaderValue(line, u"Date=")) {
            game.date = *date;
        } else if (auto white = HeaderValue(line, u"PlayerW=")) {
            game.player1 = *white;
        } else if (auto black = HeaderValue(line, u"PlayerB=")) {
            game.player2 = *black;
        }
    }
    if (inData) {
        game.showMoves = true;
    } else {
        game.problems.append(GameFileProblem::NoMoves);
    }
    return game;
}

}  // namespace kv
