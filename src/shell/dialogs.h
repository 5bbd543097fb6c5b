#pragma once
// The program's dialogs: the user dialogs of the main window (shell_dialogs.h) shown as
// real message boxes and file choosers, how a message-box style number looks, the
// file-chooser filters and the About box.

#include "platform/settings_file.h"
#include "platform/startup.h"
#include "platform/user_dialogs.h"
#include "shell/shell_dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kv {

// How a message-box style number looks: buttons (style & 7), icon (style & 0x70) and
// default button ((style >> 8) & 3 counts from the first button).
struct MessageBoxLook {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    QMessageBox::StandardButton escapeButton = QMessageBox::Ok;
};

MessageBoxLook LookOfStyle(int style);

// True for the answers that let a confirmation proceed (OK, Yes).
bool IsConfirmingAnswer(QMessageBox::StandardButton answer);

// File-chooser filters: the program writes them as "caption|pattern|caption|pattern||"
// with patterns separated by ";"; Qt wants "caption (pattern pattern);;...".
// One Qt name filter per caption/pattern pair, up to the first empty caption; a
// caption without a pattern is dropped.
QStringList NameFiltersOf(const QString& filter);

// The same filters joined in Qt's ";;" form.
QString QtFileFilter(const QString& filter);

// The user dialogs shown as real message boxes and file choosers.
class QtUserDialogs : public ShellDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr);

    // The title of every box that does not bring its own: the program base name.
    void SetDefaultTitle(const QString& title) { title_ = title; }

    // Where the file choosers start: the folder of a chooser's last use, kept in the
    // main section of settings under its lastFolderKey, else its initial directory,
    // else programDirectory. settings may be null (nothing is kept).
    void SetFolderMemory(SettingsFile* settings, const QString& programDirectory)
    {
        settings_ = settings;
        programDirectory_ = programDirectory;
    }

    void Inform(const QString& message, int style) override;
    bool Confirm(const QString& message, int style) override;
    QString ChooseFile(const FileDialogRequest& request) override;
    void InformTitled(const QString& title, const QString& message, int style) override;
    // The search text dialog, placed over the top-level window of the parent.
    int AskSearch(QString& searchText) override;

private:
    QMessageBox::StandardButton Show(const QString& title, const QString& message, int style);

    QString StartFolder(const FileDialogRequest& request) const;
    void RememberFolder(const FileDialogRequest& request, const QString& chosen);

    QPointer<QWidget> parent_;
    QString title_;
    SettingsFile* settings_ = nullptr;
    QString programDirectory_;
};

// Qt's own Japanese texts (the file dialogs' buttons and messages, the standard
// buttons), whatever the locale. False when Qt's translations are not installed.
bool LoadQtJapaneseTranslations();

// The About box: program name, file name and version, and where the latest version is
// published.
inline const QString kAboutTitle = QStringLiteral("バージョン情報");

// The message text, lines broken with CR LF.
QString AboutText(const QString& baseName, const QString& version);

// Shows it with only OK, the information icon and the title "バージョン情報".
void ShowAboutBox(ShellDialogs& dialogs, const QString& baseName, const QString& version);

}  // namespace kv
