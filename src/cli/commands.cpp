#include "cli/commands.h"

#include "cli/card_commands.h"
#include "cli/session.h"

#include <functional>
#include <map>

namespace kv::cli {

namespace {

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
        {QStringLiteral("list"), ListCommand},
        {QStringLiteral("show"), ShowCommand},
        {QStringLiteral("add"), AddCommand},
        {QStringLiteral("delete"), DeleteCommand},
        {QStringLiteral("search"), SearchCommand},
        {QStringLiteral("import"), ImportCommand},
        {QStringLiteral("replay"), ReplayCommand},
        {QStringLiteral("print"), PrintCommand},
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
