#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "print/gui/painter_surface.h"
#include "print/gui/printer_page.h"
#include "print/gui/printer_surface.h"
#include "print/gui/queue_surface.h"
#include "print/print_card.h"
#include "print/print_settings.h"
#include "print/settings_check.h"
#include "print/sheet_layout.h"
#include "records/card.h"
#include "records/card_board.h"
#include "records/card_file.h"
#include "records/card_list.h"

#include <QPrinter>

#include <optional>

namespace kv::cli {

namespace {

enum class PageForm { A4, Refill };

struct PrintArguments {
    QList<int> cards;
    std::optional<QString> filter;  // --filter WORD: the cards the list shows
    std::optional<QString> search;  // --search TEXT: the cards the search finds
    int type = 0;
    int side = 0;
    std::optional<int> size;  // --size P; the stored YOUSI when absent
    QString pdf;
    QString printer;  // a CUPS queue instead of a PDF file
    PageForm page = PageForm::A4;
    bool pageGiven = false;
    bool impose = false;
    QString error;  // usage error
};

// More cards than this get a progress line a card.
constexpr int kQuietRun = 3;

bool TakeNumber(const QStringList& a, qsizetype& i, int& out)
{
    if (i + 1 >= a.size()) return false;
    bool ok = false;
    out = a.at(++i).toInt(&ok);
    return ok;
}

PrintArguments ParsePrintArguments(const QStringList& a)
{
    PrintArguments r;
    for (qsizetype i = 0; i < a.size() && r.error.isEmpty(); ++i) {
        const QString& arg = a.at(i);
        int number = 0;
        if (arg == u"--type" || arg == u"--side" || arg == u"--size") {
            if (!TakeNumber(a, i, number)) {
                r.error = QStringLiteral("%1 takes a whole number").arg(arg);
            } else if (arg == u"--type") {
                r.type = number;
            } else if (arg == u"--side") {
                r.side = number;
            } else if (number < 0 || number >= kPaperSizeCount) {
                r.error =
                    QStringLiteral("--size takes a paper size 0..%1").arg(kPaperSizeCount - 1);
            } else {
                r.size = number;
            }
        } else if (arg == u"--pdf") {
            if (i + 1 >= a.size() || a.at(i + 1).isEmpty())
                r.error = QStringLiteral("--pdf needs a file");
            else
                r.pdf = a.at(++i);
        } else if (arg == u"--printer") {
            if (i + 1 >= a.size() || a.at(i + 1).isEmpty())
                r.error = QStringLiteral("--printer needs a queue name");
            else
                r.printer = a.at(++i);
        } else if (arg == u"--page") {
            const QString form = i + 1 < a.size() ? a.at(++i) : QString();
            r.pageGiven = true;
            if (form == u"a4")
                r.page = PageForm::A4;
            else if (form == u"refill")
                r.page = PageForm::Refill;
            else
                r.error = QStringLiteral("--page takes a4 or refill");
        } else if (arg == u"--filter" || arg == u"--search") {
            if (i + 1 >= a.size()) {
                r.error = QStringLiteral("%1 needs a word").arg(arg);
            } else if (r.filter || r.search) {
                r.error = QStringLiteral("give --filter or --search once");
            } else if (arg == u"--filter") {
                r.filter = a.at(++i).trimmed();
            } else {
                r.search = a.at(++i);
            }
        } else if (arg == u"--impose") {
            r.impose = true;
        } else if (!ParseCardNumber(arg, number)) {
            r.error = QStringLiteral("unexpected argument '%1'").arg(arg);
        } else {
            r.cards << number;
        }
    }
    if (r.error.isEmpty() && r.cards.isEmpty() && !r.filter && !r.search)
        r.error = QStringLiteral("no card number given");
    if (r.error.isEmpty() && !r.cards.isEmpty() && (r.filter || r.search))
        r.error = QStringLiteral("card numbers and --filter/--search do not go together");
    if (r.error.isEmpty() && r.impose && r.pageGiven && r.page != PageForm::A4)
        r.error = QStringLiteral("--impose puts refills on A4 sheets: no --page refill");
    if (r.error.isEmpty() && r.pdf.isEmpty() == r.printer.isEmpty())
        r.error = QStringLiteral("one of --pdf OUT and --printer NAME is required");
    return r;
}

QString ConsoleText(QString message)
{
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (message.endsWith(u'\n')) message.chop(1);
    return message;
}

// The card numbers of --filter (as `list --filter` shows them) or of --search (as
// `search` finds them); nothing, with the reason on standard error, when the filter
// word is no entry of the list or the file cannot be read.
std::optional<QList<int>> SelectedCards(CardSession& s, const PrintArguments& args)
{
    QList<int> numbers;
    if (args.filter) {
        int index = -1;
        for (qsizetype i = 0; i < s.state.filterEntries.size() && index < 0; ++i)
            if (s.state.filterEntries.at(i).trimmed() == *args.filter) index = int(i);
        if (index < 0) {
            PrintError(QStringLiteral("分類「") + *args.filter +
                       QStringLiteral("」は一覧にありません"));
            return std::nullopt;
        }
        s.state.filterIndex = index;
        if (!FillCardList(s.state, s.ui)) return std::nullopt;
        for (const CardListEntry& e : s.state.listEntries) numbers << e.cardNumber;
        return numbers;
    }
    const QString upper = args.search->toUpper();
    const QString error = ReadCardLines(s.state.dataFilePath, [&](const CardFileLine& line) {
        if (LineMatchesSearch(line.text, upper)) numbers << line.number;
        return true;
    });
    if (!error.isEmpty()) {
        PrintError(error);
        return std::nullopt;
    }
    return numbers;
}

// Says on standard error what kept a print run from finishing: the engine's message
// (naming the card of a batch it is about) or the output's error. True when there was
// nothing to say.
bool ReportPrintOutcome(const PrintOutcome& outcome, const QString& outputError,
                        const QList<int>& numbers)
{
    if (!outcome.message.isEmpty()) {
        QString text = ConsoleText(outcome.message);
        if (outcome.failedCard >= 0 && numbers.size() > 1)
            text = QStringLiteral("カード %1: ").arg(numbers.at(outcome.failedCard)) + text;
        PrintError(text);
        return false;
    }
    if (!outputError.isEmpty()) {
        PrintError(outputError);
        return false;
    }
    return true;
}

}  // namespace

int PrintCommand(const CliOptions& o, const QString& argv0)
{
    const PrintArguments args = ParsePrintArguments(o.arguments);
    if (!args.error.isEmpty()) {
        PrintError(QStringLiteral("kvcard: print: %1").arg(args.error));
        PrintError(
            QStringLiteral("usage: print N... | --filter WORD | --search TEXT [--type T] "
                           "[--side S] [--size P] (--pdf OUT | --printer NAME) [--page a4|refill] "
                           "[--impose]"));
        return kExitUsage;
    }
    const QStringList types = PrintTypeEntries(o.game);
    if (args.type < 0 || args.type >= types.size()) {
        PrintError(QStringLiteral("kvcard: print: --type %1: %2 prints types 0..%3 (%4)")
                       .arg(args.type)
                       .arg(NamesOf(o.game).key)
                       .arg(types.size() - 1)
                       .arg(types.join(QStringLiteral(", "))));
        return kExitUsage;
    }

    CardSession s;
    if (!OpenCardSession(o, argv0, false, s)) return kExitProblem;
    QList<int> numbers = args.cards;
    if (numbers.isEmpty()) {
        const std::optional<QList<int>> selected = SelectedCards(s, args);
        if (!selected) return kExitProblem;
        if (selected->isEmpty()) {
            PrintError(QStringLiteral("印刷するカードがありません"));
            return kExitProblem;
        }
        numbers = *selected;
    }
    // Each card as its record window shows it, with the board drawn.
    QList<CardControls> cards;
    for (const int number : numbers) {
        const std::optional<CardFileLine> line = CardLineOf(s, number);
        if (!line) return kExitProblem;
        LoadCardLine(s.state, *line);
        ShowFinalPosition(s.state);
        FillEmptyBoardFields(s.state.card, s.state.game);
        cards << s.state.card;
    }

    PrintSettings& settings = s.session.print;
    if (args.size) ReadPrintSettings(*s.session.env.settings, *args.size, settings);
    // Before the page is set up from them.
    if (const QString problem = CheckPrintSettings(settings); !problem.isEmpty()) {
        PrintError(ConsoleText(problem));
        return kExitProblem;
    }

    // Drawn from the corner of an A4 page, a larger card would run off it.
    const bool refill = args.page == PageForm::Refill;
    if (!refill && !args.impose &&
        (TextAreaOfSide(settings, args.side).x2 > kA4SheetMm.width() ||
         settings.usableHeight + settings.unprintableFrame > kA4SheetMm.height())) {
        PrintError(QStringLiteral("この用紙サイズ（%1）のカードはＡ４の用紙に入りません。"
                                  "--page refill で用紙の大きさに印刷できます")
                       .arg(PaperSizeAt(settings.paperSize)->section));
        return kExitProblem;
    }

    InstallJapaneseFontSubstitutes();
    PrintRunOptions run;
    run.imposeOnA4 = args.impose;
    if (cards.size() > kQuietRun) {
        run.progress = [&](int done, int total) {
            PrintError(QStringLiteral("kvcard: print: %1/%2 cards").arg(done).arg(total));
        };
    }
    if (!args.printer.isEmpty()) {
        // Drawn as into a PDF file; each job's file goes to the queue.
        const QString title = cards.first().title.trimmed();
        ColourTable colours;
        PrintOutcome outcome;
        QString error;
        {
            QueueSurface surface(colours, args.printer,
                                 title.isEmpty() ? QStringLiteral("kvcard") : title,
                                 refill ? RefillPageLayout(settings) : A4PageLayout());
            surface.SetJobMode(s.session.env.printJobMode);
            if (refill) surface.SetPageOrigin(PrintableOrigin(settings));
            surface.SetExactPageSize(refill ? PaperOutline(settings) : kA4SheetMm);
            outcome = PrintCards(surface, settings, s.state.game, cards, args.type, args.side, run);
            surface.Finish();
            error = surface.ErrorMessage();
        }
        return ReportPrintOutcome(outcome, error, numbers) ? kExitOk : kExitProblem;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PdfFileOutput pdf(args.pdf);
    if (pdf.PrintPath().isEmpty()) {
        PrintError(pdf.Commit());
        return kExitProblem;
    }
    printer.setOutputFileName(pdf.PrintPath());
    printer.setPageLayout(refill ? RefillPageLayout(settings) : A4PageLayout());
    pdf.SetExactPageSize(refill ? PaperOutline(settings) : kA4SheetMm);

    ColourTable colours;
    PrintOutcome outcome;
    QString error;
    {
        PrinterSurface surface(colours, printer);
        surface.SetJobMode(s.session.env.printJobMode);
        if (refill) surface.SetPageOrigin(PrintableOrigin(settings));
        outcome = PrintCards(surface, settings, s.state.game, cards, args.type, args.side, run);
        surface.Finish();
        error = surface.ErrorMessage();
    }
    if (!ReportPrintOutcome(outcome, error, numbers)) return kExitProblem;
    if (const QString failed = pdf.Commit(); !failed.isEmpty()) {
        PrintError(failed);
        return kExitProblem;
    }
    return kExitOk;
}

}  // namespace kv::cli
