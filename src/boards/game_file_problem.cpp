#include "boards/game_file_problem.h"

#include "platform/paths.h"

namespace kv {

QString GameFileProblemMessage(GameFileProblem problem, const QString& path)
{
    const QString quoted = QStringLiteral("「") + FileNameOf(path) + QStringLiteral("」");
    switch (problem) {
    case GameFileProblem::Empty: return quoted + QStringLiteral("は空のファイルです");
    case GameFileProblem::Binary:
        return quoted + QStringLiteral("はテキストファイルではないため読み込めません");
    case GameFileProblem::NoMoves: return quoted + QStringLiteral("には棋譜の手順がありません");
    }
    return quoted + QStringLiteral("を読み込めません");
}

}  // namespace kv
