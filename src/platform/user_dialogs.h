#pragma once
// The only way the core reaches the user: message boxes and the file chooser.
// Windows implement it with real dialogs, tests and the command-line tool with
// scripted answers.

#include <QString>

namespace kv {

// Message-box styles of the program.
enum MessageStyle : int {
    kStyleOk = 0,
    kStyleOkCancel = 1,
    kStyleCritical = 16,
    kStyleQuestion = 32,
    kStyleExclamation = 48,
    kStyleExclamationOkCancel = 49,
    kStyleInformation = 64,
    kStyleOkCancelDefaultCancel = 257,
    kStyleExclamationOkCancelDefaultCancel = 305,
};

struct FileDialogRequest {
    bool open = true;
    QString initialDirectory;
    QString presetFileName;
    QString title;
    QString filter;  // the program's form: "caption|pattern|caption|pattern||"
    int filterIndex = 1;
    QString defaultExtension;
    // A settings key that keeps the folder of this dialog's last use; the dialog
    // starts there while it exists, else in initialDirectory. Empty: not kept.
    QString lastFolderKey;
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Inform(const QString& message, int style) = 0;
    // True when the user answers OK.
    virtual bool Confirm(const QString& message, int style) = 0;
    // The chosen path, or empty when the user cancels.
    virtual QString ChooseFile(const FileDialogRequest& request) = 0;
    // The search text dialog: shows searchText, stores what the user typed back into
    // it (on every way of closing) and returns the search command: -1 cancelled,
    // 0 search from the beginning, 1 search on from the last hit.
    virtual int AskSearch(QString& searchText)
    {
        (void)searchText;
        return -1;
    }
};

}  // namespace kv
