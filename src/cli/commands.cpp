#include "cli/commands.h"

#include "cli/cli_dialogs.h"
#include "platform/startup.h"
#include "print/print_settings_store.h"

#include <cstdio>
#include <functional>
#include <map>

namespace kv::cli {

namespace {

void PrintLine(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// The main window's design size on a common 1920 x 1080 screen at 96 dpi: the
// command line has no screen, and a first-run position must still be stored.
ScreenTwips NominalScreen()
{
    return ScreenTwips{28800, 16200, 9495 + 240, 5835 + 1020};
}

struct Session {
    AppEnvironment env;
    PrintSettings print;
    StartUpResult startUp;
};

// The file part of start-up, shared by every command.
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

int InitCommand(const CliOptions& o, const QString& argv0)
{
    if (!o.arguments.isEmpty()) {
        PrintError(QStringLiteral("init takes no arguments"));
        return kExitUsage;
    }
    Session s;
    if (!StartSession(o, argv0, true, s)) return kExitProblem;
    PrintLine(QString::number(s.startUp.status));
    return kExitOk;
}

using Command = std::function<int(const CliOptions&, const QString&)>;

const std::map<QString, Command>& Commands()
{
    static const std::map<QString, Command> commands = {
        {QStringLiteral("init"), InitCommand},
    };
    return commands;
}

}  // namespace

int RunCommand(const CliOptions& options, const QString& argv0)
{
    const auto it = Commands().find(options.command);
    if (it == Commands().end()) {
        PrintError(QStringLiteral("unknown command '%1'").arg(options.command));
        PrintError(UsageText());
        return kExitUsage;
    }
    return it->second(options, argv0);
}

}  // namespace kv::cli
