#include "print/gui/queue_surface.h"

#include "print/gui/cups_printers.h"
#include "print/gui/printer_page.h"

#include <QFile>

#include <utility>

namespace kv {

QueueSurface::QueueSurface(ColourTable& colours, const QString& queue, const QString& jobTitle,
                           const QPageLayout& page)
    : QueueSurface(
          colours,
          [queue, jobTitle](const QString& pdfPath) {
              return SendPdfJob(queue, pdfPath, jobTitle).error;
          },
          page)
{
}

QueueSurface::QueueSurface(ColourTable& colours, SendJob send, const QPageLayout& page)
    : PainterSurface(colours, OutputTarget::Printer), send_(std::move(send)), page_(page)
{
    if (!directory_.isValid())
        error_ = QStringLiteral("印刷用の一時ファイルを作れません。");
    else {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(directory_.filePath(QStringLiteral("job.pdf")));
        printer_.setPageLayout(page_);
    }
}

QueueSurface::~QueueSurface() { Finish(); }

void QueueSurface::Finish() { SendOpenJob(); }

QPainter* QueueSurface::PagePainter()
{
    if (!error_.isEmpty()) return nullptr;
    if (!painter_.isActive()) {
        if (!painter_.begin(&printer_)) {
            error_ = QStringLiteral("印刷用の一時ファイルに書き込めません。");
            return nullptr;
        }
        painter_.scale(printer_.logicalDpiX() / 25.4, printer_.logicalDpiY() / 25.4);
    }
    return &painter_;
}

void QueueSurface::PageEvent(OpKind kind)
{
    if (!painter_.isActive()) return;
    if (kind == OpKind::NewSheet)
        printer_.newPage();
    else if (kind == OpKind::EndJob)
        SendOpenJob();
}

void QueueSurface::SendOpenJob()
{
    if (!painter_.isActive()) return;
    // The file is complete once painting has ended; a failed end leaves it unusable.
    if (!painter_.end()) {
        if (error_.isEmpty()) error_ = QStringLiteral("印刷用の一時ファイルに書き込めません。");
        return;
    }
    if (!error_.isEmpty()) return;
    if (!exactSize_.isEmpty()) {
        QFile file(printer_.outputFileName());
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        file.close();
        if (SetExactPdfPageSize(bytes, exactSize_) &&
            (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
             file.write(bytes) != bytes.size() || !file.flush())) {
            error_ = QStringLiteral("印刷用の一時ファイルに書き込めません。");
            return;
        }
    }
    const QString failed = send_(printer_.outputFileName());
    if (failed.isEmpty())
        ++jobsSent_;
    else
        error_ = failed;
}

}  // namespace kv
