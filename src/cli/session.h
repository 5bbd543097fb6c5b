#pragma once
// What every kvcard command does first: the file part of start-up, and for the card
// commands the game's data file opened as its record window opens it.

#include "cli/commands.h"
#include "platform/safe_files.h"
#include "platform/startup.h"
#include "print/print_settings.h"
#include "records/card_file.h"
#include "records/record_window_state.h"

#include <QString>

#include <memory>
#include <optional>

namespace kv::cli {

void PrintLine(const QString& text);
void PrintError(const QString& text);

struct Session {
    AppEnvironment env;
    PrintSettings print;
    StartUpResult startUp;
};

// Working directories, settings file creation or upgrade; with takeLock also the lock
// of the window program, refused with "既に起動されています" while that runs. The
// message of a failure is already on standard error.
bool StartSession(const CliOptions& o, const QString& argv0, bool takeLock, Session& s);

// The command line has no window to disable.
class CliView : public RecordView {
protected:
    void SetBusy(bool) override {}
};

struct CardSession {
    CardSession() = default;
    ~CardSession();
    CardSession(const CardSession&) = delete;
    CardSession& operator=(const CardSession&) = delete;

    Session session;
    RecordWindowState state;
    CliDialogs dialogs;
    CliView view;
    RecordUi ui{dialogs, view, {}};
    // Commands that rewrite the file hold its write lock from opening it to the end.
    std::unique_ptr<FileWriteLock> writeLock;
    // Today's copy is made by the first rewrite, or at the end when there is none.
    LockedCardFile file;
    QString fileError;  // the file could not be read again after a rewrite
};

// StartSession, then the record window's opening steps for the game of --game: the data
// file from key FILE, its creation or daily copy, the category groups. Commands that
// write the data file pass takeLock.
bool OpenCardSession(const CliOptions& o, const QString& argv0, bool takeLock, CardSession& s);

// For the commands that rewrite the data file: StartSession with the lock, then the
// file's write lock, and the opening steps on one read of the file, left in s.file.
bool OpenCardSessionToWrite(const CliOptions& o, const QString& argv0, CardSession& s);

// Rewrites s.file under the session's write lock; s.file is then the new file when
// reloadAfter (another rewrite follows; should opening it fail, the following rewrites
// are refused with its message). A failure is told to dialogs, but for a request
// removeAsFound whose card is not there (result.stale), which the caller tells.
RewriteResult RewriteSessionFile(CardSession& s, const RewriteRequest& request, bool reloadAfter,
                                 UserDialogs& dialogs);

// The card line number of the session's data file; nothing (the reason on standard
// error) when the file cannot be read or has no such card.
std::optional<CardFileLine> CardLineOf(const CardSession& s, int number);

}  // namespace kv::cli
