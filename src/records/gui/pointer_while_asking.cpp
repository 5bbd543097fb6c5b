/*
 * Passes dialog requests on to dialogs_ and, while busy_ is set, shows the arrow cursor until the
 * answer is back.
 */
#include "records/gui/pointer_while_asking.h"

#include <QApplication>

namespace kv {

namespace {

// The arrow over the wait cursor for the lifetime of a dialog.
class ArrowWhile {
public:
    // The flag is copied, so the destructor pops exactly what was pushed even if the caller's busy
    // state changes while the dialog is open.
    explicit ArrowWhile(bool busy) : pushed_(busy)
    {
        if (pushed_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhile()
    {
        if (pushed_) QApplication::restoreOverrideCursor();
    }
    // A copy would pop the cursor stack a second time.
    ArrowWhile(const ArrowWhile&) = delete;
    ArrowWhile& operator=(const ArrowWhile&) = delete;

private:
    bool pushed_;
};

}  // namespace

void PointerWhileAsking::Inform(const QString& message, int style)
{
    const ArrowWhile arrow(busy_);
    dialogs_.Inform(message, style);
}

bool PointerWhileAsking::Confirm(const QString& message, int style)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.Confirm(message, style);
}

QString PointerWhileAsking::ChooseFile(const FileDialogRequest& request)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.ChooseFile(request);
}

int PointerWhileAsking::AskSearch(QString& searchText)
{
    const ArrowWhile arrow(busy_);
    return dialogs_.AskSearch(searchText);
}

}  // namespace kv
