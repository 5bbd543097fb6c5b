/*
 * Fills a list box with card titles, reads or moves its selection by row number, and turns raw key
 * and mouse events into calls to stored functions. Both filters see an event before the watched
 * widget does: returning true ends it there, returning false lets the widget handle it. The key
 * filter leaves that choice to its callback, while the click filter keeps the left button's press
 * and release for itself and remembers the press between the two.
 */
#include "records/gui/card_list_widget.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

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
    // Row and entry index agree because the list was cleared and the titles were appended in
    // order; a list that sorts itself would attach card numbers to the wrong titles.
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
        // Selection and current row are separate states, so both are reset; with 5 entries, row 5
        // ends up here just like -1.
        list.setCurrentRow(-1);
        return;
    }
    list.setCurrentRow(row);
    list.scrollToItem(list.item(row));
}

ListKey ListKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ListKey::Enter;
    case Qt::Key_Delete: return ListKey::Delete;
    case Qt::Key_Up: return ListKey::Up;
    case Qt::Key_Down: return ListKey::Down;
    case Qt::Key_Left: return ListKey::Left;
    case Qt::Key_Right: return ListKey::Right;
    case Qt::Key_Space: return ListKey::Space;
    default: return ListKey::Other;
    }
}

bool ShiftAlone(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool ListKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const ListKey listKey = ListKeyOf(key->key());
    if (listKey == ListKey::Other) return false;
    return onKey_(listKey, ShiftAlone(*key));
}

ClickFilter::ClickFilter(QWidget* control, std::function<void()> clicked)
    : QObject(control), clicked_(std::move(clicked))
{
    control->installEventFilter(this);
}

void ClickFilter::Install(QWidget* control, std::function<void()> clicked)
{
    new ClickFilter(control, std::move(clicked));
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
        return true;
    }
    const bool inside =
        static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    const bool click = pressed_ && inside;
    // Reset before the callback runs, so a release without a new press, such as the second one of
    // a double click, reports nothing.
    pressed_ = false;
    if (click) clicked_();
    return true;
}

}  // namespace kv
