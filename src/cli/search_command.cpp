#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card_file.h"
#include "records/card_list.h"

namespace kv::cli {

// Every hit in one pass: the window's search, run from the beginning and then on from
// each hit until "検索終了", finds the same lines in the same order.
int SearchCommand(const CliOptions& o, const QString& argv0)
{
    if (o.arguments.size() != 1) {
        PrintError(QStringLiteral("kvcard: usage: search TEXT"));
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSession(o, argv0, false, s)) return kExitProblem;
    const QString upper = o.arguments.at(0).toUpper();
    QStringList hits;
    const QString error = ReadCardLines(s.state.dataFilePath, [&](const CardFileLine& line) {
        if (LineMatchesSearch(line.text, upper)) hits << QString::number(line.number);
        return true;
    });
    if (!error.isEmpty()) {
        PrintError(error);
        return kExitProblem;
    }
    for (const QString& n : hits) PrintLine(n);
    return kExitOk;
}

}  // namespace kv::cli
