#pragma once
// The card list List1 as a list box: its entries, and which one is selected.

#include "records/record_window_state.h"

#include <QList>

class QListWidget;

namespace kv {

// Replaces the entries in one batch (no repaint per entry): the text of each is the
// entry's title, its item data (Qt::UserRole) the card number. The entries are laid out
// as of one height.
void FillListWidget(QListWidget& list, const QList<CardListEntry>& entries);

// The selected row, -1 when none is.
int SelectedRow(const QListWidget& list);
// Selects row (none for -1) and scrolls it into view.
void SelectRow(QListWidget& list, int row);

}  // namespace kv
