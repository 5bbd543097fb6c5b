#include "shell/qt_user_dialogs.h"

#include "shell/file_dialog_filter.h"
#include "shell/message_box_style.h"
#include "shell/search_dialog.h"

#include <QFileDialog>

namespace kv {

QtUserDialogs::QtUserDialogs(QWidget* parent) : parent_(parent) {}

void QtUserDialogs::Inform(const QString& message, int style)
{
    Show(title_, message, style);
}

bool QtUserDialogs::Confirm(const QString& message, int style)
{
    return IsConfirmingAnswer(Show(title_, message, style));
}

void QtUserDialogs::InformTitled(const QString& title, const QString& message, int style)
{
    Show(title, message, style);
}

int QtUserDialogs::AskSearch(QString& searchText)
{
    return RunSearchDialog(parent_ ? parent_->window() : nullptr, searchText);
}

QMessageBox::StandardButton QtUserDialogs::Show(const QString& title, const QString& message,
                                                int style)
{
    const MessageBoxLook look = LookOfStyle(style);
    // The program's texts break lines with CR LF; a label wants LF alone.
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Before the main window is shown (a refused start) the box centres on the screen.
    QWidget* parent = parent_ && parent_->isVisible() ? parent_.data() : nullptr;
    QMessageBox box(look.icon, title, text, look.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(look.defaultButton);
    box.setEscapeButton(look.escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtUserDialogs::ChooseFile(const FileDialogRequest& request)
{
    QFileDialog dialog(parent_.data(), request.title, request.initialDirectory);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = NameFiltersOf(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
    }
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.presetFileName.isEmpty()) dialog.selectFile(request.presetFileName);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace kv
