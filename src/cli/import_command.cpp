#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "platform/code_page.h"
#include "records/card.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_file.h"
#include "records/import_game.h"

#include <optional>

namespace kv::cli {

namespace {

struct ImportArguments {
    bool dryRun = false;
    std::optional<QString> category;
    QStringList files;
    QString error;
};

ImportArguments ParseImportArguments(const QStringList& a)
{
    ImportArguments r;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < a.size() && r.error.isEmpty(); ++i) {
        const QString& arg = a.at(i);
        if (optionsEnded || !arg.startsWith(u"--")) {
            r.files.append(arg);
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"--dry-run") {
            r.dryRun = true;
        } else if (arg == u"--category") {
            if (i + 1 >= a.size())
                r.error = QStringLiteral("--category needs a value");
            else
                r.category = a.at(++i);
        } else {
            r.error = QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
    if (r.error.isEmpty() && r.files.isEmpty()) r.error = QStringLiteral("no file given");
    return r;
}

// Every message about one file starts with the file as given, so that a batch tells
// which file it concerns also when the message itself (the add's checks) does not.
class FileMessages : public CliDialogs {
public:
    explicit FileMessages(const QString& file) : file_(file) {}
    void Inform(const QString& message, int style) override
    {
        CliDialogs::Inform(file_ + QStringLiteral(": ") + message, style);
    }

private:
    QString file_;
};

// What the add would refuse: an empty title or category, a character the data file's
// code page cannot hold. Tells the user; true when the line can be written.
bool CanWrite(const CardSession& s, const QString& line, UserDialogs& dialogs)
{
    if (!CheckRequiredFields(s.state.card, dialogs)) return false;
    CardFileEncoding encoding = CardFileEncoding::Cp932;
    const QString error = ReadCardLines(
        s.state.dataFilePath, [](const CardFileLine&) { return false; }, &encoding);
    if (!error.isEmpty()) {
        dialogs.Inform(error, kStyleExclamation);
        return false;
    }
    const EncodedCardText encoded = EncodeCardText(line, encoding);
    if (!encoded.ok()) {
        dialogs.Inform(Cp932CannotHoldMessage(encoded.badCharacter), kStyleExclamation);
        return false;
    }
    return true;
}

// One file as the import command reads it into a cleared card, then added (or its
// card line printed). False when the file gave no card or the card was not added.
bool ImportFile(CardSession& s, const QString& file, const QString& category, bool dryRun,
                bool moreFollow)
{
    FileMessages messages(file);
    RecordUi ui{messages, s.view, {}};
    const GameFileCard imported = ReadGameFileCard(s.state.game, file, category);
    if (!imported.ok()) {
        messages.Inform(imported.problem, kStyleExclamation);
        return false;
    }
    s.state.card = imported.card;
    s.state.furtherFields.clear();
    s.state.cardNumber = -1;
    s.state.loadedLineBytes.clear();
    ShowFinalPosition(s.state);
    if (!dryRun) {
        const std::optional<RewriteRequest> request = AddRequest(s.state, ui);
        return request && RewriteSessionFile(s, *request, moreFollow, messages).ok;
    }

    const QString line = CardLineText(CardToWrite(s.state.card, ui), s.state.furtherFields);
    if (!CanWrite(s, line, messages)) return false;
    PrintLine(line);
    return true;
}

}  // namespace

int ImportCommand(const CliOptions& o, const QString& argv0)
{
    const ImportArguments args = ParseImportArguments(o.arguments);
    if (!args.error.isEmpty()) {
        PrintError(QStringLiteral("kvcard: import: ") + args.error);
        PrintError(QStringLiteral("usage: kvcard import [--dry-run] [--category C] FILE..."));
        return kExitUsage;
    }
    if (o.game == GameType::Chess) {
        PrintError(kChessNoImportMessage);
        return kExitProblem;
    }
    CardSession s;
    const bool opened =
        args.dryRun ? OpenCardSession(o, argv0, false, s) : OpenCardSessionToWrite(o, argv0, s);
    if (!opened) return kExitProblem;
    const QString category = args.category.value_or(s.state.categoryEntries.value(0));
    bool allImported = true;
    for (qsizetype i = 0; i < args.files.size(); ++i) {
        const bool moreFollow = i + 1 < args.files.size();
        if (!ImportFile(s, args.files.at(i), category, args.dryRun, moreFollow))
            allImported = false;
    }
    return allImported ? kExitOk : kExitProblem;
}

}  // namespace kv::cli
