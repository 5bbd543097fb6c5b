#pragma once
// The menu bar of the main window. Every item carries its control name as objectName
// ("mnu_frmfile", "mnu_FileRead", ... "mnu_Frmchess"); the game items sit directly on
// the menu bar and act when clicked.

#include "records/game_type.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <array>

class QMainWindow;

namespace kv {

struct MainMenu {
    QMenu* file = nullptr;                     // mnu_frmfile
    std::array<QAction*, 6> gameFileItems{};  // in the order of GameFileItems()
    QAction* separator = nullptr;              // mnu_bar0
    QAction* option = nullptr;                 // mnu_option
    QAction* version = nullptr;                // mnu_Version
    QAction* end = nullptr;                    // mnu_end
    std::array<QAction*, 3> games{};           // indexed by GameType

    QAction* GameItem(GameType type) const { return games[static_cast<size_t>(type)]; }
};

// Builds the menu bar of window; no item is connected yet.
MainMenu BuildMainMenu(QMainWindow& window);

}  // namespace kv
