#include "records/gui/card_list_widget.h"

#include <QListWidget>

namespace kv {

void FillListWidget(QListWidget& list, const QList<CardListEntry>& entries)
{
    // Every entry is one line in the list's font: without this the list measures each
    // of its entries before it can show or scroll to one (most of a second for 100,000).
    list.setUniformItemSizes(true);
    list.setUpdatesEnabled(false);
    list.clear();
    QStringList titles;
    titles.reserve(entries.size());
    for (const CardListEntry& e : entries) titles.append(e.title);
    // One insertion for all rows; the item data is set before the list is painted.
    list.addItems(titles);
    for (int row = 0; row < entries.size(); ++row) {
        list.item(row)->setData(Qt::UserRole, entries.at(row).cardNumber);
    }
    list.setUpdatesEnabled(true);
}

int SelectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void SelectRow(QListWidget& list, int row)
{
    if (row < 0 || row >= list.count()) {
        list.clearSelection();
        list.setCurrentRow(-1);
        return;
    }
    list.setCurrentRow(row);
    list.scrollToItem(list.item(row));
}

}  // namespace kv
