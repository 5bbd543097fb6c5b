#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card_list.h"

namespace kv::cli {

int ListCommand(const CliOptions& o, const QString& argv0)
{
    QString word = kFilterAttention;
    const QStringList& a = o.arguments;
    if (a.size() == 2 && a.at(0) == u"--filter") {
        word = a.at(1).trimmed();
    } else if (!a.isEmpty()) {
        PrintError(QStringLiteral("kvcard: usage: list [--filter WORD]"));
        return kExitUsage;
    }

    CardSession s;
    if (!OpenCardSession(o, argv0, false, s)) return kExitProblem;
    // The window can only choose an entry of its filter list.
    int index = -1;
    for (qsizetype i = 0; i < s.state.filterEntries.size() && index < 0; ++i) {
        if (s.state.filterEntries.at(i).trimmed() == word) index = static_cast<int>(i);
    }
    if (index < 0) {
        PrintError(QStringLiteral("分類「") + word + QStringLiteral("」は一覧にありません"));
        return kExitProblem;
    }
    s.state.filterIndex = index;
    if (!FillCardList(s.state, s.ui)) return kExitProblem;
    for (const CardListEntry& e : s.state.listEntries) {
        PrintLine(QString::number(e.cardNumber) + u'\t' + e.title);
    }
    return kExitOk;
}

}  // namespace kv::cli
