#pragma once
// The command line of kvcard and its commands: the options, the user the commands
// talk to, and the dispatch to each command.

#include "platform/user_dialogs.h"
#include "records/game_type.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace kv::cli {

// Command line of kvcard: global options, then a command and its arguments.

struct CliOptions {
    QString home;                             // --home DIR
    QString name = QStringLiteral("kvgame");  // --name NAME
    GameType game = GameType::Shogi;          // --game KEY
    bool help = false;
    QString command;
    QStringList arguments;  // what follows the command
    QString error;          // usage error, empty when the line is fine
};

CliOptions ParseCliOptions(const QStringList& args);

QString UsageText();

// The user of kvcard is the command line: messages go to standard error, every
// confirmation is taken as given (the command itself was the request), and there is
// no file chooser.

class CliDialogs : public UserDialogs {
public:
    void Inform(const QString& message, int) override
    {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
    bool Confirm(const QString&, int) override { return true; }
    QString ChooseFile(const FileDialogRequest&) override { return QString(); }
};

// The commands of kvcard. Each returns the exit status: 0 success, 1 a problem the
// user can fix (message already on standard error), 2 wrong usage.

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblem = 1;
inline constexpr int kExitUsage = 2;

int RunCommand(const CliOptions& options, const QString& argv0);

// The commands that draw text need fonts and so a QGuiApplication: they run in
// kvcard-print (print_program.h), and RunCommand does not know them.
bool NeedsGuiApplication(const QString& command);

// The start of both kvcard programs: Qt's errors go to standard error under the
// program's name (its notes about the runtime, a missing XDG_RUNTIME_DIR or a font
// fallback, would only bury the program's own messages), a file-size limit becomes
// an error message, and the arguments after the program's name are read as options.
struct ProgramStart {
    CliOptions options;
    QString argv0;
};
ProgramStart StartProgram(int argc, char** argv);

}  // namespace kv::cli
