#include "boards/kif_reader.h"

#include "boards/kif_date.h"
#include "boards/kif_move_line.h"
#include "boards/kif_text.h"

#include <QStringView>

namespace kv {

namespace {

enum class HeaderField { Title, Handicap, BottomPlayer, TopPlayer, Date };

struct HeaderRule {
    QStringView prefix;
    HeaderField field;
};

constexpr HeaderRule kHeaderRules[] = {
    {u"ファイル名：", HeaderField::Title},   {u"戦型：", HeaderField::Title},
    {u"手合割：", HeaderField::Handicap},    {u"下手：", HeaderField::BottomPlayer},
    {u"先手：", HeaderField::BottomPlayer},  {u"上手：", HeaderField::TopPlayer},
    {u"後手：", HeaderField::TopPlayer},     {u"対局日：", HeaderField::Date},
    {u"開始日時：", HeaderField::Date},
};

constexpr QStringView kMovesStart = u"手数--";
constexpr QStringView kVariation = u"変化：";

void ApplyHeader(QStringView line, ImportedShogiGame& game)
{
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
        return;
    }
}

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

QString NameWithoutDirectory(const QString& fileName)
{
    return fileName.sliced(fileName.lastIndexOf(u'/') + 1);
}

ImportedShogiGame Problem(const QString& problem)
{
    ImportedShogiGame game;
    game.problem = problem;
    return game;
}

}  // namespace

ImportedShogiGame ReadKif(QByteArrayView bytes, const QString& fileName)
{
    // No text file in either code page holds a NUL byte; binary files nearly always do.
    if (bytes.contains('\0')) return Problem(kKifBinaryProblem);
    const QString text = DecodeKifText(bytes, fileName);
    if (QStringView(text).trimmed().isEmpty()) return Problem(kKifEmptyProblem);

    ImportedShogiGame game;
    game.title = NameWithoutDirectory(fileName);
    enum class Section { Header, Moves, Done } section = Section::Header;
    Cell lastTarget;
    const QStringView all(text);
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
            // No header begins with a digit.
            if (section != Section::Moves) continue;
            AppendKifMoveEntry(line, lastTarget, game.moves);
        } else if (line.startsWith(kMovesStart)) {
            if (section == Section::Header) section = Section::Moves;
        } else if (line.startsWith(kVariation)) {
            section = Section::Done;
        } else {
            ApplyHeader(line, game);
        }
    }
    return game;
}

}  // namespace kv
