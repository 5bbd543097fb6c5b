// The record window's side of the core actions: the busy bracket, and copying the
// part of the state a notice names back to the widgets.

#include "records/gui/card_list_widget.h"
#include "records/gui/record_window.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

namespace kv {

void RecordWindow::SetBusy(bool busy)
{
    busy_ = busy;
    if (busy) {
        QWidget* focus = QApplication::focusWidget();
        focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
        focusListWhenIdle_ = false;
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    QWidget* focus = focusListWhenIdle_ ? CardList() : focusBeforeBusy_.data();
    if (focus && focus->isEnabled() && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
    focusBeforeBusy_ = nullptr;
    focusListWhenIdle_ = false;
}

void RecordWindow::CardChanged()
{
    // The category list grows when a card of an unlisted category is shown.
    auto* category = ControlAs<QComboBox>(QStringLiteral("Cmb_bunruiM"));
    QStringList listed;
    for (int i = 0; i < category->count(); ++i) listed << category->itemText(i);
    if (listed != state_.categoryEntries) {
        const QSignalBlocker blocker(category);
        category->clear();
        category->addItems(state_.categoryEntries);
    }
    ShowCard(state_.card);
}

void RecordWindow::ListChanged()
{
    auto* filter = ControlAs<QComboBox>(QStringLiteral("Cmb_bunrui"));
    {
        const QSignalBlocker blocker(filter);
        filter->setCurrentIndex(state_.filterIndex);
    }
    QListWidget* list = CardList();
    FillListWidget(*list, state_.listEntries);
    SelectRow(*list, state_.selectedEntry);
    setWindowTitle(state_.windowTitle);
}

void RecordWindow::SelectionChanged()
{
    SelectRow(*CardList(), state_.selectedEntry);
}

void RecordWindow::RefreshBoard()
{
    // The board fields as the action left them, then the board drawn from them.
    ShowBoardFields();
    ShowMoveDisplay();
    DrawBoard();
}

void RecordWindow::ResetBoard()
{
    // The cleared card's fields are already shown; the board follows them.
    RefreshBoard();
}

void RecordWindow::FocusList()
{
    if (busy_) {
        focusListWhenIdle_ = true;
        return;
    }
    CardList()->setFocus(Qt::OtherFocusReason);
}

}  // namespace kv
