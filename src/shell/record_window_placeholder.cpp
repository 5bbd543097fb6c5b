#include "shell/record_window_placeholder.h"

#include "shell/game_file_items.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

QWidget* CreatePlaceholderRecordWindow(GameType type)
{
    const GameNames& names = NamesOf(type);
    auto* window = new QWidget;
    window->setObjectName(names.windowName);
    window->setWindowTitle(names.caption);
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(names.caption, window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    for (const GameFileItem& item : GameFileItems()) {
        auto* button = new QPushButton(window);
        button->setObjectName(item.buttonName);
        button->hide();
    }
    return window;
}

}  // namespace kv
