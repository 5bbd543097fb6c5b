// The card commands of kvcard: list, show, add, delete and search, and the card number
// argument they share.

#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "records/card.h"
#include "records/card_actions.h"
#include "records/card_file.h"
#include "records/card_list.h"

#include <cstdio>
#include <optional>

namespace kv::cli {

QString NoCardMessage(int number)
{
    return QStringLiteral("カード番号%1のカードはありません").arg(number);
}

bool ParseCardNumber(const QString& text, int& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok;
}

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
    // Printed as read: kvcard keeps no list.
    QByteArray out;
    const auto flush = [&] {
        std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
        out.clear();
    };
    const QString error = ReadListEntries(s.state, [&](const CardListEntry& e) {
        out += QByteArray::number(e.cardNumber);
        out += '\t';
        out += e.title.toUtf8();
        out += '\n';
        if (out.size() > (1 << 20)) flush();
    });
    if (!error.isEmpty()) {
        // A file that cannot be opened prints nothing; one whose reading fails part way
        // has printed the entries before the failure, and the status tells.
        flush();
        s.dialogs.Inform(error, kStyleExclamation);
        return kExitProblem;
    }
    flush();
    return kExitOk;
}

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
                r.error = QStringLiteral("--field takes K=VALUE with K from 1 to %1")
                              .arg(kMaxFieldNumber);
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
    if (!OpenCardSessionToWrite(o, argv0, s)) return kExitProblem;
    const LoadedCard loaded = CardOf(args, s.state.categoryEntries.value(0));
    s.state.card = loaded.card;
    s.state.furtherFields = loaded.furtherFields;
    const std::optional<RewriteRequest> request = AddRequest(s.state, s.ui);
    if (!request) return kExitProblem;
    const RewriteResult result = RewriteSessionFile(s, *request, false, s.dialogs);
    if (!result.ok) return kExitProblem;
    PrintLine(QString::number(result.insertedNumber));
    return kExitOk;
}

int DeleteCommand(const CliOptions& o, const QString& argv0)
{
    int number = 0;
    if (o.arguments.size() != 1 || !ParseCardNumber(o.arguments.at(0), number)) {
        PrintError(QStringLiteral("kvcard: usage: delete N (N: a card number)"));
        return kExitUsage;
    }
    CardSession s;
    if (!OpenCardSessionToWrite(o, argv0, s)) return kExitProblem;
    // Any card line can be deleted, as every one is in the window's list of all cards;
    // the file is opened and rewritten under one hold of its lock, so the card of that
    // number is found by the rewrite itself.
    RewriteRequest request;
    request.removeLine = number;
    request.removeAsFound = true;
    const RewriteResult result = RewriteSessionFile(s, request, false, s.dialogs);
    if (result.stale) PrintError(NoCardMessage(number));
    return result.ok ? kExitOk : kExitProblem;
}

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
    const SearchText search(o.arguments.at(0));
    QByteArray hits;
    QStringList storage;
    const QString error =
        ReadCardLineBatches(s.state.dataFilePath, [&](const CardLineBatch& batch) {
            const QList<QStringView> texts = DecodeBatch(batch, &storage);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (!search.Matches(texts.at(i))) continue;
                hits += QByteArray::number(batch.lines.at(i).number);
                hits += '\n';
            }
            return true;
        });
    if (!error.isEmpty()) {
        PrintError(error);
        return kExitProblem;
    }
    std::fwrite(hits.constData(), 1, static_cast<size_t>(hits.size()), stdout);
    return kExitOk;
}

}  // namespace kv::cli
