#include "cli/commands.h"

#include "cli/card_commands.h"
#include "cli/session.h"
#include "platform/safe_files.h"

#include <cstdio>
#include <functional>
#include <map>

namespace kv::cli {

namespace {

void ConsoleQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "kvcard: %s\n", message.toUtf8().constData());
}

}  // namespace

ProgramStart StartProgram(int argc, char** argv)
{
    qInstallMessageHandler(ConsoleQtMessages);
    ReportFileSizeLimitAsError();
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return {ParseCliOptions(args), QString::fromLocal8Bit(argv[0])};
}

CliOptions ParseCliOptions(const QStringList& args)
{
    CliOptions o;
    qsizetype i = 0;
    auto value = [&](const QString& option) -> QString {
        if (i + 1 >= args.size()) {
            o.error = QStringLiteral("%1 needs a value").arg(option);
            return QString();
        }
        return args.at(++i);
    };
    for (; i < args.size() && o.command.isEmpty(); ++i) {
        const QString& a = args.at(i);
        if (a == u"--help" || a == u"-h") {
            o.help = true;
        } else if (a == u"--home") {
            o.home = value(a);
        } else if (a == u"--name") {
            o.name = value(a);
            if (o.error.isEmpty() && (o.name.isEmpty() || o.name.contains(u'/')))
                o.error = QStringLiteral("--name takes a plain file name");
        } else if (a == u"--game") {
            const QString key = value(a);
            if (!o.error.isEmpty()) break;
            const std::optional<GameType> game = GameFromKey(key);
            if (!game)
                o.error = QStringLiteral("unknown game '%1' (IGO, SYOGI or CHESS)").arg(key);
            else
                o.game = *game;
        } else if (a.startsWith(u"--")) {
            o.error = QStringLiteral("unknown option '%1'").arg(a);
        } else {
            o.command = a;
        }
        if (!o.error.isEmpty()) break;
    }
    if (o.error.isEmpty()) o.arguments = args.mid(i);
    if (o.error.isEmpty() && o.command.isEmpty() && !o.help)
        o.error = QStringLiteral("no command given");
    return o;
}

QString UsageText()
{
    return QStringLiteral(
        "usage: kvcard [--home DIR] [--name NAME] [--game IGO|SYOGI|CHESS] COMMAND [ARGS]\n"
        "  --home DIR   program directory (default: KVGAME_HOME, a portable copy's own\n"
        "               folder, or ~/.local/share/kvgame)\n"
        "  --name NAME  program base name: settings file NAME.ini and its main section\n"
        "               (default kvgame)\n"
        "  --game KEY   game type (default SYOGI)\n"
        "\n"
        "commands:\n"
        "  init         runs start-up and prints its status (0 normal, 1 settings file\n"
        "               created, 2 settings file of another version)\n"
        "  list [--filter WORD]\n"
        "               card number TAB title of every card the category filter WORD\n"
        "               shows (an entry of the filter list; default 注目)\n"
        "  show N       the card at line N, one field per line: field number TAB the\n"
        "               field as stored (the commentary with its line breaks as \\n)\n"
        "  add [--field K=VALUE]... [--title T] [--category C] [--date D] [--comment TEXT]\n"
        "               adds a card; unset fields are those of a cleared card (the first\n"
        "               category of the list, an empty date filled with the current time).\n"
        "               --field gives field K in its stored form, as show prints it;\n"
        "               the other options win over it. Prints the new card number\n"
        "  delete N     deletes the card at line N\n"
        "  search TEXT  the card number of every card whose line contains TEXT (Latin\n"
        "               letters in any case), one per line\n"
        "  import [--dry-run] [--category C] FILE...\n"
        "               each game record file (IGO: SGF or UGI by extension, SYOGI: KIF) as the\n"
        "               record window's import reads it, added as a card of category C\n"
        "               (default: the first of the list). A file that cannot be read is\n"
        "               reported and the others still go in. --dry-run prints each card\n"
        "               line instead of adding it\n"
        "  replay N [--moves K]\n"
        "               the position string of card N after its first K recorded moves\n"
        "               (default: all; a card without moves shows its stored position,\n"
        "               an empty one the game's start position); for SYOGI then the hand\n"
        "               of the top side (field 16) and of the bottom side (field 17)\n"
        "  print N... [--type T] [--side S] [--size P] (--pdf OUT | --printer NAME)\n"
        "        [--page a4|refill] [--impose]\n"
        "               prints cards into the PDF file OUT, or sends them to the CUPS\n"
        "               queue NAME (a job per page, as the window prints), as their record\n"
        "               window prints them: print type T (0 the board card; SYOGI and CHESS: 1 the "
        "move\n"
        "               listing), side S (0 front, binding margin at the left; 1 back),\n"
        "               paper size P (0..13, default the current one). Instead of card\n"
        "               numbers --filter WORD prints the cards list --filter WORD shows,\n"
        "               --search TEXT those search TEXT finds. --page a4 (default) draws\n"
        "               each page from the top-left corner of an A4 page, --page refill on\n"
        "               the exact paper outline of the size, inside its unprintable frame;\n"
        "               --impose puts as many refills as fit on each A4 sheet, with cut\n"
        "               lines and (ANAAKE) punch-hole marks, the back side mirrored\n"
        "\n"
        "Each command opens the game's data file as its record window does. add,\n"
        "delete and import (without --dry-run) refuse to run while the program is\n"
        "running.\n"
        "\n"
        "exit status: 0 success, 1 a problem you can fix (message on standard error),\n"
        "2 wrong usage\n");
}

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
        {QStringLiteral("init"), InitCommand},     {QStringLiteral("list"), ListCommand},
        {QStringLiteral("show"), ShowCommand},     {QStringLiteral("add"), AddCommand},
        {QStringLiteral("delete"), DeleteCommand}, {QStringLiteral("search"), SearchCommand},
        {QStringLiteral("import"), ImportCommand}, {QStringLiteral("replay"), ReplayCommand},
    };
    return commands;
}

}  // namespace

bool NeedsGuiApplication(const QString& command) { return command == u"print"; }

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
