#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card.h"

namespace kv::cli {

int ShowCommand(const CliOptions& o, const QString& argv0)
{
    int number = 0;
    if (o.arguments.size() != 1 || !ParseCardNumber(o.arguments.at(0), number)) {
        PrintError(QStringLiteral("kvcard: usage: show N (N: a card number)"));
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSession(o, argv0, false, s)) return kExitProblem;
    const std::optional<CardFileLine> line = CardLineOf(s, number);
    if (!line) return kExitProblem;
    const QStringList fields = SplitCardLine(line->text);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        PrintLine(QString::number(i + 1) + u'\t' + fields.at(i));
    }
    return kExitOk;
}

}  // namespace kv::cli
