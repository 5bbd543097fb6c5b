/*
 * Turns key presses of a watched widget into list actions and lets a callback decide whether the
 * widget still gets them.
 */
#include "records/gui/list_key_filter.h"

#include <QKeyEvent>

namespace kv {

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
    // Shift with Return or keypad Enter gives true, but Ctrl+Shift gives false because Ctrl
    // survives the mask.
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool ListKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const ListKey listKey = ListKeyOf(key->key());
    // Unmapped keys bypass the callback and keep their normal effect in the widget.
    if (listKey == ListKey::Other) return false;
    return onKey_(listKey, ShiftAlone(*key));
}

}  // namespace kv
