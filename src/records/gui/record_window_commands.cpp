// The record window's commands, run by the core actions: the card buttons, the list's
// mouse and keys, the category filter, the search, the file switch and the import.

#include "print/dialogs/window_print.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_list.h"
#include "records/gui/card_list_widget.h"
#include "records/gui/record_window.h"
#include "records/import_game.h"
#include "records/record_window_state.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace kv {

void RecordWindow::ConnectRecordCommands()
{
    for (int k = kActionShow; k <= kActionClear; ++k) {
        auto* button = ControlAs<QPushButton>(QStringLiteral("Cmd_Update(%1)").arg(k));
        connect(button, &QPushButton::clicked, this, [this, k] { RunAction(k); });
    }
    QListWidget* list = CardList();
    connect(list, &QListWidget::itemDoubleClicked, this, &RecordWindow::ListDoubleClicked);
    list->installEventFilter(new ListKeyFilter(
        [this](kv::ListKey key, bool shiftAlone) { return ListKeyPressed(key, shiftAlone); },
        list));
    // The user's choice only, also of the entry already chosen; the actions' own
    // changes of the filter fill the list themselves.
    connect(ControlAs<QComboBox>(QStringLiteral("Cmb_bunrui")), &QComboBox::activated, this,
            &RecordWindow::FilterPicked);
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_FileSearch")), &QPushButton::clicked, this,
            &RecordWindow::RunSearch);
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_FileRead")), &QPushButton::clicked, this,
            &RecordWindow::RunFileSwitch);
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_Fileimport")), &QPushButton::clicked, this,
            &RecordWindow::RunImport);
    connect(ControlAs<QPushButton>(QStringLiteral("Cmd_print")), &QPushButton::clicked, this,
            &RecordWindow::RunPrint);
    // Cmd_FileWrite and Cmd_FileExport have no action on a record window.
}

QListWidget* RecordWindow::CardList() const
{
    return ControlAs<QListWidget>(QStringLiteral("List1"));
}

void RecordWindow::TakeWidgets()
{
    WaitForList();
    state_.card = ReadCard();
    const int row = SelectedRow(*CardList());
    state_.selectedEntry = row < state_.listEntries.size() ? row : -1;
}

void RecordWindow::RunAction(int k)
{
    TakeWidgets();
    RunCardAction(k, state_, ui_);
}

void RecordWindow::FilterPicked(int index)
{
    TakeWidgets();
    kv::ChooseFilter(state_, index, ui_);
}

void RecordWindow::RunSearch()
{
    TakeWidgets();
    kv::SearchCards(state_, ui_);
}

void RecordWindow::RunFileSwitch()
{
    // Without a settings file the choice could not be kept.
    if (!context_.env.settings) return;
    TakeWidgets();
    kv::SwitchDataFile(state_, context_.env, ui_);
}

void RecordWindow::RunImport()
{
    // Chess has no import: the call returns without asking for a file.
    TakeWidgets();
    kv::ImportGameFile(state_, ui_);
}

void RecordWindow::RunPrint()
{
    if (!context_.printing) return;
    TakeWidgets();
    CardControls card = state_.card;
    FillEmptyBoardFields(card, game_);
    RunWindowPrint(this, *context_.printing, context_.print, game_, card,
                   ControlAs<QComboBox>(QStringLiteral("Cmb_Type"))->currentIndex(),
                   ControlAs<QComboBox>(QStringLiteral("Cmb_men"))->currentIndex(), dialogs_,
                   [this](bool busy) { SetBusy(busy); });
}

bool RecordWindow::ListKeyPressed(kv::ListKey key, bool shiftAlone)
{
    TakeWidgets();
    return ListKeyDown(key, shiftAlone, state_, ui_);
}

void RecordWindow::ListDoubleClicked()
{
    TakeWidgets();
    kv::ListDoubleClick(state_, ui_);
}

}  // namespace kv
