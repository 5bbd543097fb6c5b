#include "print/dialogs/window_print.h"

#include "print/dialogs/preview_window.h"
#include "print/gui/painter_surface.h"
#include "print/gui/printer_page.h"
#include "print/gui/printer_surface.h"
#include "print/gui/queue_surface.h"
#include "print/print_card.h"
#include "print/sheet_layout.h"

#include <QFileInfo>
#include <QPrinter>

#include <memory>
#include <optional>

namespace kv {

QString PdfFileName(const QString& chosen)
{
    if (chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return chosen;
    return chosen + QStringLiteral(".pdf");
}

namespace {

QString AskPdfFile(PrintRun& run, UserDialogs& dialogs)
{
    FileDialogRequest request;
    request.open = false;
    request.title = QStringLiteral("PDFファイルに印刷");
    request.filter = QStringLiteral("PDFファイル|*.pdf||");
    request.defaultExtension = QStringLiteral("pdf");
    request.initialDirectory = run.lastPdfFolder;
    const QString chosen = dialogs.ChooseFile(request);
    if (chosen.trimmed().isEmpty()) return QString();
    const QString path = PdfFileName(chosen);
    run.lastPdfFolder = QFileInfo(path).absolutePath();
    return path;
}

QString JobTitle(const CardControls& card)
{
    const QString title = card.title.trimmed();
    return title.isEmpty() ? QStringLiteral("kvgame") : title;
}

// The page a card is printed on, as kvcard print sets it up: an A4 sheet drawn from its
// corner, or the refill's own outline for a card larger than A4.
struct CardPage {
    bool refill = false;
    QPageLayout layout;
    QSizeF exactMm;
};

CardPage PageFor(const PrintSettings& settings, int sideIndex)
{
    const bool refill = TextAreaOfSide(settings, sideIndex).x2 > kA4SheetMm.width() ||
                        settings.usableHeight + settings.unprintableFrame > kA4SheetMm.height();
    if (refill) return {true, RefillPageLayout(settings), PaperOutline(settings)};
    return {false, A4PageLayout(), kA4SheetMm};
}

// A refill smaller than A4 printed on an A4 sheet is put into the first place of the
// sheet's imposition, with its cut lines and (ANAAKE) hole marks, as kvcard print
// --impose places it; a card that fills the sheet or needs its own page prints alone.
bool ImposedOnA4(const PrintSettings& settings, const CardPage& page)
{
    if (page.refill) return false;
    const std::optional<Imposition> imposition = ImposeOnSheet(PaperOutline(settings), kA4SheetMm);
    return imposition && imposition->Slots() > 1;
}

PrintOutcome PrintOnPage(DrawingSurface& surface, const PrintSettings& settings, GameType game,
                         const CardControls& card, int typeIndex, int sideIndex, bool imposed)
{
    if (!imposed) return PrintCard(surface, settings, game, card, typeIndex, sideIndex);
    PrintRunOptions options;
    options.imposeOnA4 = true;
    return PrintCards(surface, settings, game, {card}, typeIndex, sideIndex, options);
}

struct Outcome {
    PrintOutcome print;
    QString failure;  // the target could not take the pages
};

Outcome PrintOnQueue(PrintRun& run, const QString& queue, const PrintSettings& settings,
                     GameType game, const CardControls& card, int typeIndex, int sideIndex)
{
    Outcome out;
    const CardPage page = PageFor(settings, sideIndex);
    QueueSurface surface(run.colours, queue, JobTitle(card), page.layout);
    surface.SetJobMode(run.jobMode);
    if (page.refill) surface.SetPageOrigin(PrintableOrigin(settings));
    surface.SetExactPageSize(page.exactMm);
    out.print = PrintOnPage(surface, settings, game, card, typeIndex, sideIndex,
                            ImposedOnA4(settings, page));
    surface.Finish();
    out.failure = surface.ErrorMessage();
    if (!out.failure.isEmpty() && surface.JobsSent() > 0) {
        out.failure += QStringLiteral("\r\nそれより前の印刷ジョブ %1 件は送られました。")
                           .arg(surface.JobsSent());
    }
    return out;
}

Outcome PrintIntoFile(PrintRun& run, const QString& path, const PrintSettings& settings,
                      GameType game, const CardControls& card, int typeIndex, int sideIndex)
{
    Outcome out;
    PdfFileOutput pdf(path);
    if (pdf.PrintPath().isEmpty()) {
        out.failure = pdf.Commit();
        return out;
    }
    const CardPage page = PageFor(settings, sideIndex);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.PrintPath());
    printer.setPageLayout(page.layout);
    pdf.SetExactPageSize(page.exactMm);
    {
        PrinterSurface surface(run.colours, printer);
        surface.SetJobMode(run.jobMode);
        if (page.refill) surface.SetPageOrigin(PrintableOrigin(settings));
        out.print = PrintOnPage(surface, settings, game, card, typeIndex, sideIndex,
                                ImposedOnA4(settings, page));
        surface.Finish();
        out.failure = surface.ErrorMessage();
    }
    // Nothing drawn (a listing without moves): no file is written.
    if (out.failure.isEmpty() && out.print.printed) out.failure = pdf.Commit();
    return out;
}

Outcome PrintOnPreview(PrintRun& run, const PrintSettings& settings, GameType game,
                       const CardControls& card, int typeIndex, int sideIndex)
{
    Outcome out;
    PreviewWindow* window = run.preview;
    const double pixelsPerMm = window ? window->PixelsPerMm() : 4;
    const QSizeF pageMm = window ? window->PageMm() : QSizeF(210, 297);
    PreviewPageSurface surface(run.colours, pixelsPerMm, pageMm);
    // The preview shows the A4 sheet the card is printed on; an imposed card shows its
    // own cut lines, so the outline guide is left out there.
    const bool imposed = ImposedOnA4(settings, PageFor(settings, sideIndex));
    if (window) {
        if (imposed)
            window->SetGuide({});
        else
            window->SetGuide({1, double(settings.cardWidth), double(settings.bindingMargin),
                              double(settings.usableHeight)});
        surface.SetShowPage([window](const QImage& page) { window->ShowPage(page); });
    }
    out.print = PrintOnPage(surface, settings, game, card, typeIndex, sideIndex, imposed);
    return out;
}

}  // namespace

bool RunWindowPrint(QWidget* window, PrintRun& run, const PrintSettings& settings, GameType game,
                    const CardControls& card, int typeIndex, int sideIndex, UserDialogs& dialogs,
                    const std::function<void(bool busy)>& setBusy)
{
    const QStringList types = PrintTypeEntries(game);
    if (typeIndex < 0 || typeIndex >= types.size() || types.at(typeIndex).trimmed().isEmpty())
        return false;

    if (run.prepare) run.prepare();
    const PrinterChoice choice =
        run.askPrinter ? run.askPrinter(window) : PrinterBox::Ask(run.confirmationFlag, window);
    if (choice.result == kPrinterCancel) return false;

    QString pdfPath;
    if (choice.result == kPrinterPrint) {
        if (choice.pdfFile) {
            pdfPath = AskPdfFile(run, dialogs);
            if (pdfPath.isEmpty()) return false;
        } else if (choice.destination.isEmpty()) {
            dialogs.Inform(kNoPrinterChosenMessage, kStyleExclamation);
            return false;
        }
    }

    if (setBusy) setBusy(true);
    Outcome out;
    if (choice.result == kPrinterPreview)
        out = PrintOnPreview(run, settings, game, card, typeIndex, sideIndex);
    else if (!pdfPath.isEmpty())
        out = PrintIntoFile(run, pdfPath, settings, game, card, typeIndex, sideIndex);
    else
        out = PrintOnQueue(run, choice.destination, settings, game, card, typeIndex, sideIndex);
    if (setBusy) setBusy(false);

    if (!out.print.message.isEmpty()) dialogs.Inform(out.print.message, out.print.style);
    if (!out.failure.isEmpty()) {
        dialogs.Inform(out.failure, kStyleExclamation);
        return false;
    }
    return out.print.printed;
}

}  // namespace kv
