#include "records/game_file_card.h"

#include "boards/game_file.h"
#include "boards/kif.h"
#include "platform/paths.h"
#include "platform/safe_files.h"
#include "records/imported_card.h"

#include <QFileInfo>

namespace kv {

namespace {

// The whole file, or the message why it cannot be had.
QString ReadGameFileBytes(const QString& path, QByteArray* bytes)
{
    const FileReadResult read = ReadRegularFile(path, kMaxGameFileBytes, bytes);
    if (read.missing) return GameFileMissingMessage(path);
    if (read.ok) return QString();
    const QFileInfo info(path);
    // Also a file that grows past the limit while it is read.
    if (info.isFile() && info.size() > kMaxGameFileBytes) {
        return CannotReadGameFileMessage(path, QStringLiteral("棋譜のファイルとしては大きすぎます"));
    }
    return CannotReadGameFileMessage(path, read.reason);
}

GameFileCard GoCard(const QString& path, const QByteArray& bytes, const QString& category)
{
    const ImportedGoGame game = ReadGoGameFile(path, bytes);
    GameFileCard result;
    if (!game.problems.isEmpty()) {
        result.problem = GameFileProblemMessage(game.problems.first(), path);
        return result;
    }
    result.card = ImportedCard(game, category);
    result.showMoves = game.showMoves;
    return result;
}

GameFileCard ShogiCard(const QString& path, const QByteArray& bytes, const QString& category)
{
    const ImportedShogiGame game = ReadKif(bytes, path);
    GameFileCard result;
    if (!game.ok()) {
        result.problem = GameFileNamedProblem(path, game.problem);
        return result;
    }
    result.card = ImportedCard(game, category);
    return result;
}

GameFileCard Problem(const QString& problem)
{
    GameFileCard result;
    result.problem = problem;
    return result;
}

}  // namespace

QString GameFileMissingMessage(const QString& path)
{
    return QStringLiteral("ファイル「%1」が見つかりません").arg(path);
}

QString CannotReadGameFileMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("ファイル「%1」を読めません: %2").arg(path, reason);
}

QString GameFileNamedProblem(const QString& path, const QString& problem)
{
    return QStringLiteral("「%1」を読み込めません。%2").arg(FileNameOf(path), problem);
}

GameFileCard ReadGameFileCard(GameType game, const QString& path, const QString& category)
{
    if (game == GameType::Chess) return Problem(kChessNoImportMessage);
    QByteArray bytes;
    if (const QString error = ReadGameFileBytes(path, &bytes); !error.isEmpty()) return Problem(error);
    return game == GameType::Go ? GoCard(path, bytes, category) : ShogiCard(path, bytes, category);
}

}  // namespace kv
