// Files dropped on a record window from a file manager: a game record is imported, a
// card file becomes the data file. The text boxes would take a dropped file's name as
// text; the window takes the drop before them.

#include "records/given_files.h"
#include "records/gui/record_window.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kv {

QStringList LocalFilesOf(const QMimeData* mime)
{
    QStringList paths;
    if (mime == nullptr || !mime->hasUrls()) return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

void RecordWindow::AcceptFileDrops()
{
    setAcceptDrops(true);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

bool RecordWindow::TakeFileDrop(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = LocalFilesOf(drop->mimeData());
    if (paths.isEmpty()) return false;
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        // After the drop has been answered: the program that dragged the files does not
        // wait for the messages the files may bring.
        QTimer::singleShot(0, this, [this, paths] { TakeFiles(paths); });
    }
    return true;
}

bool RecordWindow::TakeFiles(const QStringList& paths)
{
    TakeWidgets();
    return TakeGivenFiles(state_, context_.env, paths, ui_);
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (TakeFileDrop(event)) return true;
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void RecordWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!TakeFileDrop(event)) QWidget::dragEnterEvent(event);
}

void RecordWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!TakeFileDrop(event)) QWidget::dragMoveEvent(event);
}

void RecordWindow::dropEvent(QDropEvent* event)
{
    if (!TakeFileDrop(event)) QWidget::dropEvent(event);
}

}  // namespace kv
