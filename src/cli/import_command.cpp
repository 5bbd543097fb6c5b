#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "platform/code_page.h"
#include "records/card.h"
#include "records/card_actions.h"
#include "records/card_board.h"
#include "records/card_file.h"
#include "records/import_game.h"

#include <QStringList>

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

// The messages about one file, kept to be printed on the file's one report line.
class FileMessages : public CliDialogs {
public:
    void Inform(const QString& message, int) override { messages_.append(message); }
    const QStringList& messages() const { return messages_; }

private:
    QStringList messages_;
};

// "game.sgf: SGF, UTF-8, 211手, 読み飛ばし: 変化 3" and then what went wrong, if anything;
// a file that gave no card is named with the reason alone.
QString ReportLine(const QString& file, const GameFileCard& imported, const QStringList& messages)
{
    QStringList parts;
    if (imported.ok() && !imported.reading.format.isEmpty()) {
        parts.append(imported.reading.format);
        if (!imported.reading.encoding.isEmpty()) parts.append(imported.reading.encoding);
        parts.append(QStringLiteral("%1手").arg(imported.moveCount));
        if (!imported.reading.skipped.isEmpty()) {
            parts.append(QStringLiteral("読み飛ばし: ") +
                         imported.reading.skipped.join(QStringLiteral(", ")));
        }
    }
    QString line = file + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    if (!messages.isEmpty()) {
        if (!parts.isEmpty()) line += QStringLiteral(": ");
        line += messages.join(QStringLiteral(" / "));
    }
    return line;
}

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
// card line printed), with its report line on standard error. False when the file gave
// no card, gave one without moves, or the card was not added. moreFollow: another file
// is added after this one (the session's bytes are read again after the rewrite).
bool ImportFile(CardSession& s, const QString& file, const QString& category, bool dryRun,
                bool moreFollow)
{
    FileMessages messages;
    const GameFileCard imported = ReadGameFileCard(s.state.game, file, category);
    bool done = false;
    if (!imported.ok()) {
        messages.Inform(imported.problem, kStyleExclamation);
    } else if (!imported.notice.isEmpty()) {
        // A card without moves is not what an import is for; the window shows it to
        // the user, a batch leaves it out and says so.
        messages.Inform(imported.notice, kStyleExclamation);
    } else {
        RecordUi ui{messages, s.view, {}};
        s.state.card = imported.card;
        s.state.furtherFields.clear();
        s.state.cardNumber = -1;
        s.state.loadedLineBytes.clear();
        ShowFinalPosition(s.state);
        if (!dryRun) {
            const std::optional<RewriteRequest> request = AddRequest(s.state, ui);
            done = request && RewriteSessionFile(s, *request, moreFollow, messages).ok;
        } else {
            const QString line = CardLineText(CardToWrite(s.state.card, ui), s.state.furtherFields);
            done = CanWrite(s, line, messages);
            if (done) PrintLine(line);
        }
    }
    PrintError(ReportLine(file, imported, messages.messages()));
    return done;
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
