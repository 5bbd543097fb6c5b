#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card_actions.h"
#include "records/card.h"

#include <optional>

namespace kv::cli {

namespace {

// Field numbers --field accepts: the eighteen fields and further ones after them.
constexpr int kMaxFieldNumber = 200;

struct AddArguments {
    QList<std::pair<int, QString>> fields;  // --field K=VALUE, in the order given
    std::optional<QString> title, category, date, comment;
    QString error;
};

AddArguments ParseAddArguments(const QStringList& a)
{
    AddArguments r;
    for (qsizetype i = 0; i < a.size() && r.error.isEmpty(); ++i) {
        const QString& option = a.at(i);
        if (i + 1 >= a.size()) {
            r.error = option.startsWith(u"--") ? option + QStringLiteral(" needs a value")
                                               : QStringLiteral("unexpected '%1'").arg(option);
            break;
        }
        const QString value = a.at(++i);
        if (option == u"--field") {
            const qsizetype eq = value.indexOf(u'=');
            bool ok = false;
            const int k = eq > 0 ? value.left(eq).toInt(&ok) : 0;
            if (!ok || k < 1 || k > kMaxFieldNumber) {
                r.error = QStringLiteral("--field takes K=VALUE with K from 1 to %1").arg(kMaxFieldNumber);
            } else {
                r.fields.append({k, value.mid(eq + 1)});
            }
        } else if (option == u"--title") {
            r.title = value;
        } else if (option == u"--category") {
            r.category = value;
        } else if (option == u"--date") {
            r.date = value;
        } else if (option == u"--comment") {
            r.comment = value;
        } else {
            r.error = QStringLiteral("unknown option '%1'").arg(option);
        }
    }
    return r;
}

// Commentary lines end with CR LF in the card controls.
QString CommentaryText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// A cleared card with the --field values in their stored form (as show prints them),
// then the named controls.
LoadedCard CardOf(const AddArguments& args, const QString& firstCategory)
{
    CardControls cleared = ClearedCard();
    cleared.category = firstCategory;
    QStringList fields = SplitCardLine(CardLineText(cleared, {}));
    for (const auto& [k, value] : args.fields) {
        while (fields.size() < k) fields.append(QString());
        fields[k - 1] = value;
    }
    LoadedCard loaded = CardFromFields(fields);
    CardControls& card = loaded.card;
    if (args.title) card.title = *args.title;
    if (args.category) card.category = *args.category;
    if (args.date) card.date = *args.date;
    if (args.comment) card.yobi[0] = CommentaryText(*args.comment);
    return loaded;
}

}  // namespace

int AddCommand(const CliOptions& o, const QString& argv0)
{
    const AddArguments args = ParseAddArguments(o.arguments);
    if (!args.error.isEmpty()) {
        PrintError(QStringLiteral("kvcard: add: ") + args.error);
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSession(o, argv0, true, s)) return kExitProblem;
    const LoadedCard loaded = CardOf(args, s.state.categoryEntries.value(0));
    s.state.card = loaded.card;
    s.state.furtherFields = loaded.furtherFields;
    const ActionResult result = AddCard(s.state, s.ui);
    if (!result.done) return kExitProblem;
    PrintLine(QString::number(result.insertedNumber));
    return kExitOk;
}

}  // namespace kv::cli
