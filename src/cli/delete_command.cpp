#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card_actions.h"
#include "records/card_list.h"

namespace kv::cli {

int DeleteCommand(const CliOptions& o, const QString& argv0)
{
    int number = 0;
    if (o.arguments.size() != 1 || !ParseCardNumber(o.arguments.at(0), number)) {
        PrintError(QStringLiteral("kvcard: usage: delete N (N: a card number)"));
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSession(o, argv0, true, s)) return kExitProblem;
    // The card is chosen as in the window: its entry in the list of all cards.
    s.state.filterIndex = kFilterAllIndex;
    if (!FillCardList(s.state, s.ui)) return kExitProblem;
    for (qsizetype i = 0; i < s.state.listEntries.size(); ++i) {
        if (s.state.listEntries.at(i).cardNumber == number) s.state.selectedEntry = static_cast<int>(i);
    }
    if (s.state.selectedEntry < 0) {
        PrintError(NoCardMessage(number));
        return kExitProblem;
    }
    return DeleteSelectedCard(s.state, s.ui).done ? kExitOk : kExitProblem;
}

}  // namespace kv::cli
