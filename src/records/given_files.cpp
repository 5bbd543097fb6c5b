#include "records/given_files.h"

#include "records/import_game.h"

#include <QFileInfo>

namespace kv {

std::optional<GameType> GameOfRecordFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"sgf" || suffix == u"ugf" || suffix == u"ugi") return GameType::Go;
    if (suffix == u"kif" || suffix == u"kifu" || suffix == u"ki2" || suffix == u"csa") {
        return GameType::Shogi;
    }
    return std::nullopt;
}

bool IsCardFileName(const QString& path)
{
    return QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0;
}

QString OnlyFirstFileMessage(const QString& first)
{
    return QStringLiteral("ファイルは一つずつ渡してください。「") + first +
           QStringLiteral("」を読み込みます");
}

QString FolderGivenMessage(const QString& path)
{
    return QStringLiteral("「") + path +
           QStringLiteral("」はフォルダです。ファイルを渡してください");
}

QString NothingAtPathMessage(const QString& path)
{
    return QStringLiteral("「") + path + QStringLiteral("」が見つかりません");
}

QString NotForThisGameMessage(const QString& path, GameType game)
{
    return QStringLiteral("「") + path + QStringLiteral("」は") + NamesOf(game).caption +
           QStringLiteral("の棋譜ではありません");
}

QString NotATakenFileMessage(const QString& path)
{
    return QStringLiteral("「") + path +
           QStringLiteral(
               "」は読み込めません。棋譜ファイルかカードのデータファイルを渡してください");
}

bool TakeGivenFiles(RecordWindowState& state, AppEnvironment& env, const QStringList& paths,
                    RecordUi& ui)
{
    if (paths.isEmpty()) return false;
    const QString& path = paths.first();
    if (paths.size() > 1) ui.dialogs.Inform(OnlyFirstFileMessage(path), kStyleInformation);

    const QFileInfo info(path);
    if (info.isDir()) {
        ui.dialogs.Inform(FolderGivenMessage(path), kStyleExclamation);
        return false;
    }
    if (!info.exists()) {
        ui.dialogs.Inform(NothingAtPathMessage(path), kStyleExclamation);
        return false;
    }
    if (IsCardFileName(path)) {
        // Without a settings file the choice could not be kept.
        if (!env.settings) return false;
        return SwitchDataFileTo(state, env, path, ui);
    }
    const std::optional<GameType> game = GameOfRecordFile(path);
    if (!game) {
        ui.dialogs.Inform(NotATakenFileMessage(path), kStyleExclamation);
        return false;
    }
    if (*game != state.game) {
        ui.dialogs.Inform(NotForThisGameMessage(path, state.game), kStyleExclamation);
        return false;
    }
    return ImportGamePath(state, path, ui);
}

}  // namespace kv
