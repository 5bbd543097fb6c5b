#include "shell/main_menu.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace kv {

const std::array<GameFileItem, 6>& GameFileItems()
{
    static const QString read = QStringLiteral("ファイルの切替え(読込)");
    static const QString import = QStringLiteral("他ソフトのファイルをインポート");
    static const QString help = QStringLiteral("ヘルプ");
    // Captions in the order Go, Shogi, Chess.
    static const std::array<GameFileItem, 6> items = {{
        {QStringLiteral("mnu_FileRead"),
         QStringLiteral("Cmd_FileRead"),
         QStringLiteral("ファイルを開く"),
         Qt::Key_R,
         {read, read, read}},
        {QStringLiteral("mnu_FileWrite"),
         QStringLiteral("Cmd_FileWrite"),
         QStringLiteral("ファイルに書く"),
         Qt::Key_W,
         {}},
        {QStringLiteral("mnu_FileImport"),
         QStringLiteral("Cmd_Fileimport"),
         QStringLiteral("インポート"),
         Qt::Key_I,
         {import, import, QString()}},
        {QStringLiteral("mnu_FileExport"),
         QStringLiteral("Cmd_FileExport"),
         QStringLiteral("エクスポート"),
         Qt::Key_O,
         {}},
        {QStringLiteral("mnu_FileSearch"),
         QStringLiteral("Cmd_FileSearch"),
         QStringLiteral("検索"),
         Qt::Key_F,
         {QStringLiteral("検索"), QString(), QString()}},
        {QStringLiteral("mnu_help"),
         QStringLiteral("Cmd_help"),
         help,
         Qt::Key_H,
         {help, help, help}},
    }};
    return items;
}

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}  // namespace

MainMenu BuildMainMenu(QMainWindow& window)
{
    MainMenu menu;
    QMenuBar* bar = window.menuBar();

    menu.file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    menu.file->setObjectName(QStringLiteral("mnu_frmfile"));
    menu.file->menuAction()->setObjectName(QStringLiteral("mnu_frmfile"));
    for (size_t i = 0; i < GameFileItems().size(); ++i) {
        const GameFileItem& item = GameFileItems()[i];
        QAction* action = AddItem(menu.file, item.itemName, item.designCaption);
        action->setShortcut(QKeySequence(Qt::CTRL | item.shortcutKey));
        menu.gameFileItems[i] = action;
    }
    menu.separator = menu.file->addSeparator();
    menu.separator->setObjectName(QStringLiteral("mnu_bar0"));
    menu.option =
        AddItem(menu.file, QStringLiteral("mnu_option"), QStringLiteral("用紙サイズ設定"));
    menu.option->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.version =
        AddItem(menu.file, QStringLiteral("mnu_Version"), QStringLiteral("バージョン情報"));
    menu.end = AddItem(menu.file, QStringLiteral("mnu_end"), QStringLiteral("終了(&E)"));

    const struct {
        GameType type;
        const char16_t* caption;
    } games[] = {
        {GameType::Shogi, u"将棋(&S)"},
        {GameType::Go, u"囲碁(&I)"},
        {GameType::Chess, u"チェス(&C)"},
    };
    for (const auto& game : games) {
        QAction* action = bar->addAction(QString::fromUtf16(game.caption));
        action->setObjectName(NamesOf(game.type).menuItem);
        menu.games[static_cast<size_t>(game.type)] = action;
    }
    return menu;
}

}  // namespace kv
