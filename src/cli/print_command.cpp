#include "cli/card_commands.h"

#include "cli/commands.h"
#include "cli/session.h"
#include "print/gui/painter_surface.h"
#include "print/gui/printer_surface.h"
#include "print/gui/queue_surface.h"
#include "print/print_card.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/card_board.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <optional>

namespace kv::cli {

namespace {

enum class PageForm { A4, Refill };

struct PrintArguments {
    std::optional<int> card;
    int type = 0;
    int side = 0;
    std::optional<int> size;  // --size P; the stored YOUSI when absent
    QString pdf;
    QString printer;  // a CUPS queue instead of a PDF file
    PageForm page = PageForm::A4;
    QString error;  // usage error
};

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
            if (form == u"a4")
                r.page = PageForm::A4;
            else if (form == u"refill")
                r.page = PageForm::Refill;
            else
                r.error = QStringLiteral("--page takes a4 or refill");
        } else if (r.card || !ParseCardNumber(arg, number)) {
            r.error = QStringLiteral("unexpected argument '%1'").arg(arg);
        } else {
            r.card = number;
        }
    }
    if (r.error.isEmpty() && !r.card) r.error = QStringLiteral("no card number given");
    if (r.error.isEmpty() && r.pdf.isEmpty() == r.printer.isEmpty())
        r.error = QStringLiteral("one of --pdf OUT and --printer NAME is required");
    return r;
}

// A4 from its top-left corner, or the refill's paper outline: the card width with
// the binding margin, by the paper height.
QPageLayout PageLayoutFor(PageForm form, const PrintSettings& settings)
{
    const QMarginsF none(0, 0, 0, 0);
    if (form == PageForm::A4)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, none,
                           QPageLayout::Millimeter);
    const QSizeF outline(settings.cardWidth + settings.bindingMargin,
                         settings.usableHeight + settings.unprintableFrame);
    return QPageLayout(QPageSize(outline, QPageSize::Millimeter), QPageLayout::Portrait, none,
                       QPageLayout::Millimeter);
}

QString ConsoleText(QString message)
{
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (message.endsWith(u'\n')) message.chop(1);
    return message;
}

// The card sent to a CUPS queue, drawn as for a PDF file.
int PrintOnQueue(const QString& queue, CardSession& s, int type, int side, PageForm page)
{
    const PrintSettings& settings = s.session.print;
    const QString title = s.state.card.title.trimmed();
    ColourTable colours;
    PrintOutcome outcome;
    QString error;
    {
        QueueSurface surface(colours, queue, title.isEmpty() ? QStringLiteral("kvcard") : title,
                             PageLayoutFor(page, settings));
        surface.SetJobMode(s.session.env.printJobMode);
        outcome = PrintCard(surface, settings, s.state.game, s.state.card, type, side);
        surface.Finish();
        error = surface.ErrorMessage();
    }
    if (!outcome.message.isEmpty()) {
        PrintError(ConsoleText(outcome.message));
        return kExitProblem;
    }
    if (!error.isEmpty()) {
        PrintError(error);
        return kExitProblem;
    }
    return kExitOk;
}

}  // namespace

int PrintCommand(const CliOptions& o, const QString& argv0)
{
    const PrintArguments args = ParsePrintArguments(o.arguments);
    if (!args.error.isEmpty()) {
        PrintError(QStringLiteral("kvcard: print: %1").arg(args.error));
        PrintError(QStringLiteral(
            "usage: print N [--type T] [--side S] [--size P] (--pdf OUT | --printer NAME) "
            "[--page a4|refill]"));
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
    const std::optional<CardFileLine> line = CardLineOf(s, *args.card);
    if (!line) return kExitProblem;
    // The card as its record window shows it, with the board drawn.
    LoadCardLine(s.state, *line);
    ShowFinalPosition(s.state);
    FillEmptyBoardFields(s.state.card, s.state.game);

    PrintSettings& settings = s.session.print;
    if (args.size) ReadPrintSettings(*s.session.env.settings, *args.size, settings);

    InstallJapaneseFontSubstitutes();
    if (!args.printer.isEmpty())
        return PrintOnQueue(args.printer, s, args.type, args.side, args.page);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    PdfFileOutput pdf(args.pdf);
    if (pdf.PrintPath().isEmpty()) {
        PrintError(pdf.Commit());
        return kExitProblem;
    }
    printer.setOutputFileName(pdf.PrintPath());
    printer.setPageLayout(PageLayoutFor(args.page, settings));

    ColourTable colours;
    PrintOutcome outcome;
    QString error;
    {
        PrinterSurface surface(colours, printer);
        surface.SetJobMode(s.session.env.printJobMode);
        outcome = PrintCard(surface, settings, s.state.game, s.state.card, args.type, args.side);
        surface.Finish();
        error = surface.ErrorMessage();
    }
    if (!outcome.message.isEmpty()) {
        PrintError(ConsoleText(outcome.message));
        return kExitProblem;
    }
    if (!error.isEmpty()) {
        PrintError(error);
        return kExitProblem;
    }
    if (const QString failed = pdf.Commit(); !failed.isEmpty()) {
        PrintError(failed);
        return kExitProblem;
    }
    return kExitOk;
}

bool NeedsGuiApplication(const QString& command) { return command == u"print"; }

}  // namespace kv::cli
