#include "shell/game_file_items.h"

namespace kv {

const std::array<GameFileItem, 6>& GameFileItems()
{
    static const QString read = QStringLiteral("ファイルの切替え(読込)");
    static const QString import = QStringLiteral("他ソフトのファイルをインポート");
    static const QString help = QStringLiteral("ヘルプ");
    // Captions in the order Go, Shogi, Chess.
    static const std::array<GameFileItem, 6> items = {{
        {QStringLiteral("mnu_FileRead"), QStringLiteral("Cmd_FileRead"),
         QStringLiteral("ファイルを開く"), Qt::Key_R, {read, read, read}},
        {QStringLiteral("mnu_FileWrite"), QStringLiteral("Cmd_FileWrite"),
         QStringLiteral("ファイルに書く"), Qt::Key_W, {}},
        {QStringLiteral("mnu_FileImport"), QStringLiteral("Cmd_Fileimport"),
         QStringLiteral("インポート"), Qt::Key_I, {import, import, QString()}},
        {QStringLiteral("mnu_FileExport"), QStringLiteral("Cmd_FileExport"),
         QStringLiteral("エクスポート"), Qt::Key_O, {}},
        {QStringLiteral("mnu_FileSearch"), QStringLiteral("Cmd_FileSearch"),
         QStringLiteral("検索"), Qt::Key_F, {QStringLiteral("検索"), QString(), QString()}},
        {QStringLiteral("mnu_help"), QStringLiteral("Cmd_help"), help, Qt::Key_H,
         {help, help, help}},
    }};
    return items;
}

}  // namespace kv
