#pragma once
// The user dialogs shown as real message boxes and file choosers.

#include "shell/shell_dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kv {

class QtUserDialogs : public ShellDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr);

    // The title of every box that does not bring its own: the program base name.
    void SetDefaultTitle(const QString& title) { title_ = title; }

    void Inform(const QString& message, int style) override;
    bool Confirm(const QString& message, int style) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    void InformTitled(const QString& title, const QString& message, int style) override;
    // The search text dialog, placed over the top-level window of the parent.
    int AskSearch(QString& searchText) override;

private:
    QMessageBox::StandardButton Show(const QString& title, const QString& message, int style);

    QPointer<QWidget> parent_;
    QString title_;
};

}  // namespace kv
