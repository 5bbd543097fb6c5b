#pragma once
// The menu bar of the main window and the file-menu items that depend on the game type.

#include "platform/startup.h"
#include "print/print_settings.h"
#include "records/game_type.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <array>

class QMainWindow;

namespace kv {

// The six file-menu items that depend on the game type: the record-window button each
// presses, its caption before a game is applied, its shortcut and its caption per game
// (empty: hidden while that game is current).
struct GameFileItem {
    QString itemName;    // "mnu_FileRead"
    QString buttonName;  // "Cmd_FileRead" on every record window
    QString designCaption;
    Qt::Key shortcutKey;              // with Ctrl
    std::array<QString, 3> captions;  // indexed by GameType

    const QString& CaptionFor(GameType type) const { return captions[static_cast<size_t>(type)]; }
};

// In file-menu order.
const std::array<GameFileItem, 6>& GameFileItems();

// The menu bar of the main window. Every item carries its control name as objectName
// ("mnu_frmfile", "mnu_FileRead", ... "mnu_Frmchess"); the game items sit directly on
// the menu bar and act when clicked.
struct MainMenu {
    QMenu* file = nullptr;                    // mnu_frmfile
    std::array<QAction*, 6> gameFileItems{};  // in the order of GameFileItems()
    QAction* separator = nullptr;             // mnu_bar0
    QAction* option = nullptr;                // mnu_option
    QAction* version = nullptr;               // mnu_Version
    QAction* end = nullptr;                   // mnu_end
    std::array<QAction*, 3> games{};          // indexed by GameType

    QAction* GameItem(GameType type) const { return games[static_cast<size_t>(type)]; }
};

// Builds the menu bar of window; no item is connected yet.
MainMenu BuildMainMenu(QMainWindow& window);

}  // namespace kv
