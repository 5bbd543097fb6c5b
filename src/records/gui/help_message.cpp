/*
 * Builds the hint text for one game as a list of lines, then joins them with kLineBreak, so no
 * break follows the last line.
 */
#include "records/gui/help_message.h"

#include "platform/startup.h"
#include "platform/code_page.h"

#include <QStringList>

namespace kv {

QString HelpMessage(GameType game)
{
    const QString settingsLine = QStringLiteral(".iniの[") + NamesOf(game).section +
                                 QStringLiteral("]にBUNRUI3を追加してください。");
    QStringList lines;
    // The settings line carries no number of its own and stands between hints 1 and 2 in both
    // branches; Go yields five lines in all, the other games six.
    if (game == GameType::Go) {
        lines << QStringLiteral("１．左クリックで●。右クリックで○。") << settingsLine
              << QStringLiteral("２．もう一度クリックすると碁石は消えます。");
    } else {
        // Chess shows the Shogi hints as they are, the right click included.
        lines << QStringLiteral("１．ドラッグドロップで駒を動かしてください") << settingsLine
              << QStringLiteral("２．右クリックで、裏表の切り替えです。")
              << QStringLiteral("３．手順の録画は、赤丸ボタンをクリックです。");
    }
    lines << QStringLiteral("その他の説明は") + kPublicationAddress +
                 QStringLiteral("を見にきてください")
          << QStringLiteral("readme.txtにも多少の説明は書いてあります");
    return lines.join(kLineBreak);
}

}  // namespace kv
