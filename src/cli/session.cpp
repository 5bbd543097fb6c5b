#include "cli/session.h"

#include "cli/card_commands.h"

#include "print/print_settings.h"
#include "records/card.h"
#include "records/category_groups.h"
#include "records/record_window_state.h"

#include <QDate>

#include <cstdio>

namespace kv::cli {

namespace {

// The main window's design size on a common 1920 x 1080 screen at 96 dpi: the
// command line has no screen, and a first-run position must still be stored.
ScreenTwips NominalScreen() { return ScreenTwips{28800, 16200, 9495 + 240, 5835 + 1020}; }

}  // namespace

void PrintLine(const QString& text) { std::fprintf(stdout, "%s\n", text.toUtf8().constData()); }

void PrintError(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

bool StartSession(const CliOptions& o, const QString& argv0, bool takeLock, Session& s)
{
    StartUpRequest request;
    request.argv0 = argv0;
    request.baseName = o.name;
    request.homeOverride = o.home;
    request.screen = NominalScreen();
    request.takeInstanceLock = takeLock;
    PrintStartUp hooks(s.print);
    CliDialogs dialogs;
    s.startUp = StartUp(request, s.env, hooks, dialogs);
    if (!s.startUp.ok) PrintError(s.startUp.error);
    return s.startUp.ok;
}

bool OpenCardSession(const CliOptions& o, const QString& argv0, bool takeLock, CardSession& s)
{
    if (!StartSession(o, argv0, takeLock, s.session)) return false;
    s.state.game = o.game;
    if (!OpenRecordStore(s.state, s.session.env, QDate::currentDate(), s.dialogs)) return false;
    // Defaults that could not be saved still serve this command; the user has been told.
    LoadCategoryGroups(*s.session.env.settings, o.game, s.dialogs, s.state);
    return true;
}

bool OpenCardSessionToWrite(const CliOptions& o, const QString& argv0, CardSession& s)
{
    if (!StartSession(o, argv0, true, s.session)) return false;
    RecordWindowState& state = s.state;
    state.game = o.game;
    state.cardNumber = -1;
    AppEnvironment& env = s.session.env;
    state.dataFilePath = DataFilePath(*env.settings, state.game, env.programDirectory);
    s.writeLock = std::make_unique<FileWriteLock>(state.dataFilePath);
    QString error;
    switch (s.writeLock->Lock(kDataFileLockWaitMilliseconds)) {
    case FileWriteLock::Outcome::Busy: error = DataFileBusyMessage(state.dataFilePath); break;
    case FileWriteLock::Outcome::Failed:
        error = QStringLiteral("データファイル「%1」に書き込めません: %2")
                    .arg(state.dataFilePath, s.writeLock->Reason());
        break;
    case FileWriteLock::Outcome::Locked:
        error = PrepareLockedDataFile(state.dataFilePath, state.game, env.backupDirectory,
                                      QDate::currentDate(), &s.file, DailyCopy::AtRewrite);
        break;
    }
    if (!error.isEmpty()) {
        s.dialogs.Inform(error, kStyleExclamation);
        return false;
    }
    LoadCategoryGroups(*env.settings, o.game, s.dialogs, s.state);
    return true;
}

RewriteResult RewriteSessionFile(CardSession& s, const RewriteRequest& request, bool reloadAfter,
                                 UserDialogs& dialogs)
{
    if (!s.fileError.isEmpty()) {
        dialogs.Inform(s.fileError, kStyleExclamation);
        return RewriteResult{};
    }
    RewriteResult result = RewriteLockedCardFile(s.state.game, request, s.file);
    if (!result.ok) {
        // A card asked for by its number alone that is not there is the caller's to tell.
        if (!(result.stale && request.removeAsFound))
            dialogs.Inform(result.error, kStyleExclamation);
        return result;
    }
    // The file as it was when the command started is today's copy now.
    s.file.dailyCopy.clear();
    // The card is in; a later rewrite reads the new file.
    if (reloadAfter) s.fileError = s.file.Open(s.state.dataFilePath);
    return result;
}

CardSession::~CardSession()
{
    // A command that ended without a rewrite still leaves today's copy, as the record
    // window's opening does; the write lock is held until after it.
    if (file.dailyCopy.isEmpty()) return;
    const QString error = MakeDailyCopy(&file);
    if (!error.isEmpty()) PrintError(error);
}

std::optional<CardFileLine> CardLineOf(const CardSession& s, int number)
{
    const CardLineLookup lookup = ReadCardLineAt(s.state.dataFilePath, number);
    if (!lookup.error.isEmpty()) {
        PrintError(lookup.error);
        return std::nullopt;
    }
    if (!lookup.found) {
        PrintError(NoCardMessage(number));
        return std::nullopt;
    }
    return lookup.line;
}

}  // namespace kv::cli
