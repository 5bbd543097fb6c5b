#include "boards/game_file.h"

#include "boards/csa.h"
#include "boards/ki2.h"
#include "boards/kif.h"
#include "boards/sgf.h"
#include "boards/ugi.h"
#include "platform/paths.h"

#include <algorithm>

namespace kv {

// --- Problems ------------------------------------------------------------------------

QString GameFileProblemMessage(GameFileProblem problem, const QString& path)
{
    const QString quoted = QStringLiteral("「") + FileNameOf(path) + QStringLiteral("」");
    switch (problem) {
    case GameFileProblem::Empty: return quoted + QStringLiteral("は空のファイルです");
    case GameFileProblem::Binary:
        return quoted + QStringLiteral("はテキストファイルではないため読み込めません");
    case GameFileProblem::NoMoves: return quoted + QStringLiteral("には棋譜の手順がありません");
    case GameFileProblem::NotGoGame:
        return quoted + QStringLiteral("は囲碁の棋譜ファイル (SGF, UGF) ではありません");
    }
    return quoted + QStringLiteral("を読み込めません");
}

// --- Choosing the reader -------------------------------------------------------------

namespace {

QString Extension(const QString& path)
{
    const QString name = FileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.sliced(dot + 1).toLower();
}

// The head of the file as text, enough to tell a format by.
QString Head(QByteArrayView bytes)
{
    constexpr qsizetype kHead = 8 * 1024;
    return DecodeGameText(bytes.first(std::min(bytes.size(), kHead))).text;
}

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// The lines of text, spaces at both ends removed, until `visit` returns true.
template <typename Visit>
bool AnyLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !IsLineBreak(text[end])) ++end;
        if (visit(text.sliced(start, end - start).trimmed())) return true;
        start = end + 1;
    }
    return false;
}

bool LooksLikeSgf(QStringView head)
{
    const QStringView t = head.trimmed();
    if (!t.startsWith(u'(')) return false;
    const QStringView rest = t.sliced(1).trimmed();
    return rest.startsWith(u';');
}

bool LooksLikeUgf(QStringView head)
{
    return AnyLine(head, [](QStringView line) { return line == u"[Header]"; });
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// "+7776FU", "-3334FU": a CSA move.
bool IsCsaMoveLine(QStringView line)
{
    if (line.size() < 7 || (line[0] != u'+' && line[0] != u'-')) return false;
    for (int i = 1; i <= 4; ++i) {
        if (!IsAsciiDigit(line[i])) return false;
    }
    return line[5] >= u'A' && line[5] <= u'Z' && line[6] >= u'A' && line[6] <= u'Z';
}

bool LooksLikeCsa(QStringView head)
{
    return AnyLine(head, [](QStringView line) {
        return line.startsWith(u"V2.") || line.startsWith(u"N+") || line.startsWith(u"N-") ||
               IsCsaPositionLine(line) || IsCsaMoveLine(line);
    });
}

bool LooksLikeKi2(QStringView head)
{
    bool kif = false;
    const bool ki2 = AnyLine(head, [&kif](QStringView line) {
        if (line.startsWith(u"手数") || (!line.isEmpty() && IsAsciiDigit(line[0]))) {
            kif = true;
            return true;
        }
        return line.startsWith(u'▲') || line.startsWith(u'△') || line.startsWith(u'☗') ||
               line.startsWith(u'☖');
    });
    return ki2 && !kif;
}

}  // namespace

GoFileFormat GoFileFormatOf(const QString& path, QByteArrayView bytes)
{
    const QString extension = Extension(path);
    if (extension == u"sgf") return GoFileFormat::Sgf;
    if (extension == u"ugf" || extension == u"ugi") return GoFileFormat::Ugi;
    const QString head = Head(bytes);
    if (LooksLikeSgf(head)) return GoFileFormat::Sgf;
    if (LooksLikeUgf(head)) return GoFileFormat::Ugi;
    return GoFileFormat::None;
}

ShogiFileFormat ShogiFileFormatOf(const QString& path, QByteArrayView bytes)
{
    const QString extension = Extension(path);
    if (extension == u"kif" || extension == u"kifu") return ShogiFileFormat::Kif;
    if (extension == u"ki2" || extension == u"ki2u") return ShogiFileFormat::Ki2;
    if (extension == u"csa") return ShogiFileFormat::Csa;
    const QString head = Head(bytes);
    if (LooksLikeKi2(head)) return ShogiFileFormat::Ki2;
    if (LooksLikeCsa(head)) return ShogiFileFormat::Csa;
    return ShogiFileFormat::Kif;
}

QString GoImportTitle(const QString& path)
{
    const QString name = FileNameOf(path);
    return name.left(std::max<qsizetype>(0, name.size() - 4));
}

ImportedGoGame ReadGoGameFile(const QString& path, QByteArrayView bytes)
{
    const QString title = GoImportTitle(path);
    switch (GoFileFormatOf(path, bytes)) {
    case GoFileFormat::Sgf: return ReadSgf(bytes, title);
    case GoFileFormat::Ugi: return ReadUgi(bytes, title);
    case GoFileFormat::None: break;
    }
    ImportedGoGame game;
    game.title = title;
    const GameText text = DecodeGameText(bytes.first(std::min<qsizetype>(bytes.size(), 8192)));
    game.problems.append(text.problem.value_or(GameFileProblem::NotGoGame));
    return game;
}

ImportedShogiGame ReadShogiGameFile(const QString& path, QByteArrayView bytes)
{
    switch (ShogiFileFormatOf(path, bytes)) {
    case ShogiFileFormat::Kif: return ReadKif(bytes, path);
    case ShogiFileFormat::Ki2: return ReadKi2(bytes, path);
    case ShogiFileFormat::Csa: return ReadCsa(bytes, path);
    }
    return ReadKif(bytes, path);
}

}  // namespace kv
